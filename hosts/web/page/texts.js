// The page's own texts in each language the game comes in, and the choice
// of language: the one the player switched to last (kept in the browser's
// storage), else the browser's own (Russian for ru*, English otherwise).
// The page is written in Russian; apply() puts every text marked
// data-text (its content), data-label (aria-label) or data-tip (title) into
// the language chosen. The program plays in the same language: it asks the
// page (web_page.cpp), and its data files for English are in /en.
"use strict";

const LANGUAGE_STORAGE = "bourse-language";

const PAGE_TEXTS = {
  ru: {
    lang: "ru",
    title: "Биржа — биржевая игра 1993 года",
    description: "Биржа: торгуйте акциями шести компаний на бирже 1993 года. Игра из эпохи DOS " +
        "в браузере, с клавиатурой, мышью или пальцем; после первой загрузки играет и без сети.",
    screen: "Экран игры «Биржа»: биржевое табло 640 на 350 точек",
    answers: "Ответ на вопрос",
    yes: "Да", yesFace: "Д", yesKey: "д",
    no: "Нет", noFace: "Н", noKey: "н",
    keys: "Клавиши",
    escape: "Escape: закрыть окно", up: "Стрелка вверх", enter: "Enter", enterFace: "Ввод",
    left: "Стрелка влево", down: "Стрелка вниз", right: "Стрелка вправо",
    backTab: "Shift+Tab: предыдущая клетка", tab: "Tab: следующая клетка",
    scrollLock: "Сдвиг окна", scrollLockTip: "Scroll Lock: стрелки двигают окно",
    fullscreen: "Во весь экран", fullscreenTip: "Во весь экран (F11)",
    journal: "Журнал", journalLabel: "Скачать журнал игры",
    journalTip: "Скачать журнал этой игры: его можно открыть снова, бросив на страницу, или " +
        "приложить к отчёту об ошибке",
    noJournalYet: "Журнала этой игры ещё нет: он начинается с первой клавиши после заставки.",
    notAJournal: (name) => `«${name}» — не журнал игры «Биржа».`,
    cannotKeep: "Журнал не открыть: браузер не даёт странице хранить данные.",
    switchFace: "EN", switchTip: "Play in English", switchLabel: "Play in English",
    licenceTip: "bourse © 2026–2027 the bourse developers. Свободная программа: её можно " +
        "распространять и изменять на условиях GNU GPL версии 2 или более поздней; гарантий " +
        "нет. Исходный код вправе получить каждый, кому досталась игра, у того, кто её " +
        "распространяет.",
    turn: "Поверните телефон боком: так картинка крупнее.",
    name: "Биржа",
    progress: "Загрузка",
    loading: "Загрузка…",
    errorHeading: "Игра не запустилась",
    retry: "Попробовать снова",
    endHeading: "Игра окончена",
    again: "Новая игра",
    aboutBefore: "bourse © 2026–2027 the bourse developers. Свободная программа: её можно " +
        "распространять и изменять на условиях ",
    aboutAfter: " версии 2 или более поздней; гарантий нет. Исходный код вправе получить " +
        "каждый, кому досталась игра, у того, кто её распространяет.",
    numbers: "ru-RU",
    loaded: (got, total, percent) => `Загрузка: ${got} из ${total} КБ (${percent} %)`,
    roles: {
      "bourse.js": "сценарий игры",
      "bourse.wasm": "программа игры",
      "bourse.data": "картинки игры",
      "bourse-more.data": "шрифты и тексты игры",
      "bourse-en.data": "английские картинки игры",
      "bourse-en-more.data": "английские тексты игры",
    },
    noMemory: "Браузеру не хватило памяти для игры. Закройте другие вкладки и попробуйте снова.",
    internal: "Внутренняя ошибка программы игры.",
    noConnection: (url, role) => `Не удалось загрузить файл ${url} (${role}): нет связи с сервером.`,
    notOnServer: "файл не найден на сервере",
    serverError: "ошибка сервера",
    notLoaded: (url, role, why, status) => `Не удалось загрузить файл ${url} (${role}): ${why}, код ${status}.`,
    tooLong: (url, role) => `Файл ${url} (${role}) повреждён: он длиннее, чем должен быть.`,
    cutShort: (url, role, at, bytes) =>
      `Файл ${url} (${role}) повреждён: пришёл не целиком, ${at} байт из ${bytes}.`,
    otherVersion: (url, role) => `Файл ${url} (${role}) повреждён: он не совпадает с этой версией игры.`,
    fromDisk: "Страница открыта как файл с диска (file://), а так браузер не даёт ей загрузить " +
        "программу. Откройте игру через веб-сервер: ./web в папке с исходниками, или любой " +
        "статический хостинг.",
    noWebAssembly: "Этот браузер не умеет запускать WebAssembly, а игра написана на нём. " +
        "Откройте её в современном Chrome, Firefox, Safari или Edge.",
    notWebAssembly: (url, role) => `Файл ${url} (${role}) повреждён: это не WebAssembly.`,
    notStarted: (url, role) => `Не удалось запустить файл ${url} (${role}).`,
    exitReasons: {
      1: "не хватает файла данных или он повреждён",
      2: "файл не найден",
      3: "путь не найден",
      4: "открыто слишком много файлов",
      5: "доступ к файлу запрещён",
      100: "ошибка чтения файла",
      101: "ошибка записи файла",
    },
    anError: "ошибка",
    stopped: (reason, code) => `Игра остановилась: ${reason} (код ${code}).`,
    endedEarly: "Игра закончена до отчёта.",
  },
  en: {
    lang: "en",
    title: "Bourse — the stock-exchange game of 1993",
    description: "Bourse: trade the shares of six companies on the stock exchange of 1993. A " +
        "game of the DOS era in the browser, with keyboard, mouse or finger; after the first " +
        "load it plays offline too.",
    screen: "The screen of the game Bourse: the exchange board, 640 by 350 pixels",
    answers: "The answer to the question",
    yes: "Yes", yesFace: "Y", yesKey: "y",
    no: "No", noFace: "N", noKey: "n",
    keys: "Keys",
    escape: "Escape: close the window", up: "Arrow up", enter: "Enter", enterFace: "Enter",
    left: "Arrow left", down: "Arrow down", right: "Arrow right",
    backTab: "Shift+Tab: previous cell", tab: "Tab: next cell",
    scrollLock: "Move window", scrollLockTip: "Scroll Lock: the arrows move the window",
    fullscreen: "Fullscreen", fullscreenTip: "Fullscreen (F11)",
    journal: "Journal", journalLabel: "Download the game's journal",
    journalTip: "Download this game's journal: drop it onto the page to go on with it, or " +
        "attach it to a bug report",
    noJournalYet: "This game has no journal yet: it begins with the first key after the title.",
    notAJournal: (name) => `“${name}” is not a journal of Bourse.`,
    cannotKeep: "The journal cannot be opened: the browser lets the page keep nothing.",
    switchFace: "RU", switchTip: "Играть по-русски", switchLabel: "Играть по-русски",
    licenceTip: "bourse © 2026–2027 the bourse developers. Free software: you may pass it on " +
        "and change it under the GNU GPL, version 2 or later; there is no warranty. Whoever " +
        "got the game is owed its source code by whoever passed it on.",
    turn: "Turn the phone on its side: the picture is larger so.",
    name: "Bourse",
    progress: "Loading",
    loading: "Loading…",
    errorHeading: "The game did not start",
    retry: "Try again",
    endHeading: "The game is over",
    again: "New game",
    aboutBefore: "bourse © 2026–2027 the bourse developers. Free software: you may pass it on " +
        "and change it under the ",
    aboutAfter: ", version 2 or later; there is no warranty. Whoever got the game is owed its " +
        "source code by whoever passed it on.",
    numbers: "en-GB",
    loaded: (got, total, percent) => `Loading: ${got} of ${total} KB (${percent} %)`,
    roles: {
      "bourse.js": "the game's script",
      "bourse.wasm": "the game's program",
      "bourse.data": "the game's pictures",
      "bourse-more.data": "the game's fonts and texts",
      "bourse-en.data": "the game's English pictures",
      "bourse-en-more.data": "the game's English texts",
    },
    noMemory: "The browser ran out of memory for the game. Close other tabs and try again.",
    internal: "An internal error of the game's program.",
    noConnection: (url, role) => `The file ${url} (${role}) could not be loaded: no connection to the server.`,
    notOnServer: "the file is not on the server",
    serverError: "a server error",
    notLoaded: (url, role, why, status) => `The file ${url} (${role}) could not be loaded: ${why}, code ${status}.`,
    tooLong: (url, role) => `The file ${url} (${role}) is damaged: it is longer than it should be.`,
    cutShort: (url, role, at, bytes) =>
      `The file ${url} (${role}) is damaged: it came cut short, ${at} bytes of ${bytes}.`,
    otherVersion: (url, role) => `The file ${url} (${role}) is damaged: it is not this version's.`,
    fromDisk: "The page was opened as a file from the disk (file://), and then the browser " +
        "will not let it load the program. Open the game through a web server: ./web in the " +
        "folder of its sources, or any static web host.",
    noWebAssembly: "This browser cannot run WebAssembly, which the game is written in. Open it " +
        "in a current Chrome, Firefox, Safari or Edge.",
    notWebAssembly: (url, role) => `The file ${url} (${role}) is damaged: it is not WebAssembly.`,
    notStarted: (url, role) => `The file ${url} (${role}) could not be started.`,
    exitReasons: {
      1: "a data file is missing or damaged",
      2: "file not found",
      3: "path not found",
      4: "too many open files",
      5: "access to a file denied",
      100: "a file could not be read",
      101: "a file could not be written",
    },
    anError: "an error",
    stopped: (reason, code) => `The game stopped: ${reason} (code ${code}).`,
    endedEarly: "The game ended before the report.",
  },
};

const Language = {
  code: "ru",

  // The language the address names (?lang=en), else the one kept from the
  // last switch, else the browser's.
  choose() {
    const named = new URLSearchParams(location.search).get("lang");
    if (named && PAGE_TEXTS[named]) return (this.code = named);
    let kept = null;
    try {
      kept = localStorage.getItem(LANGUAGE_STORAGE);
    } catch (e) {
      kept = null;  // storage closed to the page: the browser's language
    }
    if (kept && PAGE_TEXTS[kept]) return (this.code = kept);
    const browser = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return (this.code = /^ru\b/i.test(browser) ? "ru" : "en");
  },

  t(name) {
    return PAGE_TEXTS[this.code][name];
  },

  // Every marked text of the page into the language chosen.
  apply() {
    document.documentElement.lang = this.t("lang");
    document.title = this.t("title");
    document.querySelector('meta[name="description"]').content = this.t("description");
    for (const e of document.querySelectorAll("[data-text]")) e.textContent = this.t(e.dataset.text);
    for (const e of document.querySelectorAll("[data-label]")) {
      e.setAttribute("aria-label", this.t(e.dataset.label));
    }
    for (const e of document.querySelectorAll("[data-tip]")) e.title = this.t(e.dataset.tip);
    document.getElementById("answer-yes").dataset.key = this.t("yesKey");
    document.getElementById("answer-no").dataset.key = this.t("noKey");
    document.getElementById("about-before").textContent = this.t("aboutBefore");
    document.getElementById("about-after").textContent = this.t("aboutAfter");
    document.getElementById("language").lang = this.code === "ru" ? "en" : "ru";
  },

  // The other language, kept for the next visit; the page loads again in
  // it. Where the browser keeps nothing for the page, the address says it.
  switchLanguage() {
    const other = this.code === "ru" ? "en" : "ru";
    const url = new URL(location.href);
    url.searchParams.delete("lang");
    try {
      localStorage.setItem(LANGUAGE_STORAGE, other);
    } catch (e) {
      url.searchParams.set("lang", other);
    }
    if (url.href === location.href) location.reload();
    else location.assign(url.href);
  },
};

Language.choose();
Language.apply();
document.getElementById("language").addEventListener("click", () => Language.switchLanguage());
