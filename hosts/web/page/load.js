// Loading the program: its files (BOURSE_FILES, written by the build with
// their content-hashed names, sizes and SHA-256) fetched with a progress
// bar and checked, then handed to Emscripten's module (the WebAssembly
// compiled from our bytes, the title's data package from our buffer, the
// script from a blob), so nothing is fetched twice. The rest of the data
// files come after those three, while the title shows; the page holds the
// input until they are in the program's file system. A language other than
// Russian has a set of its own in a folder of the file system: the title's
// files are written there before the program starts, the rest later as for
// Russian. Every way it can fail ends on one error screen that names what is
// wrong, with a button that tries again; the service worker keeps the files
// for playing offline.
"use strict";

// Each language's data files: the folder of the program's file system they
// go to, the package of the files its title needs (none: they are the
// preloaded bourse.data) and the package of the rest.
const LANGUAGE_DATA = {
  ru: { folder: "", title: null, more: "bourse-more.data" },
  en: { folder: "/en", title: "bourse-en.data", more: "bourse-en-more.data" },
};
const SET = LANGUAGE_DATA[Language.code];
const FIRST_FILES = ["bourse.js", "bourse.wasm", "bourse.data"].concat(SET.title ? [SET.title] : []);
const SERVICE_WORKER = "sw.js";

const Loader = {
  received: {},  // name -> bytes so far
  failed: false,

  kb(bytes) {
    return Math.round(bytes / 1024).toLocaleString(Language.t("numbers"));
  },

  showProgress() {
    const total = FIRST_FILES.reduce((s, n) => s + BOURSE_FILES[n].bytes, 0);
    const got = FIRST_FILES.reduce((s, n) => s + (this.received[n] || 0), 0);
    const percent = total ? Math.min(100, Math.floor((100 * got) / total)) : 0;
    const bar = document.getElementById("progress");
    bar.firstElementChild.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", percent);
    document.getElementById("loaded").textContent =
        Language.t("loaded")(this.kb(got), this.kb(total), percent);
  },

  role(name) {
    return Language.t("roles")[name];
  },

  // One clear screen for every failure, in the page's language; the first
  // one wins.
  fail(what, lines = "") {
    if (this.failed) return;
    this.failed = true;
    Bourse.running = false;
    Bourse.showGraphics(false);
    document.getElementById("loading").hidden = true;
    document.getElementById("end").hidden = true;
    document.getElementById("error-what").textContent = what;
    document.getElementById("error-lines").textContent = lines;
    document.getElementById("error").hidden = false;
    document.getElementById("retry").focus();
  },

  // The program stopped for a reason of the browser's (an abort, a script
  // error, no memory).
  crashed(what) {
    const text = String(what && what.message ? what.message : what);
    if (/memory|Cannot enlarge|Out of bounds|RangeError/i.test(text)) {
      this.fail(Language.t("noMemory"), text);
    } else {
      this.fail(Language.t("internal"), text);
    }
  },

  // A file's bytes, counted as they come; rejects with the reason, in the
  // page's language.
  async fetchFile(name) {
    const file = BOURSE_FILES[name], role = this.role(name);
    let response;
    try {
      response = await fetch(file.url);
    } catch (e) {
      throw new Error(Language.t("noConnection")(file.url, role));
    }
    if (!response.ok) {
      const why = Language.t(response.status === 404 ? "notOnServer" : "serverError");
      throw new Error(Language.t("notLoaded")(file.url, role, why, response.status));
    }
    const bytes = new Uint8Array(file.bytes);
    let at = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (at + value.length > bytes.length) {
        throw new Error(Language.t("tooLong")(file.url, role));
      }
      bytes.set(value, at);
      at += value.length;
      this.received[name] = at;
      this.showProgress();
    }
    if (at !== bytes.length) {
      throw new Error(Language.t("cutShort")(file.url, role, at, bytes.length));
    }
    // Where the browser computes digests (a secure context).
    if (window.crypto && crypto.subtle) {
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      const hex = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
      if (hex !== file.sha256) {
        throw new Error(Language.t("otherVersion")(file.url, role));
      }
    }
    return bytes;
  },

  async start() {
    if (location.protocol === "file:") {
      return this.fail(Language.t("fromDisk"));
    }
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return this.fail(Language.t("noWebAssembly"));
    }
    this.showProgress();
    let js, wasm, data, title;
    try {
      [js, wasm, data, title] = await Promise.all(FIRST_FILES.map((n) => this.fetchFile(n)));
    } catch (e) {
      return this.fail(e.message);
    }
    // The title's files of the language's own set, before the program
    // starts (the runtime's file system is there from its preRun on).
    if (SET.title) Module.preRun.push(() => this.writePackage(SET.title, title));
    const more = this.fetchFile(SET.more);
    const runtime = new Promise((resolve) => Module.preRun.push(resolve));
    Promise.all([more, runtime]).then(([bytes]) => this.writeMore(bytes))
        .catch((e) => this.fail(e.message));
    if (!WebAssembly.validate(wasm)) {
      return this.fail(Language.t("notWebAssembly")(BOURSE_FILES["bourse.wasm"].url,
                                                    this.role("bourse.wasm")));
    }
    Module.locateFile = (path) => (BOURSE_FILES[path] ? BOURSE_FILES[path].url : path);
    Module.getPreloadedPackage = () => data.buffer;
    Module.instantiateWasm = (imports, done) => {
      WebAssembly.instantiate(wasm, imports)
          .then((r) => done(r.instance, r.module))
          .catch((e) => this.crashed(e));
      return {};
    };
    Bourse.started();
    const script = document.createElement("script");
    script.src = URL.createObjectURL(new Blob([js], { type: "text/javascript" }));
    script.onerror = () => this.fail(Language.t("notStarted")(BOURSE_FILES["bourse.js"].url,
                                                                this.role("bourse.js")));
    document.body.appendChild(script);
  },

  // A package's files one after another, as the build listed them, into
  // the language's folder.
  writePackage(name, bytes) {
    if (SET.folder && !FS.analyzePath(SET.folder).exists) FS.mkdir(SET.folder);
    let at = 0;
    for (const [file, size] of BOURSE_FILES[name].files) {
      FS.writeFile(SET.folder + "/" + file, bytes.subarray(at, at + size));
      at += size;
    }
  },

  // The rest of the language's data files: the input held meanwhile goes to
  // the program.
  writeMore(bytes) {
    this.writePackage(SET.more, bytes);
    Bourse.release();
  },

  // After the first picture, so that they do not compete with loading: the
  // manifest, the large icon and the service worker.
  afterTitle() {
    document.head.appendChild(document.getElementById("after-title").content.cloneNode(true));
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register(SERVICE_WORKER).catch(() => {});
  },
};

// An error of the page's own scripts or of the program's glue, while it
// loads or runs.
window.addEventListener("error", (e) => {
  if (Bourse.running || !Bourse.stats.presents) Loader.crashed(e.error || e.message);
});
window.addEventListener("unhandledrejection", (e) => {
  if (Bourse.running) Loader.crashed(e.reason);
});
document.getElementById("retry").addEventListener("click", () => location.reload());
Loader.start();
