// Loading the program: its files (BOURSE_FILES, written by the build with
// their content-hashed names, sizes and SHA-256) fetched with a progress
// bar and checked, then handed to Emscripten's module (the WebAssembly
// compiled from our bytes, the title's data package from our buffer, the
// script from a blob), so nothing is fetched twice. The rest of the data
// files come after those three, while the title shows; the page holds the
// input until they are in the program's file system. Every way it can fail
// ends on one error screen that names what is wrong, with a button that
// tries again; the service worker keeps the files for playing offline.
"use strict";

const FILE_ROLES = {
  "bourse.js": "сценарий игры",
  "bourse.wasm": "программа игры",
  "bourse.data": "картинки игры",
  "bourse-more.data": "шрифты и тексты игры",
};
const FIRST_FILES = ["bourse.js", "bourse.wasm", "bourse.data"];
const SERVICE_WORKER = "sw.js";

const Loader = {
  received: {},  // name -> bytes so far
  failed: false,

  kb(bytes) {
    return Math.round(bytes / 1024).toLocaleString("ru-RU");
  },

  showProgress() {
    const total = FIRST_FILES.reduce((s, n) => s + BOURSE_FILES[n].bytes, 0);
    const got = FIRST_FILES.reduce((s, n) => s + (this.received[n] || 0), 0);
    const percent = total ? Math.min(100, Math.floor((100 * got) / total)) : 0;
    const bar = document.getElementById("progress");
    bar.firstElementChild.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", percent);
    document.getElementById("loaded").textContent =
        `Загрузка: ${this.kb(got)} из ${this.kb(total)} КБ (${percent} %)`;
  },

  // One clear Russian screen for every failure; the first one wins.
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
      this.fail("Браузеру не хватило памяти для игры. Закройте другие вкладки и попробуйте снова.", text);
    } else {
      this.fail("Внутренняя ошибка программы игры.", text);
    }
  },

  // A file's bytes, counted as they come; rejects with a Russian reason.
  async fetchFile(name) {
    const file = BOURSE_FILES[name], role = FILE_ROLES[name];
    let response;
    try {
      response = await fetch(file.url);
    } catch (e) {
      throw new Error(`Не удалось загрузить файл ${file.url} (${role}): нет связи с сервером.`);
    }
    if (!response.ok) {
      const why = response.status === 404 ? "файл не найден на сервере" : "ошибка сервера";
      throw new Error(`Не удалось загрузить файл ${file.url} (${role}): ${why}, код ${response.status}.`);
    }
    const bytes = new Uint8Array(file.bytes);
    let at = 0;
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      if (at + value.length > bytes.length) {
        throw new Error(`Файл ${file.url} (${role}) повреждён: он длиннее, чем должен быть.`);
      }
      bytes.set(value, at);
      at += value.length;
      this.received[name] = at;
      this.showProgress();
    }
    if (at !== bytes.length) {
      throw new Error(`Файл ${file.url} (${role}) повреждён: пришёл не целиком, ` +
                      `${at} байт из ${bytes.length}.`);
    }
    // Where the browser computes digests (a secure context).
    if (window.crypto && crypto.subtle) {
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      const hex = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
      if (hex !== file.sha256) {
        throw new Error(`Файл ${file.url} (${role}) повреждён: он не совпадает с этой версией игры.`);
      }
    }
    return bytes;
  },

  async start() {
    if (location.protocol === "file:") {
      return this.fail("Страница открыта как файл с диска (file://), а так браузер не даёт ей " +
                       "загрузить программу. Откройте игру через веб-сервер: ./web в папке " +
                       "с исходниками, или любой статический хостинг.");
    }
    if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
      return this.fail("Этот браузер не умеет запускать WebAssembly, а игра написана на нём. " +
                       "Откройте её в современном Chrome, Firefox, Safari или Edge.");
    }
    this.showProgress();
    let js, wasm, data;
    try {
      [js, wasm, data] = await Promise.all(FIRST_FILES.map((n) => this.fetchFile(n)));
    } catch (e) {
      return this.fail(e.message);
    }
    const more = this.fetchFile("bourse-more.data");
    const runtime = new Promise((resolve) => Module.preRun.push(resolve));
    Promise.all([more, runtime]).then(([bytes]) => this.writeMore(bytes))
        .catch((e) => this.fail(e.message));
    if (!WebAssembly.validate(wasm)) {
      return this.fail(`Файл ${BOURSE_FILES["bourse.wasm"].url} (${FILE_ROLES["bourse.wasm"]}) повреждён: это не WebAssembly.`);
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
    script.onerror = () => this.fail(`Не удалось запустить файл ${BOURSE_FILES["bourse.js"].url} (${FILE_ROLES["bourse.js"]}).`);
    document.body.appendChild(script);
  },

  // bourse-more.data: its files one after another, as the build listed them.
  writeMore(bytes) {
    let at = 0;
    for (const [name, size] of BOURSE_FILES["bourse-more.data"].files) {
      FS.writeFile("/" + name, bytes.subarray(at, at + size));
      at += size;
    }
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
