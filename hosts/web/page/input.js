// The page's input for the program: keys by KeyboardEvent.code and .key,
// the pointer through the view on the canvas (mouse, pen and touch alike),
// the wheel as the program's Up and Down, and the panel's buttons (the
// touch keys, the answers, Scroll Lock). Only the keys the program reads
// are kept from the browser; its own shortcuts (reload, zoom, find, back,
// the address bar: all with Ctrl, Alt or the system key) pass through.
"use strict";

// Modifier bits of hosts/web/web_keys.h.
const MOD_LEFT_SHIFT = 1, MOD_RIGHT_SHIFT = 2, MOD_CTRL = 4, MOD_ALT = 8, MOD_ALT_GRAPH = 16;
const BUTTON_LEFT = 0, BUTTON_RIGHT = 2;
// KeyboardEvent.code of the named keys the program reads (NAMED_CODES of
// web_keys.cpp); a key that types one character is read too.
const PROGRAM_CODES = new Set([
  "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "Home", "End", "PageUp",
  "PageDown", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Insert", "Delete", "Tab",
  "Enter", "NumpadEnter", "Escape", "Backspace", "Space", "ScrollLock"]);
const PROGRAM_KEYS = new Set([
  "Home", "End", "PageUp", "PageDown", "ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight",
  "Insert", "Delete", "Tab", "Enter", "Escape", "Backspace", "ScrollLock"]);
const MODIFIER_KEYS = new Set(["Shift", "Control", "Alt", "AltGraph", "Meta", "OS"]);
// The title waits for a key and takes no click; a tap there is its key.
const TITLE_WAIT = "title";
// Where a wheel notch is one Up or Down: the main loop (the company list)
// and the document browser. Elsewhere a key would answer a question.
const WHEEL_WAITS = new Set(["main", "report", "browser"]);
const WHEEL_NOTCH = { 0: 100, 1: 3, 2: 1 };  // by WheelEvent.deltaMode: pixels, lines, pages
// A touch key held down repeats, as a keyboard's does.
const REPEAT_DELAY_MS = 400, REPEAT_MS = 80;

const Input = {
  shiftHeld: new Set(),  // "ShiftLeft", "ShiftRight"
  buttonsHeld: new Set(),
  wheel: 0,              // deltaY not yet sent, in the event's units
  repeat: null,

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

  // Whether the program reads this key: a named key or a character, without
  // Ctrl or Alt (the browser's shortcuts) unless AltGr types the character.
  programKey(e, mods) {
    if (e.metaKey || MODIFIER_KEYS.has(e.key)) return false;
    if ((mods & (MOD_CTRL | MOD_ALT)) && !(mods & MOD_ALT_GRAPH)) return false;
    if (PROGRAM_CODES.has(e.code)) return true;
    if (!e.code && PROGRAM_KEYS.has(e.key)) return true;
    if (e.code.startsWith("Numpad") && PROGRAM_KEYS.has(e.key)) return true;
    return [...e.key].length === 1;
  },

  keyDown(e) {
    if (e.code === "ShiftLeft" || e.code === "ShiftRight") this.shiftHeld.add(e.code);
    if (!Bourse.running) return;
    if (e.code === "F11" || (e.altKey && (e.code === "Enter" || e.code === "NumpadEnter"))) {
      e.preventDefault();
      if (!e.repeat) Bourse.toggleFullscreen();
      return;
    }
    const mods = this.mods(e);
    if (!this.programKey(e, mods)) return;
    e.preventDefault();
    if (e.repeat && e.key === "ScrollLock") return;
    Bourse.pushKey(e.code, e.key, mods);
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
    if (Bourse.waitPoint === TITLE_WAIT) {
      if (e.pointerType === "touch") Bourse.touchSeen();
      this.pointer(EVENT_MOVE, -1, e);
      Bourse.pushKey("Space", " ", 0);
      return;
    }
    Bourse.canvas.setPointerCapture(e.pointerId);
    this.buttonsHeld.add(e.button);
    this.pointer(EVENT_DOWN, e.button, e);
  },

  // The touch keys come once the first touch is over: the picture then
  // moves, and the touch's own positions were taken in the old place.
  pointerUp(e) {
    if (!this.buttonsHeld.delete(e.button)) return;
    this.pointer(EVENT_UP, e.button, e);
    if (e.pointerType === "touch") Bourse.touchSeen();
  },

  // A cancelled touch or a lost capture lets go of every button.
  pointerCancel(e) {
    for (const button of this.buttonsHeld) this.pointer(EVENT_UP, button, e);
    this.buttonsHeld.clear();
  },

  // One notch, whatever the wheel's unit, is one Up or Down; a wheel that
  // sends less than a notch at a time adds up.
  wheelTurned(e) {
    if (e.ctrlKey) return;  // the browser's zoom
    e.preventDefault();
    if (!WHEEL_WAITS.has(Bourse.waitPoint) || !e.deltaY) return;
    const notch = WHEEL_NOTCH[e.deltaMode] || WHEEL_NOTCH[0];
    if (Math.sign(this.wheel) !== Math.sign(e.deltaY)) this.wheel = 0;
    this.wheel += e.deltaY;
    // A mouse's notch may be fewer pixels than ours: it counts as one.
    if (e.deltaMode === 0 && Math.abs(e.deltaY) >= notch / 3 && Math.abs(this.wheel) < notch) {
      this.wheel = Math.sign(e.deltaY) * notch;
    }
    while (Math.abs(this.wheel) >= notch) {
      const down = this.wheel > 0;
      Bourse.pushKey(down ? "ArrowDown" : "ArrowUp", down ? "ArrowDown" : "ArrowUp", 0);
      this.wheel -= Math.sign(this.wheel) * notch;
    }
  },

  // A touch key or an answer: pressed at once on the pointer's press (no
  // click delay), repeated while held; the canvas keeps the keyboard focus.
  panelKey(button) {
    if (button.dataset.key) return Bourse.pushKey("", button.dataset.key, 0);
    const code = button.dataset.code;
    Bourse.pushKey(code, code, button.dataset.shift ? MOD_LEFT_SHIFT : 0);
  },

  panelDown(e) {
    const button = e.target.closest("button[data-code], button[data-key]");
    if (!button) return;
    e.preventDefault();
    if (e.pointerType === "touch") Bourse.touchSeen();
    this.stopRepeat();
    this.panelKey(button);
    if (button.dataset.code && button.dataset.code.startsWith("Arrow")) {
      this.repeat = setTimeout(() => {
        this.repeat = setInterval(() => this.panelKey(button), REPEAT_MS);
      }, REPEAT_DELAY_MS);
    }
  },

  stopRepeat() {
    clearTimeout(this.repeat);
    clearInterval(this.repeat);
    this.repeat = null;
  },

  install() {
    window.addEventListener("keydown", (e) => this.keyDown(e));
    window.addEventListener("keyup", (e) => this.keyUp(e));
    window.addEventListener("blur", () => {
      this.shiftHeld.clear();
      this.stopRepeat();
    });
    const c = Bourse.canvas;
    c.addEventListener("pointerdown", (e) => this.pointerDown(e));
    c.addEventListener("pointerup", (e) => this.pointerUp(e));
    c.addEventListener("pointercancel", (e) => this.pointerCancel(e));
    c.addEventListener("pointermove", (e) => this.pointer(EVENT_MOVE, -1, e));
    c.addEventListener("wheel", (e) => this.wheelTurned(e), { passive: false });
    c.addEventListener("contextmenu", (e) => e.preventDefault());
    const panel = Bourse.panel;
    panel.addEventListener("pointerdown", (e) => this.panelDown(e));
    for (const end of ["pointerup", "pointercancel", "pointerleave"]) {
      panel.addEventListener(end, () => this.stopRepeat());
    }
    panel.addEventListener("contextmenu", (e) => e.preventDefault());
    document.getElementById("scroll-lock").addEventListener("click", () => {
      Bourse.push({ type: EVENT_SCROLL_LOCK });
      c.focus();
    });
  },
};
Input.install();
