// Keeps the page's files, so that once opened it works without a network. A
// new build changes the version and so the cache; the files are served from
// the cache first.
const kVersion = "@VERSION@";
const kFiles = ["@FILES@"];

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(kVersion).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
                        .then((names) => Promise.all(names.filter((n) => n !== kVersion).map((n) => caches.delete(n))))
                        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    if (event.request.method !== "GET")
        return;
    event.respondWith(caches.open(kVersion).then((cache) =>
        cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
