// The page side of the web host: the queue the program takes its input
// from, the wait it sleeps in, what it tells the page (the loop it waits in,
// its status line), and its end: the end screen with the report's result,
// or the error screen. screen.js adds the picture, input.js the listeners,
// load.js the loading. The program calls in through
// hosts/web/web_page.cpp.
"use strict";

// The event types of web_page.h.
const EVENT_KEY = 1, EVENT_MOVE = 2, EVENT_DOWN = 3, EVENT_UP = 4, EVENT_SCROLL_LOCK = 5;
// Wait points where the program asks a yes-or-no question.
const QUESTIONS = new Set(["quit", "resume"]);
// Where the program keeps its journals (main_web.cpp), in IndexedDB.
const JOURNAL_DIR = "/state/bourse";

const Bourse = {
  queue: [],
  wake: null,      // ends the program's wait, while it waits for an event
  resting: false,  // asleep until the next event, nothing else to do
  holding: true,   // input waits in the queue until the data files are all in
  running: false,  // from the program's start to its end
  exitCode: null,
  waitPoint: "",   // the loop the program waits in
  statusLine: "",  // the program's last status line
  lines: [],       // what the program wrote in text mode
  newGame: null,   // resolves the program's wait for a new game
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
    if (this.wake && !this.holding) this.wake();
  },

  // The data files are all in: the input held meanwhile goes to the program.
  release() {
    this.holding = false;
    this.dataArrived();
    if (this.wake && this.queue.length) this.wake();
  },

  // Resolved once the data files are all in (web_storage.cpp waits on it).
  dataIn: null,
  dataArrived: null,

  // The journals' storage saved to IndexedDB, one save at a time; `then`
  // runs once what is there now is saved.
  saving: false,
  saveAgain: false,
  saved: [],
  saves: 0,
  saveStorage(then) {
    if (then) this.saved.push(then);
    if (this.saving) {
      this.saveAgain = true;
      return;
    }
    this.saving = true;
    const waiting = this.saved.splice(0);
    FS.syncfs(false, () => {
      this.saving = false;
      this.saves++;
      waiting.forEach((f) => f());
      if (this.saveAgain || this.saved.length) {
        this.saveAgain = false;
        this.saveStorage();
      }
    });
  },

  // A line the program writes while it runs (a journal it cannot use, kept
  // aside) shows under the picture for a while.
  notice(text) {
    const p = document.getElementById("notice");
    p.textContent = text.replace(/^bourse: /, "");
    p.hidden = false;
    clearTimeout(this.noticeTimer);
    this.noticeTimer = setTimeout(() => { p.hidden = true; }, 15000);
  },

  // The current game's journal, for a bug report or another machine.
  downloadJournal() {
    let bytes;
    try {
      bytes = FS.readFile(JOURNAL_DIR + "/current.journal");
    } catch (e) {
      return this.notice(Language.t("noJournalYet"));
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = "bourse-" + new Date().toISOString().slice(0, 19).replace(/[:T]/g, "-") + ".journal";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  },

  // A journal dropped onto the page becomes the current game: the page
  // loads again and the program goes on with it (the game it replaces is
  // kept with the others).
  openJournal(file) {
    file.arrayBuffer().then((buffer) => {
      const bytes = new Uint8Array(buffer);
      const magic = new TextDecoder().decode(bytes.subarray(0, 15));
      if (magic !== "bourse-journal ") return this.notice(Language.t("notAJournal")(file.name));
      try {
        FS.writeFile(JOURNAL_DIR + "/dropped.journal", bytes);
      } catch (e) {
        return this.notice(Language.t("cannotKeep"));
      }
      this.saveStorage(() => location.reload());
    });
  },

  // One key press: KeyboardEvent.code and .key as web_keys.cpp reads them.
  pushKey(code, key, mods) {
    this.push({ type: EVENT_KEY, detail: mods | 0, code, key });
  },

  // The oldest event, or undefined; web_page.cpp copies it into its record.
  takeEvent() {
    return this.holding ? undefined : this.queue.shift();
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
        if (this.queue.length && !this.holding) return finish();
        this.wake = finish;
      }
      if (ms >= 0) timer = setTimeout(finish, ms);
      else this.resting = !!wakeOnEvent;
    });
  },

  // The program has started (again): a new game from power-on.
  started() {
    this.running = true;
    this.exitCode = null;
    this.lines = [];
    this.statusLine = "";
    this.waitPoint = "";
    document.getElementById("end").hidden = true;
  },

  showWaitPoint(name) {
    this.waitPoint = name;
    this.showAnswers(QUESTIONS.has(name));
  },

  // Read aloud after each month close (the live region), kept for the end.
  showStatus(text) {
    this.statusLine = text;
    document.getElementById("live").textContent = text.replace(/\n/g, ". ");
  },

  print(text) {
    this.lines.push(text);
    console.log(text);
    if (this.running) this.notice(text);
  },

  // The program ended: the end screen after a chosen end, else the error
  // screen with what the program wrote.
  ended(code) {
    this.running = false;
    this.exitCode = code;
    this.queue = [];
    this.showAnswers(false);
    this.showGraphics(false);
    if (code !== 0) {
      // The program's exit codes other than 0: its fatal end (a data file
      // missing or damaged) and the DOS error numbers of a failed read or
      // write.
      const reason = Language.t("exitReasons")[code] || Language.t("anError");
      Loader.fail(Language.t("stopped")(reason, code), this.lines.join("\n"));
      return;
    }
    document.getElementById("result").textContent =
        this.statusLine || Language.t("endedEarly");
    document.getElementById("end").hidden = false;
    document.getElementById("again").focus();
  },

  // The program's wait on the end screen (web_page.cpp).
  newGameAsked() {
    return new Promise((resolve) => { this.newGame = resolve; });
  },

  startNewGame() {
    const resolve = this.newGame;
    if (!resolve) return;
    this.newGame = null;
    this.started();
    resolve();
  },
};

Bourse.dataIn = new Promise((resolve) => { Bourse.dataArrived = resolve; });
document.getElementById("again").addEventListener("click", () => Bourse.startNewGame());
document.getElementById("journal").addEventListener("click", () => Bourse.downloadJournal());
window.addEventListener("dragover", (e) => e.preventDefault());
window.addEventListener("drop", (e) => {
  e.preventDefault();
  const file = e.dataTransfer && e.dataTransfer.files[0];
  if (file && typeof FS !== "undefined") Bourse.openJournal(file);
});

var Module = {
  print: (text) => Bourse.print(text),
  printErr: (text) => Bourse.print(text),
  preRun: [],
  onAbort: (what) => Loader.crashed(what),
};
