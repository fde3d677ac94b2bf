// The picture on the page: the program's 640x350 frame drawn into the 4:3
// view of a canvas that fills the window, sharp at any size (whole-factor
// nearest-neighbour upscale, then one linear step, as the desktop window
// does), with the page's buttons beside it.
"use strict";

const SCREEN_W = 640, SCREEN_H = 350;
// The upscaled frame stays within this many pixels a side.
const MAX_UPSCALED = 4096;
const CONTROLS_MARGIN = 6;  // CSS pixels

Object.assign(Bourse, {
  canvas: document.getElementById("screen"),
  controls: document.getElementById("controls"),
  frame: document.createElement("canvas"),     // the program's picture, 640x350
  upscaled: document.createElement("canvas"),
  view: { x: 0, y: 0, w: 0, h: 0 },             // the picture's place, canvas pixels
  drawPending: false,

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

  // The canvas's backing store in device pixels, the view in it, and the
  // buttons in the bar beside the view (or in the top bar of a tall window);
  // where neither bar has room, the view moves over to make a bar for them.
  layout() {
    const c = this.canvas, ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(c.clientWidth * ratio));
    const height = Math.max(1, Math.round(c.clientHeight * ratio));
    if (c.width !== width || c.height !== height) {
      c.width = width;
      c.height = height;
    }
    const box = this.controls.getBoundingClientRect();
    const needW = Math.ceil((box.width + 2 * CONTROLS_MARGIN) * ratio);
    const needH = Math.ceil((box.height + 2 * CONTROLS_MARGIN) * ratio);
    let v = this.letterbox(width, height);
    let right = width - v.x - v.w >= needW || v.y < needH;
    if (width - v.x - v.w < needW && v.y < needH) {
      v = this.letterbox(Math.max(1, width - needW), height);
    }
    this.view = v;
    const s = this.controls.style;
    s.left = "";
    s.right = CONTROLS_MARGIN + "px";
    s.top = (right ? v.y / ratio : 0) + CONTROLS_MARGIN + "px";
  },

  // A new frame from the program (RGBA bytes), drawn at the next animation
  // frame.
  present(rgba, pointerShown) {
    this.frame.getContext("2d").putImageData(
        new ImageData(new Uint8ClampedArray(rgba), SCREEN_W, SCREEN_H), 0, 0);
    this.frameChanged = true;
    this.canvas.style.cursor = pointerShown ? "none" : "default";
    this.stats.presents++;
    this.requestDraw();
  },

  requestDraw() {
    if (this.drawPending) return;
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
    if (this.stats.firstDrawAt === null) this.stats.firstDrawAt = performance.now();
  },

  showGraphics(on) {
    this.canvas.style.display = on ? "block" : "none";
    this.controls.style.display = on ? "flex" : "none";
    document.getElementById("status").style.display = "none";
    if (on) {
      this.canvas.focus();
      this.requestDraw();
    }
  },

  showScrollLock(on) {
    document.getElementById("scroll-lock").classList.toggle("on", !!on);
  },

  toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen().catch(() => {});
    }
  },
});

Bourse.frame.width = SCREEN_W;
Bourse.frame.height = SCREEN_H;
window.addEventListener("resize", () => Bourse.requestDraw());
document.addEventListener("fullscreenchange", () => Bourse.requestDraw());
document.getElementById("fullscreen").addEventListener("click", () => {
  Bourse.toggleFullscreen();
  Bourse.canvas.focus();
});
