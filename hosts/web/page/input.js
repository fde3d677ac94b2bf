// The page's input for the program: keys by KeyboardEvent.code and .key,
// the pointer through the view on the canvas (mouse, pen and touch alike),
// the Scroll Lock button. Every key the program takes is kept from the
// browser.
"use strict";

// Modifier bits of hosts/web/web_keys.h.
const MOD_LEFT_SHIFT = 1, MOD_RIGHT_SHIFT = 2, MOD_CTRL = 4, MOD_ALT = 8, MOD_ALT_GRAPH = 16;
const BUTTON_LEFT = 0, BUTTON_RIGHT = 2;
// Keys the browser keeps even while the program runs.
const BROWSER_CODES = new Set(["F12"]);
const MODIFIER_KEYS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "OS"]);

const Input = {
  shiftHeld: new Set(),  // "ShiftLeft", "ShiftRight"
  buttonsHeld: new Set(),

  mods(e) {
    let m = 0;
    if (e.shiftKey) {
      if (this.shiftHeld.has("ShiftLeft")) m |= MOD_LEFT_SHIFT;
      if (this.shiftHeld.has("ShiftRight")) m |= MOD_RIGHT_SHIFT;
      if (!m) m |= MOD_LEFT_SHIFT;
    }
    if (e.ctrlKey) m |= MOD_CTRL;
    if (e.altKey) m |= MOD_ALT;
    if (e.getModifierState && e.getModifierState("AltGraph")) m |= MOD_ALT_GRAPH;
    return m;
  },

  keyDown(e) {
    if (e.code === "ShiftLeft" || e.code === "ShiftRight") this.shiftHeld.add(e.code);
    if (!Bourse.running || e.metaKey || BROWSER_CODES.has(e.code)) return;
    e.preventDefault();
    if (e.code === "F11" || (e.altKey && (e.code === "Enter" || e.code === "NumpadEnter"))) {
      if (!e.repeat) Bourse.toggleFullscreen();
      return;
    }
    if (MODIFIER_KEYS.has(e.key) || (e.repeat && e.key === "ScrollLock")) return;
    Bourse.push({ type: EVENT_KEY, detail: this.mods(e), code: e.code, key: e.key });
  },

  keyUp(e) {
    this.shiftHeld.delete(e.code);
  },

  // The pointer in canvas pixels, with the view it was drawn in.
  pointer(type, button, e) {
    const c = Bourse.canvas, r = c.getBoundingClientRect();
    const sx = r.width ? c.width / r.width : 1, sy = r.height ? c.height / r.height : 1;
    Bourse.push({ type, detail: button, x: Math.floor((e.clientX - r.left) * sx),
                  y: Math.floor((e.clientY - r.top) * sy), view: { ...Bourse.view } });
  },

  pointerDown(e) {
    Bourse.canvas.focus();
    e.preventDefault();
    if (e.button !== BUTTON_LEFT && e.button !== BUTTON_RIGHT) return;
    Bourse.canvas.setPointerCapture(e.pointerId);
    this.buttonsHeld.add(e.button);
    this.pointer(EVENT_DOWN, e.button, e);
  },

  pointerUp(e) {
    if (!this.buttonsHeld.delete(e.button)) return;
    this.pointer(EVENT_UP, e.button, e);
  },

  // A cancelled touch or a lost capture lets go of every button.
  pointerCancel(e) {
    for (const button of this.buttonsHeld) this.pointer(EVENT_UP, button, e);
    this.buttonsHeld.clear();
  },

  install() {
    window.addEventListener("keydown", (e) => this.keyDown(e));
    window.addEventListener("keyup", (e) => this.keyUp(e));
    window.addEventListener("blur", () => this.shiftHeld.clear());
    const c = Bourse.canvas;
    c.addEventListener("pointerdown", (e) => this.pointerDown(e));
    c.addEventListener("pointerup", (e) => this.pointerUp(e));
    c.addEventListener("pointercancel", (e) => this.pointerCancel(e));
    c.addEventListener("pointermove", (e) => this.pointer(EVENT_MOVE, -1, e));
    c.addEventListener("contextmenu", (e) => e.preventDefault());
    const lock = document.getElementById("scroll-lock");
    lock.addEventListener("click", () => {
      Bourse.push({ type: EVENT_SCROLL_LOCK });
      c.focus();
    });
  },
};
Input.install();
