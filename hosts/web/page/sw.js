// The service worker: keeps this build's files (all of them named by their
// content, but for the page itself) so that the game loads and plays
// offline. The build writes the version and the list.
"use strict";

const CACHE = "bourse-@VERSION@";
const FILES = @FILES@;

self.addEventListener("install", (e) => {
  e.waitUntil(caches.open(CACHE).then((c) => c.addAll(FILES)).then(() => self.skipWaiting()));
});

// Older builds' caches go once this one is in charge.
self.addEventListener("activate", (e) => {
  e.waitUntil(caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith("bourse-") && k !== CACHE)
          .map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The page from the network while there is one (a new build shows at
// once), else from the cache; every other file, named by its content, from
// the cache first.
self.addEventListener("fetch", (e) => {
  const request = e.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  if (request.mode === "navigate") {
    e.respondWith(fetch(request).catch(() => caches.open(CACHE).then((c) =>
        c.match(request, { ignoreSearch: true }).then((hit) => hit || c.match("./")))));
    return;
  }
  e.respondWith(caches.match(request).then((hit) => hit || fetch(request)));
});
