// The picture on the page: the program's 640x350 frame drawn into the 4:3
// view of a canvas that fills the window, sharp at any size (whole-factor
// nearest-neighbour upscale, then one linear step, as the desktop window
// does), and the page's panel placed around it. With a mouse the picture
// takes the largest 4:3 area of the window, centred, and the panel goes
// into a bar beside it or over its corner; on a touch screen the panel
// holds the keys and the picture makes room for it, beside it in landscape
// and below it upright.
"use strict";

const SCREEN_W = 640, SCREEN_H = 350;
// The upscaled frame stays within this many pixels a side.
const MAX_UPSCALED = 4096;
const PANEL_MARGIN = 6;  // CSS pixels
// An upright window narrower than this gets the hint to turn the phone.
const TURN_HINT_WIDTH = 600;
// The keys kept from the browser in fullscreen where it lets a page have
// them: Esc closes the game's windows and the F-keys are its menu.
const LOCKED_KEYS = ["Escape", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"];
const COARSE_POINTER = matchMedia("(pointer: coarse)");

Object.assign(Bourse, {
  canvas: document.getElementById("screen"),
  panel: document.getElementById("panel"),
  frame: document.createElement("canvas"),     // the program's picture, 640x350
  upscaled: document.createElement("canvas"),
  view: { x: 0, y: 0, w: 0, h: 0 },             // the picture's place, canvas pixels
  drawPending: false,
  graphics: false,
  touch: COARSE_POINTER.matches,                // the touch keys are shown
  keyboardLock: "none",                         // "locked", "unsupported", "refused"

  // The largest 4:3 area of `width` x `height`, centred: LetterboxRect of
  // hosts/view/view_rect.cpp.
  letterbox(width, height) {
    let w, h;
    if (width * 3 >= height * 4) {
      h = height;
      w = Math.floor((height * 4 + 1) / 3);
    } else {
      w = width;
      h = Math.floor((width * 3 + 2) / 4);
    }
    w = Math.max(0, Math.min(w, width));
    h = Math.max(0, Math.min(h, height));
    return { x: Math.floor((width - w) / 2), y: Math.floor((height - h) / 2), w, h };
  },

  // The panel's size in CSS pixels as a column or as a row.
  measurePanel(row, over) {
    const p = this.panel;
    p.classList.toggle("row", row);
    p.classList.toggle("over", over);
    const r = p.getBoundingClientRect();
    return { w: r.width, h: r.height };
  },

  placePanel(left, top) {
    this.panel.style.left = Math.round(left) + "px";
    this.panel.style.top = Math.round(top) + "px";
  },

  // The canvas's backing store in device pixels, the view in it, and the
  // panel and the hint around the view.
  layout() {
    const c = this.canvas, ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(c.clientWidth * ratio));
    const height = Math.max(1, Math.round(c.clientHeight * ratio));
    if (c.width !== width || c.height !== height) {
      c.width = width;
      c.height = height;
    }
    const W = c.clientWidth, H = c.clientHeight, m = PANEL_MARGIN;
    this.panel.classList.toggle("touch", this.touch);
    document.getElementById("keys").hidden = !this.touch;
    const turn = document.getElementById("turn");
    turn.hidden = true;
    if (!this.touch) {
      // The whole window's 4:3, the panel in the side bar, in the top bar,
      // or faint over the picture's top right corner.
      const v = this.view = this.letterbox(width, height);
      const right = (v.x + v.w) / ratio, top = v.y / ratio;
      let p = this.measurePanel(false, false);
      if (W - right >= p.w + 2 * m) return this.placePanel(right + m, top + m);
      p = this.measurePanel(true, false);
      if (top >= p.h + 2 * m) return this.placePanel(W - m - p.w, (top - p.h) / 2);
      p = this.measurePanel(true, true);
      return this.placePanel(right - m - p.w, top + m);
    }
    if (W >= H) {
      // Landscape: the keys in a column right of the picture.
      const p = this.measurePanel(false, false);
      const room = Math.max(1, Math.floor((W - p.w - 2 * m) * ratio));
      const v = this.view = this.letterbox(room, height);
      this.placePanel((v.x + v.w) / ratio + m, Math.max(m, (H - p.h) / 2));
      return;
    }
    // Upright: the keys in rows below the picture, the two together in the
    // middle, and the hint below them where the phone is narrow.
    const p = this.measurePanel(true, false);
    const v = this.view = this.letterbox(width, Math.max(1, Math.floor((H - p.h - 2 * m) * ratio)));
    const block = v.h / ratio + m + p.h;
    const top = Math.max(0, (H - block) / 2);
    v.y = Math.round(top * ratio);
    this.placePanel((W - p.w) / 2, top + v.h / ratio + m);
    if (W < TURN_HINT_WIDTH) {
      turn.style.top = Math.round(top + block + 2 * m) + "px";
      turn.hidden = false;
    }
  },

  // A new frame from the program (RGBA bytes, in the program's memory) of
  // which only the changed rectangles (x, y, w, h ints) are copied, drawn
  // at the next animation frame.
  present(rgba, rects, pointerShown) {
    if (rects.length) {
      const picture = new ImageData(
          new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length), SCREEN_W, SCREEN_H);
      const context = this.frame.getContext("2d");
      for (let i = 0; i < rects.length; i += 4) {
        context.putImageData(picture, 0, 0, rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
      }
      this.frameChanged = true;
    }
    this.canvas.style.cursor = pointerShown ? "none" : "default";
    this.stats.presents++;
    this.requestDraw();
  },

  requestDraw() {
    if (this.drawPending || !this.graphics) return;
    this.drawPending = true;
    requestAnimationFrame(() => this.draw());
  },

  // The smallest whole factors that reach the view in each direction, so
  // the linear step only ever shrinks: UpscaleFor of view_rect.cpp.
  upscaleFactor(size, screen) {
    const f = Math.max(1, Math.ceil(size / screen));
    return Math.max(1, Math.min(f, Math.floor(MAX_UPSCALED / screen)));
  },

  draw() {
    this.drawPending = false;
    if (!this.graphics) return;
    this.layout();
    const c = this.canvas, v = this.view, up = this.upscaled;
    const w = SCREEN_W * this.upscaleFactor(v.w, SCREEN_W);
    const h = SCREEN_H * this.upscaleFactor(v.h, SCREEN_H);
    if (up.width !== w || up.height !== h || this.frameChanged) {
      up.width = w;
      up.height = h;
      const u = up.getContext("2d");
      u.imageSmoothingEnabled = false;
      u.drawImage(this.frame, 0, 0, w, h);
      this.frameChanged = false;
    }
    const ctx = c.getContext("2d");
    ctx.fillStyle = "#000";
    ctx.fillRect(0, 0, c.width, c.height);
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "low";  // bilinear
    ctx.drawImage(up, v.x, v.y, v.w, v.h);
    this.stats.draws++;
    if (this.stats.firstDrawAt === null) {
      this.stats.firstDrawAt = performance.now();
      Loader.afterTitle();
    }
  },

  showGraphics(on) {
    this.graphics = !!on;
    this.canvas.style.display = on ? "block" : "none";
    this.panel.style.display = on ? "flex" : "none";
    if (!on) document.getElementById("turn").hidden = true;
    if (on) {
      document.getElementById("loading").hidden = true;
      this.canvas.focus();
      this.requestDraw();
    }
  },

  showScrollLock(on) {
    const b = document.getElementById("scroll-lock");
    b.classList.toggle("on", !!on);
    b.setAttribute("aria-pressed", on ? "true" : "false");
  },

  // The answers to a question, while the program asks one; the panel grows
  // or shrinks, so the layout is done again.
  showAnswers(on) {
    const a = document.getElementById("answers");
    if (a.hidden === !on) return;
    a.hidden = !on;
    this.requestDraw();
  },

  // Touch keys from the first touch on, on a screen that did not say it is
  // one.
  touchSeen() {
    if (this.touch) return;
    this.touch = true;
    this.requestDraw();
  },

  async toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
      return;
    }
    const page = document.documentElement;
    if (!page.requestFullscreen) return;
    try {
      await page.requestFullscreen({ navigationUI: "hide" });
    } catch (e) {
      return;
    }
    // Esc and the F-keys to the game; holding Esc still leaves.
    if (!navigator.keyboard || !navigator.keyboard.lock) {
      this.keyboardLock = "unsupported";
      return;
    }
    try {
      await navigator.keyboard.lock(LOCKED_KEYS);
      this.keyboardLock = "locked";
    } catch (e) {
      this.keyboardLock = "refused";
    }
  },

  fullscreenChanged() {
    if (!document.fullscreenElement && this.keyboardLock === "locked") {
      navigator.keyboard.unlock();
      this.keyboardLock = "none";
    }
    this.requestDraw();
  },

  // A change of the device pixel ratio (the window moved to another
  // screen, the page zoomed) changes no size the resize event reports: a
  // media query for the ratio in force tells it.
  watchPixelRatio() {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener("change", () => {
      this.requestDraw();
      this.watchPixelRatio();
    }, { once: true });
  },
});

Bourse.frame.width = SCREEN_W;
Bourse.frame.height = SCREEN_H;
Bourse.watchPixelRatio();
window.addEventListener("resize", () => Bourse.requestDraw());
document.addEventListener("fullscreenchange", () => Bourse.fullscreenChanged());
COARSE_POINTER.addEventListener("change", () => {
  Bourse.touch = Bourse.touch || COARSE_POINTER.matches;
  Bourse.requestDraw();
});
document.getElementById("fullscreen").addEventListener("click", () => {
  Bourse.toggleFullscreen();
  Bourse.canvas.focus();
});
