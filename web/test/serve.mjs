// The page's folder served from 127.0.0.1 on a free port, as a school's web
// server would serve it: for the tests and the speed table.
import {readFileSync} from "node:fs";
import {createServer} from "node:http";
import {extname, join, normalize} from "node:path";

const kTypes = {".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".ttf": "font/ttf",
                ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json"};

export async function serve(pageDir) {
    const server = createServer((request, response) => {
        const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname)).replace(/^\/+/, "");
        try {
            const body = readFileSync(join(pageDir, path || "index.html"));
            response.writeHead(200, {"Content-Type": kTypes[extname(path || ".html")] || "application/octet-stream"});
            response.end(body);
        } catch {
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return {origin: `http://127.0.0.1:${server.address().port}`, close: () => server.close()};
}
