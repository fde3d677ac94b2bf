// The page side of the web host: the queue the program takes its input
// from, the wait it sleeps in, and the end of the program. screen.js adds
// the picture, input.js the listeners. The program calls in through
// hosts/web/web_page.cpp.
"use strict";

// The event types of web_page.h.
const EVENT_KEY = 1, EVENT_MOVE = 2, EVENT_DOWN = 3, EVENT_UP = 4, EVENT_SCROLL_LOCK = 5;

const Bourse = {
  queue: [],
  wake: null,      // ends the program's wait, while it waits for an event
  resting: false,  // asleep until the next event, nothing else to do
  running: true,
  exitCode: null,
  lines: [],       // what the program wrote in text mode
  stats: { waits: 0, presents: 0, draws: 0, firstDrawAt: null },

  push(event) {
    if (!this.running) return;
    // A move the program has not taken yet is overtaken by the next one.
    const last = this.queue.length - 1;
    if (event.type === EVENT_MOVE && last >= 0 && this.queue[last].type === EVENT_MOVE) {
      this.queue[last] = event;
    } else {
      this.queue.push(event);
    }
    if (this.wake) this.wake();
  },

  // The oldest event, or undefined; web_page.cpp copies it into its record.
  takeEvent() {
    return this.queue.shift();
  },

  // Resolves after `ms` (negative: no time limit), or at the next event
  // when `wakeOnEvent` (at once when one is queued already).
  wait(ms, wakeOnEvent) {
    this.stats.waits++;
    return new Promise((resolve) => {
      let timer = null;
      const finish = () => {
        if (timer !== null) clearTimeout(timer);
        this.wake = null;
        this.resting = false;
        resolve();
      };
      if (wakeOnEvent) {
        if (this.queue.length) return finish();
        this.wake = finish;
      }
      if (ms >= 0) timer = setTimeout(finish, ms);
      else this.resting = !!wakeOnEvent;
    });
  },

  print(text) {
    this.lines.push(text);
    console.log(text);
  },

  // The program ended: its text and a button that starts it again.
  ended(code) {
    this.running = false;
    this.exitCode = code;
    this.queue = [];
    this.showEnd();
  },

  aborted(what) {
    this.print(String(what));
    this.ended(-1);
  },

  showEnd() {
    this.showGraphics(false);
    document.getElementById("status").style.display = "none";
    document.getElementById("lines").textContent = this.lines.join("\n");
    document.getElementById("end").style.display = "block";
    document.getElementById("again").focus();
  },
};

document.getElementById("again").addEventListener("click", () => location.reload());
// A page that cannot load the program (its files missing, or opened
// without a web server) says so instead of loading for ever.
window.addEventListener("error", (e) => {
  if (Bourse.running && Bourse.stats.presents === 0) {
    document.getElementById("status").textContent = "Не удалось загрузить игру: " + e.message;
  }
});

var Module = {
  print: (text) => Bourse.print(text),
  printErr: (text) => Bourse.print(text),
  onAbort: (what) => Bourse.aborted(what),
};
