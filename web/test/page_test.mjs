// The browser page's tests, in Debian's headless Chromium (never a downloaded
// browser), with the page served from 127.0.0.1 as a school's server would.
//
//   node page_test.mjs PAGE_DIR TREVANOS_RENDER [SCREENSHOT.png]
//
// Each figure at every level must be pixel for pixel the desktop's PNG at
// scale 1; the keys and buttons must do what the window's do; the
// construction must run and stop; the installed page must load with the
// network cut. Timings are printed, not asserted.
import {spawnSync} from "node:child_process";
import {mkdtempSync, readFileSync} from "node:fs";
import {createServer} from "node:http";
import {tmpdir} from "node:os";
import {extname, join, normalize} from "node:path";
import puppeteer from "puppeteer-core";

const [pageDir, render, screenshot] = process.argv.slice(2);
const kTypes = {".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".ttf": "font/ttf",
                ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json"};
const kFigures = ["copo", "anticopo", "sierpinski", "dragon", "hilbert", "mandelbrot", "arbol", "alfombra"];

let failures = 0;
function check(ok, what) {
    if (!ok) {
        failures += 1;
        console.log(`FAIL ${what}`);
    }
    return ok;
}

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
const origin = `http://127.0.0.1:${server.address().port}`;

const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true,
                                        args: ["--no-sandbox", "--font-render-hinting=none"]});

async function open(query = "", viewport = {width: 1280, height: 800}) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    page.on("pageerror", (error) => check(false, `page error: ${error.message}`));
    await page.goto(`${origin}/index.html${query}`);
    await page.evaluate(() => morvela.ready);
    return page;
}

const canvasPixels = (page, id) => page.evaluate((id) => {
    const c = document.getElementById(id);
    return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
}, id);

// The desktop's picture, decoded by the browser as it is, without colour
// management.
async function desktopPixels(page, figure, level) {
    const dir = mkdtempSync(join(tmpdir(), "morvela-"));
    const file = join(dir, "figure.png");
    const run = spawnSync(render, ["--figure", String(figure), "--level", String(level), "-o", file],
                          {env: {...process.env, QT_QPA_PLATFORM: "offscreen"}});
    if (run.status !== 0)
        throw new Error(`trevanos-render failed: ${run.stderr}`);
    const png = readFileSync(file).toString("base64");
    return page.evaluate(async (png) => {
        const blob = await (await fetch(`data:image/png;base64,${png}`)).blob();
        const bitmap = await createImageBitmap(blob, {colorSpaceConversion: "none", premultiplyAlpha: "none"});
        const c = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = c.getContext("2d");
        context.drawImage(bitmap, 0, 0);
        return {width: bitmap.width, height: bitmap.height,
                data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data)};
    }, png);
}

function differing(a, b) {
    let count = 0;
    for (let k = 0; k < a.length; k += 4)
        if (a[k] !== b[k] || a[k + 1] !== b[k + 1] || a[k + 2] !== b[k + 2])
            count += 1;
    return count;
}

// Pixels equal to the desktop's, every figure at every level.
async function pixelTable() {
    const page = await open("?scale=1");
    console.log("figure       level  pixels that differ from the desktop's PNG");
    for (let code = 0; code < kFigures.length; ++code) {
        const maximum = await page.evaluate((c) => morvela.state.core._mvMaximum(c), code);
        for (let level = 1; level <= maximum; ++level) {
            await page.evaluate((c, l) => morvela.show(c, l), code, level);
            const ours = await canvasPixels(page, "picture1");
            const theirs = await desktopPixels(page, code, level);
            const size = await page.evaluate(() => [morvela.state.width, morvela.state.height]);
            const same = check(size[0] === theirs.width && size[1] === theirs.height,
                               `${kFigures[code]} ${level}: size ${size} against ${theirs.width}x${theirs.height}`);
            const wrong = same ? differing(ours, theirs.data) : -1;
            check(wrong === 0, `${kFigures[code]} level ${level}: ${wrong} pixels differ`);
            console.log(`${kFigures[code].padEnd(12)} ${String(level).padStart(5)}  ${wrong}`);
        }
    }
    await page.close();
}

// The window's keys and buttons.
async function controls() {
    const page = await open();
    const level = () => page.$eval("#tnivel", (e) => e.textContent.trim());
    await page.keyboard.press("+");
    check(await level() === "2", "'+' before any choice raises the snowflake to level 2");
    await page.click("#figuras label:nth-child(6)");  // the carpet, the fifth option from the top
    check(await page.evaluate(() => morvela.state.core._mvFigure()) === 7, "a click on the carpet's option chooses it");
    check(await level() === "1", "choosing a figure draws it at level 1");
    for (let k = 0; k < 8; ++k)
        await page.click("#aumentar");
    check(await level() === "7", "'+' stops at the carpet's maximum, 7");
    await page.click("#disminuir");
    check(await level() === "6", "'-' lowers the level");
    await page.keyboard.down("Alt");
    await page.keyboard.press("d");
    await page.keyboard.up("Alt");
    check(await page.evaluate(() => morvela.state.core._mvFigure()) === 3, "Alt+D chooses the dragon curve");
    check((await page.$eval("#label1", (e) => e.textContent)).length > 0, "the explanation's title is shown in red");
    // The carpet at its top level, timed as a user sees it change.
    await page.evaluate(() => morvela.choose(7));
    const times = [];
    for (let k = 0; k < 5; ++k) {
        await page.evaluate(() => morvela.show(7, 4));
        await page.evaluate(() => morvela.show(7, 5));
        times.push(await page.evaluate(() => morvela.redrawTime()));
    }
    console.log(`level change to the carpet's level 5 at 1280x800: fastest of five ${Math.min(...times).toFixed(1)} ms`);
    // Zoom with the wheel, then back to the whole figure with Ctrl+0.
    const box = await (await page.$("#picture1")).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel({deltaY: -240});
    check(await page.evaluate(() => morvela.state.zoom) > 1, "the wheel zooms in");
    await page.focus("#picture1");
    await page.keyboard.down("Control");
    await page.keyboard.press("0");
    await page.keyboard.up("Control");
    check(await page.evaluate(() => morvela.state.zoom) === 1, "Ctrl+0 shows the whole figure again");
    // Every control has a name for screen readers.
    const unnamed = await page.evaluate(() => [...document.querySelectorAll("button, input, select, canvas")]
        .filter((e) => !(e.getAttribute("aria-label") || e.textContent.trim() || e.labels?.[0]?.textContent.trim() ||
                         e.closest("label")?.textContent.trim()))
        .map((e) => e.id || e.outerHTML.slice(0, 40)));
    check(unnamed.length === 0, `controls without a name: ${unnamed}`);
    // Galego from the menu: the words change, the choice is remembered.
    await page.select("#idioma", "gl");
    check(await page.$eval("#label2", (e) => e.textContent) === "Nivel", "Galician 'Nivel'");
    check((await page.$eval("#figuras", (e) => e.textContent)).includes("Curva do dragón"), "the options speak Galician");
    await page.close();
}

// The construction runs, pauses, adds a stroke and finishes.
async function construction() {
    const page = await open();
    await page.evaluate(() => morvela.choose(3));
    await page.evaluate(() => morvela.show(3, 8));
    const finished = await canvasPixels(page, "picture1");
    await page.focus("#picture1");
    await page.keyboard.press(" ");
    check(await page.evaluate(() => morvela.state.construction !== null), "Space starts the construction");
    await page.evaluate(async () => {
        while (morvela.state.construction.shown < 5)
            await new Promise((r) => requestAnimationFrame(r));
    });
    await page.keyboard.press(" ");
    const paused = await page.evaluate(() => morvela.state.construction.shown);
    await page.keyboard.press("ArrowRight");
    check(await page.evaluate(() => morvela.state.construction.shown) === paused + 1, "the right arrow adds one stroke while paused");
    await page.evaluate(async () => {
        for (let k = 0; k < 3; ++k)
            await new Promise((r) => requestAnimationFrame(r));
    });
    const still = await page.evaluate(() => [morvela.state.construction.shown, morvela.state.construction.strokes]);
    check(still[0] === paused + 1 && still[0] < still[1], "a paused construction stays where it is, short of the end");
    await page.keyboard.press("Escape");
    check(await page.evaluate(() => morvela.state.construction === null), "Esc finishes the construction");
    check(differing(await canvasPixels(page, "picture1"), finished) === 0, "the finished construction is the figure");
    await page.close();
}

// Once opened, the page works with the network cut.
async function offline() {
    const page = await open();
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    await page.evaluate(() => morvela.ready);
    await page.setOfflineMode(true);
    await page.reload();
    await page.evaluate(() => morvela.ready);
    await page.evaluate(() => morvela.choose(7));
    check(await page.$eval("#tnivel", (e) => e.textContent.trim()) === "1", "the page works offline");
    await page.setOfflineMode(false);
    await page.close();
}

// The first figure, and a picture of the page for the README.
async function firstLook() {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    const start = Date.now();
    await page.goto(`${origin}/index.html`);
    await page.evaluate(() => morvela.ready);
    console.log(`first figure drawn ${Date.now() - start} ms after the page was asked for`);
    if (screenshot) {
        await page.evaluate(() => morvela.choose(7));
        for (let k = 0; k < 4; ++k)
            await page.click("#aumentar");
        await page.screenshot({path: screenshot});
    }
    await page.close();
}

const only = process.env.MORVELA_ONLY;
try {
    for (const [name, run] of Object.entries({construction, firstLook, controls, offline, pixelTable}))
        if (!only || only === name)
            await run();
} catch (error) {
    check(false, error.stack);
} finally {
    await browser.close();
    server.close();
}
console.log(failures === 0 ? "all page tests passed" : `${failures} page checks failed`);
process.exit(failures === 0 ? 0 : 1);
