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
import {mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import {gzipSync} from "node:zlib";
import puppeteer from "puppeteer-core";

import {serve} from "./serve.mjs";
import {backAndForward, hostileLinks, qrCodes, sharedLinks} from "./share_cases.mjs";
import {chaosGame, mapsPanel} from "./chaos_cases.mjs";

const [pageDir, render, screenshot] = process.argv.slice(2);
const kFigures = ["copo", "anticopo", "sierpinski", "dragon", "hilbert", "mandelbrot", "arbol", "alfombra"];

let failures = 0;
function check(ok, what) {
    if (!ok) {
        failures += 1;
        console.log(`FAIL ${what}`);
    }
    return ok;
}

const server = await serve(pageDir);
const origin = server.origin;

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

function runRender(args) {
    const run = spawnSync(render, args, {env: {...process.env, QT_QPA_PLATFORM: "offscreen"}, maxBuffer: 1 << 26});
    if (run.status !== 0)
        throw new Error(`trevanos-render ${args.join(" ")} failed: ${run.error || run.signal || run.stderr}`);
    return run.stdout;
}

// The desktop's picture, decoded by the browser as it is, without colour
// management.
async function desktopPixels(page, figure, level) {
    const dir = mkdtempSync(join(tmpdir(), "morvela-"));
    const file = join(dir, "figure.png");
    // A generator's request is passed whole: ["--generator", FILE, "--level", L].
    runRender([...(Array.isArray(figure) ? figure : ["--figure", String(figure), "--level", String(level)]), "-o", file]);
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
    // A redraw keeps only the figure it shows, so the core's memory stops
    // growing once the largest figure has been drawn.
    const heap = () => page.evaluate(() => morvela.state.core.HEAPU8.length);
    await page.evaluate(() => morvela.show(7, 7));
    const grown = await heap();
    for (let k = 0; k < 3; ++k)
        await page.evaluate(() => (morvela.show(7, 6), morvela.show(7, 7)));
    check(await heap() === grown, `redrawing the carpet grew the core's memory from ${grown} to ${await heap()} bytes`);
    // Zoom with the wheel, then back to the whole figure with Ctrl+0.
    const box = await (await page.$("#picture1")).boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel({deltaY: -240});
    check(Math.abs(await page.evaluate(() => morvela.state.zoom) - 1.25 * 1.25) < 1e-9,
          "two notches of the wheel zoom in by the window's step, 1.25 a notch");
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
    const slower = await page.evaluate(() => morvela.state.construction.perSecond);
    await page.keyboard.press("]");
    const faster = await page.evaluate(() => morvela.state.construction.perSecond);
    check([2, 2.5].some((r) => Math.abs(faster / slower - r) < 1e-9),
          `"]" steps up the window's 1-2-5 ladder of speeds (${slower} to ${faster} strokes a second)`);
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

// "Medidas": Ctrl+M and its button open the table of the figure shown, a
// real table with the desktop's headings, the level shown marked; it follows
// the level, writes numbers with the language's decimal sign, and Esc closes it.
async function measuresPanel() {
    const page = await open();
    await page.select("#idioma", "es");
    check(await page.$eval("#medir", (e) => e.disabled), "'Medidas' waits for a figure, as the desktop's action");
    await page.evaluate(() => morvela.choose(7));
    await page.evaluate(() => morvela.show(7, 5));
    await page.focus("#picture1");
    await page.keyboard.down("Control");
    await page.keyboard.press("m");
    await page.keyboard.up("Control");
    const shown = () => page.evaluate(() => {
        const table = document.getElementById("medidas-tabla");
        const cells = (row) => [...row.children].map((c) => c.textContent);
        return {open: document.getElementById("medidas").open,
                title: document.getElementById("medidas-titulo").textContent,
                headers: [...table.querySelectorAll("thead th[scope=col]")].map((th) => th.textContent),
                rows: [...table.tBodies[0].rows].map(cells),
                rowHeaders: table.querySelectorAll("tbody th[scope=row]").length,
                marked: [...table.tBodies[0].rows].findIndex((r) => r.getAttribute("aria-current") === "true"),
                dimension: cells(table.tFoot.rows[0]),
                note: document.getElementById("medidas-nota").textContent,
                focused: document.getElementById("medidas").contains(document.activeElement)};
    });
    let s = await shown();
    check(s.open && s.focused, "Ctrl+M opens 'Medidas' and moves the focus into it");
    check(s.title === "Medidas: Alfombra de Sierpinski", `the panel's title: ${s.title}`);
    check(s.headers.join("|") === "Nivel|Piezas|Pieza (exacta)|Pieza (cm)|Total (exacta)|Total (cm)|Área (exacta)|Área (cm²)",
          `the desktop's column headings: ${s.headers}`);
    check(s.rows.length === 8 && s.rowHeaders === 8 && s.rows[7][0] === "∞", "levels 1 to 7 and the limit, each row headed by its level");
    check(s.marked === 4, `the level shown, 5, is marked: row ${s.marked + 1}`);
    check(s.rows[0][3] === "3,5278" && s.rows[6][1] === "2.097.152", `Spanish numbers: ${s.rows[0][3]}, ${s.rows[6][1]}`);
    check(s.dimension.join("|") === "Dimensión|log 8 / log 3|1,8928", `the similarity dimension: ${s.dimension}`);
    check(s.note.includes("Dimensión de semejanza: log 8 / log 3 ≈ 1,8928"), "the note gives the dimension and its formula");

    // Every figure's rows carry the desktop's own measures, column by column:
    // the exact ones, which the page shows, among the file's twelve.
    const csvOf = (code) => runRender(["--measures", String(code), "--csv"]).toString().trim().split("\n")
        .slice(1).map((line) => line.match(/("[^"]*"|[^,]*)(,|$)/g).map((c) => c.replace(/,$/, "").replace(/^"|"$/g, "")));
    const kCmPerTwip = 2.54 / 1440;
    for (let code = 0; code < kFigures.length; ++code) {
        const rows = await page.evaluate((c) => morvela.measures(c), code);
        const csv = csvOf(code);
        let wrong = rows.length === csv.length ? "" : `${rows.length} rows against ${csv.length}`;
        rows.forEach((row, k) => {
            const d = csv[k];
            const near = (cell, twips, power) => (cell === null ? twips === "" : Array.isArray(cell)
                ? Math.abs(cell[0] - Number(twips) * kCmPerTwip ** power) <= 1e-4 * Math.max(1, cell[0]) : twips === "inf");
            const same = [row[1] === "∞" ? d[1] === "inf" : row[1][0] === Number(d[1]), row[2] === d[3].replaceAll("l", "ℓ"),
                          near(row[3], d[4], 1), row[4] === d[6].replaceAll("l", "ℓ"), near(row[5], d[7], 1),
                          row[6] === d[9].replaceAll("l", "ℓ"), near(row[7], d[10], 2)];
            if (!wrong && same.includes(false))
                wrong = `row ${k + 1}: ${JSON.stringify(row)} against ${d}`;
        });
        check(!wrong, `${kFigures[code]}: the page's measures are the desktop's: ${wrong}`);
    }

    // It follows the level, and speaks the language chosen.
    await page.click("#aumentar");
    s = await shown();
    check(s.marked === 5, "'+' marks the next level's row");
    for (const [code, piece, dimension] of [["en", "3.5278", "1.8928"], ["gl", "3,5278", "1,8928"], ["eu", "3,5278", "1,8928"]]) {
        await page.select("#idioma", code);
        s = await shown();
        const heading = await page.evaluate((c) => self.MORVELA_WORDS[c]["MeasureTableModel\u0004Pieza (cm)"], code);
        check(s.headers[3] === heading && s.rows[0][3] === piece && s.dimension[2] === dimension,
              `${code}: ${s.headers[3]}, ${s.rows[0][3]}, ${s.dimension[2]}`);
    }
    await page.keyboard.press("Escape");
    check(!(await page.$eval("#medidas", (e) => e.open)), "Esc closes 'Medidas'");
    check(await page.evaluate(() => document.activeElement.id) === "picture1", "the focus goes back where it was");
    await page.click("#medir");
    check(await page.$eval("#medidas", (e) => e.open), "the button opens 'Medidas'");
    await page.click("#medidas-cerrar");
    check(!(await page.$eval("#medidas", (e) => e.open)), "its own button closes it");
    await page.close();
}

// Medidas for the class: the columns as drawn behind a switch with why they
// differ, and F5's table of powers and fractions, the window's own texts, with
// its chart, large enough for the back row.
async function measuresForClass() {
    const page = await open("", {width: 1920, height: 1080});
    await page.select("#idioma", "es");
    await page.evaluate(() => morvela.show(0, 7));
    await page.click("#medir");
    const headers = () => page.$$eval("#medidas-tabla thead th", (ths) => ths.map((th) => th.textContent));
    check(!(await page.$eval("#medidas-dibujo", (e) => e.checked)) && (await headers()).length === 8 &&
          await page.$eval("#medidas-porque", (e) => e.hidden), "the columns as drawn wait behind their switch");
    await page.click("#medidas-dibujo");
    const h = await headers();
    const why = await page.$eval("#medidas-porque", (e) => (e.hidden ? "" : e.textContent));
    check(h.length === 12 && h[2] === "dibujadas", `the switch adds the columns as drawn: ${h}`);
    check(why.includes("twips enteros") && why.includes("5103 twips"), `with why they differ, the snowflake's shrinking: ${why}`);
    // The drawn pieces and area equal to the desktop's file.
    const csv = runRender(["--measures", "0", "--csv"]).toString().trim().split("\n").slice(1).map((l) => l.split(","));
    const rows = await page.evaluate(() => morvela.measures(0, true));
    const wrong = rows.slice(0, -1).findIndex((r, k) => r[2][0] !== Number(csv[k][2]) ||
        Math.abs(r[11][0] - Number(csv[k][11]) * (2.54 / 1440) ** 2) > 1e-3);
    check(wrong < 0, `the drawn columns are the desktop's: row ${wrong + 1}`);
    await page.select("#idioma", "en");
    check((await page.$eval("#medidas-porque", (e) => e.textContent)).includes("whole twips"), "the sentence in English");
    await page.select("#idioma", "es");

    await page.keyboard.press("F5");
    const form = () => page.evaluate(() => {
        const table = document.getElementById("clase-tabla");
        const cells = (row) => [...row.children].map((c) => c.textContent);
        const cell = table.tBodies[0].rows[0].cells[1];
        return {shown: !document.getElementById("medidas-clase").hidden,
                title: document.getElementById("clase-titulo").textContent,
                headers: cells(table.tHead.rows[0]), rows: [...table.tBodies[0].rows].map(cells),
                marked: [...table.tBodies[0].rows].findIndex((r) => r.getAttribute("aria-current") === "true"),
                textShare: parseFloat(getComputedStyle(cell).fontSize) * 0.73 / innerHeight,
                chart: measures.chart};
    });
    let f = await form();
    check(f.shown && f.title === "Medidas: Cristal de nieve", `F5 projects Medidas: ${f.title}`);
    check(f.headers.join("|") === "Nivel|Piezas|Pieza|Total|Área", `the class's headers: ${f.headers}`);
    check(f.rows.length === 8 && f.marked === 6 &&
          f.rows[6].join("|") === "7|3·4⁶ = 12288|ℓ/3⁶ = ℓ/729|3·(4/3)⁶·ℓ|(8/5 − 3/5·(4/9)⁶)·A₁" &&
          f.rows[7].join("|") === "∞|∞|0|∞|8/5·A₁", `the window's powers and fractions: ${JSON.stringify(f.rows.slice(6))}`);
    for (const [width, height] of [[1920, 1080], [3840, 2160]]) {
        await page.setViewport({width, height});
        const share = (await form()).textShare;
        check(share >= 0.025, `at ${width}x${height} the digits stand ${(100 * share).toFixed(1)}% of the screen's height`);
    }
    await page.setViewport({width: 1920, height: 1080});
    // The area levels off and the total does not.
    const [total, area] = [f.chart.total.values, f.chart.area.values];
    const last = (v) => v[v.length - 1] / v[v.length - 2];
    check(total.length === 7 && last(total) > 1.3 && last(area) < 1.01, `the chart's total grows and its area levels off: ${last(total)}, ${last(area)}`);
    const colours = await page.evaluate(() => {
        const c = document.getElementById("clase-grafica");
        const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        let blue = 0, orange = 0;
        for (let k = 0; k < d.length; k += 4) {
            blue += d[k] === 0 && d[k + 1] === 60 && d[k + 2] === 160;
            orange += d[k] === 170 && d[k + 1] === 60 && d[k + 2] === 0;
        }
        return [blue, orange];
    });
    check(colours[0] > 500 && colours[1] > 500, `the chart draws both lines: ${colours}`);
    if (process.env.MORVELA_SHOTS)
        await page.screenshot({path: join(process.env.MORVELA_SHOTS, "measures-class.png")});
    // The carpet: its rows around the level shown, and an area without a limit's line that grows.
    await page.keyboard.press("Escape");
    check(!(await form()).shown && await page.$eval("#medidas", (e) => e.open), "Esc goes back to Medidas");
    await page.evaluate(() => morvela.show(7, 3));
    await page.click("#medidas-proyectar");
    f = await form();
    check(f.rows[f.marked]?.join("|") === "3|8³ = 512|ℓ/3³ = ℓ/27|4·ℓ + 4/5·((8/3)³ − 1)·ℓ|(8/9)³·ℓ²",
          `the carpet's third level: ${f.rows[f.marked]}`);
    await page.keyboard.press("F5");
    check(!(await form()).shown, "F5 again goes back");
    await page.close();
}

// What a click on a download button hands the browser: the file's name and bytes.
function downloaded(page, button) {
    return page.evaluate(async (button) => {
        const saved = new Promise((resolve) => {
            HTMLAnchorElement.prototype.click = function () { resolve([this.download, this.href]); };
        });
        document.getElementById(button).click();
        const [name, href] = await saved;
        const bytes = new Uint8Array(await (await fetch(href)).arrayBuffer());
        let binary = "";
        for (let k = 0; k < bytes.length; k += 0x8000)
            binary += String.fromCharCode(...bytes.subarray(k, k + 0x8000));
        return {name, base64: btoa(binary)};
    }, button);
}

// "Descargar SVG" saves the desktop's very file, with the desktop's name.
async function svgDownload() {
    const page = await open();
    await page.select("#idioma", "es");
    const dir = mkdtempSync(join(tmpdir(), "morvela-"));
    console.log("figure       level  SVG bytes, the same as the desktop's");
    for (let code = 0; code < kFigures.length; ++code) {
        const maximum = await page.evaluate((c) => morvela.state.core._mvMaximum(c), code);
        for (const level of [1, 3, maximum]) {
            await page.evaluate((c, l) => morvela.show(c, l), code, level);
            const ours = await downloaded(page, "svg");
            const file = join(dir, ours.name);
            runRender(["--figure", String(code), "--level", String(level), "--lang", "es", "-o", file]);
            const theirs = readFileSync(file);
            check(Buffer.from(ours.base64, "base64").equals(theirs), `${kFigures[code]} level ${level}: the SVG differs from the desktop's`);
            console.log(`${kFigures[code].padEnd(12)} ${String(level).padStart(5)}  ${theirs.length}`);
        }
    }
    // With the level before compared, as the desktop's --previous.
    await page.click("#anterior");
    await page.evaluate(() => morvela.show(0, 3));
    const compared = await downloaded(page, "svg");
    runRender(["--figure", "0", "--level", "3", "--previous", "--lang", "es", "-o", join(dir, "anterior.svg")]);
    check(Buffer.from(compared.base64, "base64").equals(readFileSync(join(dir, "anterior.svg"))),
          "the SVG with the level before compared is the desktop's");
    await page.click("#anterior");
    // The desktop's file names: its words, accents and marks dropped.
    const names = [["es", 3, 10, "curva-dragon-nivel-10"], ["ca", 3, 10, "corba-del-drac-nivell-10"],
                   ["gl", 3, 10, "curva-do-dragon-nivel-10"], ["eu", 3, 10, "dragoiaren-kurba-10-maila"],
                   ["en", 3, 10, "dragon-curve-level-10"], ["eu", 0, 2, "elurmaluta-2-maila"], ["es", 6, 3, "arbol-nivel-3"]];
    for (const [language, code, level, stem] of names) {
        await page.select("#idioma", language);
        await page.evaluate((c, l) => morvela.show(c, l), code, level);
        const svg = await downloaded(page, "svg");
        const png = await downloaded(page, "png");
        check(svg.name === `${stem}.svg` && png.name === `${stem}.png`, `${language}: ${svg.name}, ${png.name} against ${stem}`);
    }
    await page.close();
}

// "Haz tu fractal": every preset drawn as the desktop draws it, an edit and
// its undo, a broken file refused in the desktop's own line with nothing
// changed, and the file downloaded as the desktop saves it.
// The snowflake's spike dragged two lattice rows up in the editor by the
// mouse; the editor's box, for more clicks on it.
async function raiseSpike(page, scene) {
    const box = await (await page.$("#g-editor")).boundingBox();
    const [tipX, tipY] = scene.points[2];
    const rise = (scene.points[1][0] - scene.points[0][0]) * Math.sqrt(3) / 2;  // a lattice row, in pixels
    await page.mouse.move(box.x + tipX, box.y + tipY);
    await page.mouse.down();
    await page.mouse.move(box.x + tipX, box.y + tipY - 2 * rise, {steps: 4});
    await page.mouse.up();
    return box;
}

async function generatorView() {
    const examples = new URL("../../examples/generators/", import.meta.url).pathname;
    const fixtures = new URL("../../tests/fixtures/", import.meta.url).pathname;
    const page = await open("?scale=1");
    await page.select("#idioma", "es");
    await page.evaluate(() => morvela.enterGenerator());
    const scene = () => page.evaluate(() => JSON.parse(morvela.state.core.UTF8ToString(morvela.state.core._mvgScene())));
    const presets = await page.evaluate(() => JSON.parse(morvela.state.core.UTF8ToString(morvela.state.core._mvgPresets())));
    check(presets.length === readdirSync(examples).filter((f) => f.endsWith(".json")).length && presets[0][0] === "copo.json",
          `the page offers every example, the snowflake first: ${presets.map((p) => p[0])}`);
    console.log("generator              level  pixels that differ from trevanos-render --generator");
    for (let k = 0; k < presets.length; ++k) {
        await page.select("#g-ejemplos", String(k));
        const highest = await page.evaluate(() => morvela.state.core._mvgHighest());
        for (const level of [1, 3, highest]) {
            await page.evaluate((l) => morvela.showGenerator(l), level);
            const ours = await canvasPixels(page, "picture1");
            const theirs = await desktopPixels(page, ["--generator", join(examples, presets[k][0]), "--level", String(level)]);
            const wrong = differing(ours, theirs.data);
            check(ours.length === theirs.data.length && wrong === 0, `${presets[k][0]} level ${level}: ${wrong} pixels differ`);
            console.log(`${presets[k][0].padEnd(22)} ${String(level).padStart(5)}  ${wrong}`);
        }
    }
    const top = await page.evaluate(() => morvela.state.core._mvgHighest());
    const shownLevel = await page.$eval("#tnivel", (e) => e.textContent);
    check(shownLevel === `Nivel ${top} de ${top}`, `the level shows as the window's: ${shownLevel}`);
    check(await page.$eval("#aumentar", (e) => e.disabled), "'+' stops at the highest level");

    // A click adds a point, a drag moves one; Ctrl+Z takes each back.
    await page.select("#g-ejemplos", "0");
    await page.evaluate(() => morvela.showGenerator(4));  // a level every step below keeps
    const before = await scene();
    const figureBefore = await canvasPixels(page, "picture1");
    const numbersBefore = await page.$eval("#g-numeros", (e) => e.textContent);
    check(numbersBefore === "Dimensión de semejanza: 4·(1/3)ᴰ = 1, D = log 4 / log 3 ≈ 1,2619.",
          `the snowflake's dimension as the window writes it: ${numbersBefore}`);
    const box = await raiseSpike(page, before);
    const dragged = await scene();
    check(JSON.stringify(dragged.points) !== JSON.stringify(before.points) && dragged.canUndo,
          "a drag moves the tip two rows up");
    check(await page.$eval("#g-numeros", (e) => e.textContent) !== numbersBefore, "the dimension follows the drag");
    const [endX, endY] = dragged.points[4];
    await page.mouse.click(box.x + endX - 20, box.y + endY + 60);
    check((await scene()).points.length === before.points.length + 1, "a click adds a point");
    await page.mouse.click(box.x + (await scene()).points[4][0], box.y + (await scene()).points[4][1], {button: "right"});
    check((await scene()).points.length === before.points.length, "a right click takes it away");
    for (let k = 0; k < 3; ++k) {
        await page.keyboard.down("Control");
        await page.keyboard.press("z");
        await page.keyboard.up("Control");
    }
    const undone = await scene();
    check(JSON.stringify(undone.points) === JSON.stringify(before.points), `Ctrl+Z undoes every change: ${JSON.stringify(undone.points)} against ${JSON.stringify(before.points)}`);
    check(differing(await canvasPixels(page, "picture1"), figureBefore) === 0, "the figure is the snowflake again");

    // A broken file: the desktop's one line, and the generator as it was.
    const dir = mkdtempSync(join(tmpdir(), "morvela-"));
    const broken = join(dir, "roto.json");
    writeFileSync(broken, '{"formato": "trevanos-generador", "version": 1, "iniciador": "segmento", ' +
                          '"puntos": [[0.5, "x"]], "marcas": ["sustituir", "sustituir"]}');
    const refused = spawnSync(render, ["--generator", broken, "--level", "1", "-o", join(dir, "x.png")],
                              {env: {...process.env, QT_QPA_PLATFORM: "offscreen", LANGUAGE: "es"}});
    const line = refused.stderr.toString().trim().replace(/^trevanos-render: /, "");
    check(refused.status !== 0 && line.length > 0, `trevanos-render refuses the broken file: ${line}`);
    await (await page.$("#g-archivo")).uploadFile(broken);
    await page.waitForFunction(() => document.getElementById("g-estado").textContent !== "");
    const said = await page.$eval("#g-estado", (e) => e.textContent);
    check(said === line, `the page says "${said}", the desktop "${line}"`);
    check(JSON.stringify(await scene()) === JSON.stringify(undone), "a broken file changes nothing");

    // The download is the file the desktop saves under the name it suggests.
    await page.select("#g-ejemplos", String(presets.findIndex((p) => p[0] === "cesaro.json")));
    const saved = await downloaded(page, "g-guardar");
    check(saved.name === "curva-de-cesaro-85.json", `the file is called ${saved.name}`);
    check(Buffer.from(saved.base64, "base64").equals(readFileSync(join(fixtures, "curva-de-cesaro-85.json"))),
          "the downloaded generator is the desktop's file");
    // A name of no letter a..z keeps its own letters in the file's name, as on the desktop.
    const hebrew = join(dir, "hebreo.json");
    writeFileSync(hebrew, '{"formato": "trevanos-generador", "version": 1, "nombre": "שלום עולם", ' +
                          '"iniciador": "segmento", "puntos": [[0.5, 0.5]], "marcas": ["sustituir", "sustituir"]}');
    await (await page.$("#g-archivo")).uploadFile(hebrew);
    // The file is read apart from the upload: the status line is empty before and after.
    await page.waitForFunction(() => morvela.generator.scene?.name === "שלום עולם");
    const named = await downloaded(page, "g-guardar");
    check(named.name === "שלום-עולם.json", `the Hebrew-named file is called ${named.name}`);
    const nombre = JSON.parse(Buffer.from(named.base64, "base64").toString()).nombre;
    check(nombre === "שלום עולם", `the file names the generator after itself: ${nombre}`);
    await page.close();
}

// Two fingers spread apart zoom in about their midpoint: what was under the
// fingers stays under them, also when they move as they spread.
async function pinch() {
    const page = await open();
    await page.evaluate(() => morvela.show(3, 10));
    const box = await (await page.$("#picture1")).boundingBox();
    const cdp = await page.target().createCDPSession();
    const twipUnder = ([x, y]) => page.evaluate((x, y) => {
        const s = morvela.state;
        const r = document.getElementById("picture1").getBoundingClientRect();
        const scale = s.fit * s.zoom;
        return [s.ox + (x - r.left) * s.width / r.width * 15 / scale, s.oy + (y - r.top) * s.height / r.height * 15 / scale];
    }, x, y);
    // From (x, y), fingers 40 px apart, to the midpoint moved by (dx, dy), 120 px apart.
    for (const [what, x, y, dx, dy] of [["spread", 0.3, 0.4, 0, 0], ["spread while moving", 0.6, 0.5, -30, 20]]) {
        await page.evaluate(() => document.getElementById("entera").click());
        const start = [box.x + box.width * x, box.y + box.height * y];
        const before = await twipUnder(start);
        const fingers = (t) => {
            const half = 20 + 40 * t;
            const [mx, my] = [start[0] + dx * t, start[1] + dy * t];
            return [{x: mx - half, y: my, id: 0}, {x: mx + half, y: my, id: 1}];
        };
        await cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: fingers(0)});
        for (let step = 1; step <= 8; ++step)
            await cdp.send("Input.dispatchTouchEvent", {type: "touchMove", touchPoints: fingers(step / 8)});
        await cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
        const zoom = await page.evaluate(() => morvela.state.zoom);
        const after = await twipUnder([start[0] + dx, start[1] + dy]);
        const pixel = 15 / (await page.evaluate(() => morvela.state.fit * morvela.state.zoom));
        check(Math.abs(zoom - 3) < 0.01, `${what}: the zoom follows the fingers' spread, 3×: ${zoom}`);
        check(Math.hypot(after[0] - before[0], after[1] - before[1]) <= pixel,
              `${what}: the twip under the fingers ${before.map(Math.round)} moved to ${after.map(Math.round)}`);
    }
    await page.close();
}

// Full screen: the button and F11 enter the projector-like view, where the
// figure fills the screen without the explanation box; Esc leaves it.
async function fullScreen() {
    const page = await open();
    await page.evaluate(() => morvela.choose(4));
    const canvasSize = () => page.$eval("#picture1", (c) => [c.getBoundingClientRect().width, c.getBoundingClientRect().height]);
    const windowed = await canvasSize();
    for (const enter of [() => page.click("#completa"), () => page.keyboard.press("F11")]) {
        await enter();
        await page.waitForFunction(() => document.fullscreenElement?.id === "ventana");
        await page.waitForFunction((w) => document.getElementById("picture1").getBoundingClientRect().height > w, {}, windowed[1]);
        const place = await page.$eval("#lienzo", (e) => [e.getBoundingClientRect().width, e.getBoundingClientRect().height]);
        const full = await canvasSize();
        check(!(await page.$eval("#caja-zona", (e) => e.offsetHeight)), "full screen leaves the explanation box out");
        check(Math.abs(full[0] - place[0]) <= 1 || Math.abs(full[1] - place[1]) <= 1,
              `the figure fills the full screen's place: ${full} in ${place}`);
        await page.focus("#picture1");
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => document.fullscreenElement === null);
        await page.waitForFunction((w) => document.getElementById("picture1").getBoundingClientRect().height === w, {}, windowed[1]);
    }
    await page.close();
}

// "Proyectar": F5 puts what is shown alone on the whole screen, with the
// desktop projector's caption, numbers, pens, backgrounds and keys; Esc goes
// back to the window as it was. "Haz tu fractal" projects and builds its figure too.
async function projectorView() {
    const shots = process.env.MORVELA_SHOTS;  // a folder for pictures of it to look at
    const page = await open();
    await page.select("#idioma", "es");
    const look = () => page.evaluate(() => {
        const c = document.getElementById("proyeccion");
        const corner = Array.from(c.getContext("2d").getImageData(0, 0, 1, 1).data.slice(0, 3));
        const visible = (id) => !document.getElementById(id).hidden;
        return {open: morvela.projector.open, full: document.fullscreenElement?.id ?? null, corner,
                size: [c.width, c.height], screen: [innerWidth, innerHeight],
                caption: document.getElementById("p-leyenda").textContent,
                numbers: document.getElementById("p-numeros").textContent,
                keys: visible("p-teclas") ? document.getElementById("p-teclas").textContent : "",
                level: document.getElementById("tnivel").textContent.trim()};
    });
    const press = async (key, modifier) => {
        if (modifier)
            await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        if (modifier)
            await page.keyboard.up(modifier);
    };
    // Before any figure, the list of keys stands in for it.
    await page.focus("#picture1");
    await press("F5");
    await page.waitForFunction(() => document.fullscreenElement?.id === "proyector");
    let s = await look();
    check(s.caption === "" && s.keys.includes("1 a 8"), `an empty projector lists its keys: ${s.keys}`);
    await press("3");  // the third figure down the window's column: the anti-snowflake
    s = await look();
    check(s.caption === "Anticristal · nivel 1" && s.keys === "", `the key 3 chooses the anti-snowflake: ${s.caption}`);
    await press("Escape");
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.evaluate(() => morvela.show(3, 3));
    await page.click("#proyectar");
    await page.waitForFunction(() => document.fullscreenElement?.id === "proyector");
    s = await look();
    check(s.open && s.size[0] === s.screen[0] && s.size[1] === s.screen[1], `the projector fills the screen: ${s.size}`);
    check(s.caption === "Curva dragón · nivel 3", `the caption: ${s.caption}`);
    await press("n");
    s = await look();
    check(s.numbers === "8 segmentos · una pieza: ×0,5\ntodas: ×2 (respecto al nivel 1) · dimensión 2",
          `N adds the desktop's numbers, in two lines: ${s.numbers}`);
    // The default look as the core gives it: the figure dark on a soft white,
    // the words a 40th of the screen in capitals, and the figure above them.
    const room = await page.evaluate(() => {
        const c = document.getElementById("proyeccion");
        const ratio = c.height / c.getBoundingClientRect().height;
        const pixels = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        const back = Array.from(pixels.slice(0, 3)).join(",");
        let lowest = -1;
        const dark = {};
        for (let y = 0; y < c.height; ++y)
            for (let x = 0; x < c.width; ++x) {
                const k = 4 * (y * c.width + x);
                const colour = `${pixels[k]},${pixels[k + 1]},${pixels[k + 2]}`;
                if (colour !== back) {
                    lowest = y;
                    dark[colour] = (dark[colour] ?? 0) + 1;
                }
            }
        const pen = Object.entries(dark).sort((a, b) => b[1] - a[1])[0][0];
        const foot = document.getElementById("p-pie").getBoundingClientRect();
        const letters = parseFloat(getComputedStyle(document.getElementById("p-numeros")).fontSize) * ratio;
        return {back, pen, lowest, footTop: (foot.top - c.getBoundingClientRect().top) * ratio, letters, lines: c.height,
                core: morvela.state.core._mvpTextPixels(c.height)};
    });
    check(room.back === "250,248,242" && room.pen === "22,50,110", `the classroom's look: ${room.back} and ${room.pen}`);
    check(room.lowest < room.footTop, `the figure ends at row ${room.lowest}, above the words at ${room.footTop}`);
    check(Math.abs(room.letters - room.core) < 0.5 && room.letters * 0.69 >= room.lines / 40,
          `the numbers' letters are the core's ${room.core} pixels: ${room.letters}`);
    // Ctrl+S: what the screen shows, caption included, under the picture's name.
    const saved = page.evaluate(() => new Promise((resolve) => {
        HTMLAnchorElement.prototype.click = async function () {
            const bitmap = await createImageBitmap(await (await fetch(this.href)).blob());
            resolve([this.download, bitmap.width, bitmap.height]);
        };
    }));
    await press("s", "Control");
    const [savedName, ...savedSize] = await saved;
    check(savedName === "curva-dragon-nivel-3.png" && savedSize.join("x") === s.size.join("x"),
          `Ctrl+S saves the screen: ${savedName}, ${savedSize.join("x")}`);
    // T and F: the pens and the backgrounds, round and back.
    const backgrounds = [];
    const figure = await canvasPixels(page, "proyeccion");
    for (let k = 0; k < 4; ++k) {
        await press("f");
        backgrounds.push((await look()).corner.join(","));
    }
    check(backgrounds.join(" ") === "224,224,224 255,255,255 0,0,0 250,248,242",
          `F steps through grey, white, black and back to the soft white: ${backgrounds}`);
    await press("t");
    check(differing(await canvasPixels(page, "proyeccion"), figure) > 0, "T draws with a thicker pen");
    await press("t");
    await press("t");
    check(differing(await canvasPixels(page, "proyeccion"), figure) === 0, "T comes back to the medium pen");
    // The level and the zoom; a new level is seen whole.
    await press("+");
    s = await look();
    check(s.caption === "Curva dragón · nivel 4" && s.numbers.startsWith("16 segmentos"), `'+' raises the level: ${s.caption}`);
    await press("+", "Control");
    check(await page.evaluate(() => morvela.state.core._mvpZoom()) === 1.25, "Ctrl++ zooms in by a notch");
    await press("-");
    check(await page.evaluate(() => morvela.state.core._mvpZoom()) === 1, "'-' shows the level before whole");
    await press("F1");
    check((await look()).keys.includes("F1: estas teclas"), "F1 lists the keys");
    await press("Escape");
    s = await look();
    check(s.open && s.keys === "", "Esc closes the list of keys and leaves the projector open");
    await page.select("#idioma", "en");
    s = await look();
    check(s.caption === "Dragon curve · level 3" && s.numbers === "8 segments · one piece: ×0.5\nall: ×2 (compared with level 1) · dimension 2",
          `in English: ${s.caption} | ${s.numbers}`);
    if (shots)
        await page.screenshot({path: join(shots, "projector.png")});
    await press("Escape");
    await page.waitForFunction(() => document.fullscreenElement === null);
    s = await look();
    check(!s.open && s.level === "3", `Esc goes back to the window at the level the projector left: ${s.level}`);

    // A pupil's generator: its name and its own numbers, no figures to choose.
    await page.select("#idioma", "es");
    await page.evaluate(() => morvela.enterGenerator());
    await page.select("#g-ejemplos", "0");
    await page.evaluate(() => morvela.showGenerator(4));
    await page.focus("#picture1");
    const built = await canvasPixels(page, "picture1");
    await page.click("#construir");
    check(await page.evaluate(() => morvela.state.construction?.strokes > 0), "the generator's construction starts");
    await page.click("#terminar");
    check(differing(await canvasPixels(page, "picture1"), built) === 0, "the generator's finished construction is its figure");
    await press("F5");
    await page.waitForFunction(() => document.fullscreenElement?.id === "proyector");
    await press("n");
    s = await look();
    check(s.caption === "Cristal de nieve · nivel 4", `the generator's caption: ${s.caption}`);
    check(s.numbers === "segmentos: 192 · cada uno: ×0,03704\ntodos: ×2,37 (respecto al nivel 1) · dimensión 1,262",
          `the generator's numbers: ${s.numbers}`);
    await press("F1");
    check(!(await look()).keys.includes("1 a 8"), "a generator's list of keys leaves the figures out");
    await press("F1");
    await press("2");
    check((await look()).caption === "Cristal de nieve · nivel 4", "a digit chooses no figure over a generator");
    // P shows the level before faint under the generator, as under a figure; P again takes it away.
    const alone = await canvasPixels(page, "proyeccion");
    await press("p");
    check(differing(await canvasPixels(page, "proyeccion"), alone) > 0 &&
          await page.evaluate(() => morvela.state.core._mvgShowsPrevious() === 1), "P shows the generator's level before");
    await press("p");
    check(differing(await canvasPixels(page, "proyeccion"), alone) === 0, "P again shows the generator alone");
    // Pixels of the projector's pen, the figure's deep blue, counted in the page.
    const penPixels = () => page.evaluate(() => {
        const c = document.getElementById("proyeccion");
        const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        let n = 0;
        for (let k = 0; k < d.length; k += 4)
            n += d[k] === 22 && d[k + 1] === 50 && d[k + 2] === 110 ? 1 : 0;
        return n;
    });
    const whole = await penPixels();
    await press(" ");
    await page.evaluate(async () => {
        while (morvela.state.construction?.shown < 5)
            await new Promise((r) => requestAnimationFrame(r));
    });
    await press(" ");
    const shownSoFar = await page.evaluate(() => morvela.state.construction.shown);
    const partial = await penPixels();
    check(shownSoFar < 192 && partial > 0 && partial < whole,
          `Space builds the generator on the projector: paused at stroke ${shownSoFar} of 192, ${partial} of ${whole} pen pixels`);
    if (shots)
        await page.screenshot({path: join(shots, "projector-generator.png")});
    await press("F5");
    await page.waitForFunction(() => document.fullscreenElement === null);
    check(await page.evaluate(() => morvela.state.construction === null && morvela.generator.shown),
          "F5 goes back to 'Haz tu fractal', the construction ended");
    // The pupil's name, typed in "Nombre", is the projector's caption.
    await page.click("#g-nombre", {clickCount: 3});
    await page.keyboard.type("Copo de Ana-2");
    await page.focus("#picture1");
    await press("F5");
    await page.waitForFunction(() => document.fullscreenElement?.id === "proyector");
    check((await look()).caption === "Copo de Ana-2 · nivel 4",
          `the pupil's name, its "-" a letter, in the caption: ${(await look()).caption}`);
    await press("Escape");
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.close();
}

// The lab: a figure and a preset counted by the core at the level shown,
// their slopes those trevanos-render --boxcount prints, the sentence under
// the chart the window's, following the level and the language.
async function labPanel() {
    const page = await open();
    const shots = process.env.MORVELA_SHOTS;
    await page.select("#idioma", "es");
    const rendered = (args) => Number(/\ndimension (\S+)\n/.exec(runRender(args).toString())[1]);
    const counted = async () => {
        await page.waitForFunction(() => document.getElementById("laboratorio").getAttribute("aria-busy") === "false",
                                   {timeout: 120000});
        return page.evaluate(() => ({value: morvela.lab.shown.value, level: morvela.lab.shown.level,
                                     points: morvela.lab.shown.points.length,
                                     slope: document.getElementById("lab-pendiente").textContent,
                                     note: document.getElementById("lab-nota").textContent}));
    };
    check(await page.$eval("#dimension", (e) => e.disabled), "the lab waits for a figure");
    await page.evaluate(() => morvela.show(7, 5));
    const start = Date.now();
    await page.click("#dimension");
    let lab = await counted();
    console.log(`the lab's count of the carpet at level 5 on its 4096-pixel mask: ${Date.now() - start} ms`);
    const carpet = rendered(["--boxcount", "alfombra", "--level", "5"]);
    check(lab.level === 5 && Math.abs(lab.value - carpet) < 5e-4, `the carpet's slope at level 5: ${lab.value}, the desktop's ${carpet}`);
    check(lab.points === 13, `a point for each box size, 1 to 4096 pixels: ${lab.points}`);
    const comma = (v, n) => v.toFixed(n).replace(".", ",");
    check(lab.slope.startsWith(`Pendiente de la recta: ${comma(lab.value, 2)}, con cajas de `) &&
          lab.slope.endsWith("Dimensión de semejanza: log 8 / log 3 ≈ 1,8928."), `the carpet's sentence: ${lab.slope}`);
    // The boxes on the figure: the table is the desktop's count, and the
    // shaded boxes on the canvas's pixels are as many as the sentence says.
    const table = runRender(["--boxcount", "alfombra", "--level", "5"]).toString().split("\n")
        .filter((l) => /^\d+ \d+$/.test(l)).map((l) => l.split(" ").map(Number)).sort((a, b) => b[0] - a[0]);
    const boxes = (id = "lab-cajas") => page.evaluate((id) => {
        const c = document.getElementById(id);
        const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        const across = morvela.lab.shown.side / morvela.lab.size;
        const box = c.width / across;
        let shaded = 0;
        for (let i = 0; i < across; ++i)
            for (let j = 0; j < across; ++j) {
                let found = false;
                for (let x = Math.ceil(i * box) + 1; x < Math.floor((i + 1) * box) - 1 && !found; ++x)
                    for (let y = Math.ceil(j * box) + 1; y < Math.floor((j + 1) * box) - 1 && !found; ++y) {
                        const k = 4 * (y * c.width + x);
                        found = d[k] >= 150 && d[k + 2] <= 105 && d[k + 1] >= 100;
                    }
                shaded += found;
            }
        return {size: morvela.lab.size, shaded, rows: morvela.lab.boxes.rows.map((r) => [r[0], r[1]]),
                sentence: document.getElementById("lab-cajas-texto").textContent,
                step: document.getElementById("lab-paso").textContent,
                marked: document.querySelector("#lab-tabla tr.actual")?.dataset.size};
    }, id);
    let b = await boxes();
    check(JSON.stringify(b.rows) === JSON.stringify(table), `the table of sizes and counts is the desktop's: ${JSON.stringify(b.rows)}`);
    check(b.size === 1024 && b.shaded === 16 && b.sentence === "Cajas de 1024 píxeles de lado: 16 de 16 tocan la figura.",
          `four boxes across at first, all shaded: ${b.sentence}, ${b.shaded} on the pixels`);
    await page.click("#lab-mas");
    b = await boxes();
    check(b.size === 512 && b.shaded === 60 && b.marked === "512" && b.sentence.includes(": 60 de 64 "),
          `"+" halves the boxes' side, as the window's: ${b.sentence}, ${b.shaded} shaded on the pixels, row ${b.marked}`);
    check(b.step.includes("3,75"), `the way without logarithms, 60 boxes for 16: ${b.step}`);
    await page.click("#lab-mas");
    b = await boxes();
    check(b.size === 256 && b.shaded === 236, `and again: ${b.shaded} of 236 shaded on the pixels`);
    if (shots)
        await page.screenshot({path: join(shots, "lab-figure.png")});
    await page.click("#lab-menos");
    check((await boxes()).size === 512, `"−" doubles it`);
    // F5 projects the boxes for the class: as many shaded, + and − as the
    // buttons, G the chart, the words large enough for the back row.
    await page.keyboard.press("F5");
    const form = () => page.evaluate(() => ({
        shown: !document.getElementById("lab-clase").hidden,
        chart: !document.getElementById("lab-clase-grafica").hidden,
        rows: document.querySelectorAll("#lab-clase-tabla tbody tr").length,
        marked: document.querySelector("#lab-clase-tabla tr.actual")?.dataset.size,
        share: parseFloat(getComputedStyle(document.getElementById("lab-clase-paso")).fontSize) * 0.73 / innerHeight}));
    let f = await form();
    const projected = await boxes("lab-clase-cajas");
    check(f.shown && projected.shaded === 60 && f.rows === 5 && f.marked === "512",
          `F5 projects the boxes: ${projected.shaded} shaded of 60, ${f.rows} rows about 512 px`);
    check(f.share >= 0.025, `the projected words stand ${(100 * f.share).toFixed(1)}% of the screen's height`);
    await page.keyboard.press("+");
    check((await boxes("lab-clase-cajas")).shaded === 236, "+ halves the projected boxes' side");
    await page.keyboard.press("g");
    check((await form()).chart, "G turns to the chart");
    if (shots)
        await page.screenshot({path: join(shots, "lab-class-chart.png")});
    await page.keyboard.press("g");
    if (shots)
        await page.screenshot({path: join(shots, "lab-class.png")});
    await page.keyboard.press("Escape");
    f = await form();
    check(!f.shown && await page.$eval("#laboratorio", (e) => e.open), "Esc goes back to the lab");
    await page.click("#aumentar");
    lab = await counted();
    check(lab.level === 6, `the lab follows the level: ${lab.level}`);
    await page.select("#idioma", "en");
    lab = await counted();
    check(lab.slope.startsWith("Slope of the line: "), `the sentence in English: ${lab.slope}`);
    await page.select("#idioma", "es");

    await page.evaluate(() => morvela.enterGenerator());
    await page.select("#g-ejemplos", "0");
    await page.evaluate(() => morvela.showGenerator(4));
    lab = await counted();
    const examples = new URL("../../examples/generators/", import.meta.url).pathname;
    const copo = rendered(["--generator", join(examples, "copo.json"), "--boxcount", "--level", "4"]);
    check(lab.level === 4 && Math.abs(lab.value - copo) < 5e-4, `the snowflake preset's slope at level 4: ${lab.value}, the desktop's ${copo}`);
    check(lab.slope.endsWith("Dimensión de semejanza: log 4 / log 3 ≈ 1,2619."), `the preset's sentence: ${lab.slope}`);
    if (shots)
        await page.screenshot({path: join(shots, "lab-generator.png")});
    await page.keyboard.press("Escape");
    check(!(await page.$eval("#laboratorio", (e) => e.open)), "Esc closes the lab");
    await page.close();
}

// "Colorear las copias" (Ctrl+K) and "Tira de niveles" (Ctrl+L): the panel's
// pixels equal to trevanos-render --copies and --strip, for every figure and
// a pupil's generator, and the switches as the desktop's menu has them.
async function levelsPanel() {
    const page = await open("?scale=1");
    const shots = process.env.MORVELA_SHOTS;
    await page.select("#idioma", "es");
    const panelOpen = () => page.$eval("#niveles", (e) => e.open);
    const pressed = () => page.evaluate(() => [morvela.levels.copies, morvela.levels.strip]);
    check(await page.$eval("#copias", (e) => e.disabled), "the copies wait for a figure");
    await page.keyboard.down("Control");
    await page.keyboard.press("k");
    await page.keyboard.up("Control");
    check(!(await panelOpen()), "Ctrl+K before a figure opens nothing");

    const compare = async (what, args) => {
        const ours = await canvasPixels(page, "niveles-lienzo");
        const theirs = await desktopPixels(page, args);
        const size = await page.$eval("#niveles-lienzo", (c) => [c.width, c.height]);
        const same = size[0] === theirs.width && size[1] === theirs.height;
        const wrong = same ? differing(ours, theirs.data) : -1;
        check(wrong === 0, `${what}: ${wrong} pixels differ (${size} against ${theirs.width}x${theirs.height})`);
        return wrong;
    };
    const press = async (key) => {
        await page.keyboard.down("Control");
        await page.keyboard.press(key);
        await page.keyboard.up("Control");
    };
    console.log("figure       level  copies  strip 1-4 coloured  (pixels that differ from trevanos-render)");
    for (let code = 0; code < kFigures.length; ++code) {
        const maximum = await page.evaluate((c) => morvela.state.core._mvMaximum(c), code);
        const level = Math.min(3, maximum);
        await page.evaluate((c, l) => morvela.show(c, l), code, level);
        await page.focus("#picture1");
        await press("k");
        check(await panelOpen(), `${kFigures[code]}: Ctrl+K opens the copies`);
        const copies = await compare(`${kFigures[code]} ${level} copies`,
                                     ["--figure", String(code), "--level", String(level), "--copies"]);
        await press("l");
        const top = Math.min(4, maximum);
        const strip = await compare(`${kFigures[code]} strip`,
                                    ["--figure", String(code), "--strip", `1-${top}`, "--copies"]);
        if (shots && code === 0)
            await page.screenshot({path: join(shots, "levels-strip.png")});
        console.log(`${kFigures[code].padEnd(12)} ${String(level).padStart(5)}  ${String(copies).padStart(6)}  ${String(strip).padStart(9)}`);
        await page.keyboard.press("Escape");
        check(!(await panelOpen()) && String(await pressed()) === "false,false", `${kFigures[code]}: Esc closes the panel, both switches off`);
    }

    // The strip alone keeps the figure's red, and follows the level's figure.
    await page.evaluate(() => morvela.show(0, 2));
    await page.click("#tira");
    check(String(await pressed()) === "false,true" && (await page.$eval("#niveles-titulo", (e) => e.textContent)) === "Tira de niveles",
          "the strip's button opens the strip, uncoloured, under its title");
    await compare("copo strip", ["--figure", "0", "--strip", "1-4"]);
    await page.evaluate(() => morvela.show(4, 2));
    await compare("hilbert strip after a change of figure", ["--figure", "4", "--strip", "1-4"]);
    await page.click("#tira");
    check(!(await panelOpen()), "the strip's button again closes the panel");

    const examples = new URL("../../examples/generators/", import.meta.url).pathname;
    await page.evaluate(() => morvela.enterGenerator());
    await page.select("#g-ejemplos", "0");
    await page.evaluate(() => morvela.showGenerator(3));
    await page.click("#copias");
    await compare("the snowflake preset's copies", ["--generator", join(examples, "copo.json"), "--level", "3", "--copies"]);
    await page.click("#tira");
    await compare("the snowflake preset's strip", ["--generator", join(examples, "copo.json"), "--strip", "1-4", "--copies"]);
    if (shots)
        await page.screenshot({path: join(shots, "levels-generator.png")});
    await page.close();
}

// C and L on the projector: the level's copies in their colours, the strip of
// levels 1 to 4 with "Nivel n" under each at the caption's size, both
// together coloured; each key again, and a new projector, give the figure back.
async function projectorLevels() {
    const shots = process.env.MORVELA_SHOTS;
    const page = await open();
    await page.select("#idioma", "es");
    const copyInks = ["0,114,178", "230,159,0", "0,158,115", "213,94,0", "204,121,167", "86,180,233", "0,0,0", "240,228,66"];
    // The screen's colours counted, outside the strip's label bands and inside each.
    const screen = () => page.evaluate(() => {
        const c = document.getElementById("proyeccion");
        const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
        const back = Array.from(d.slice(0, 3)).join(",");
        const labels = JSON.parse(morvela.state.core.UTF8ToString(morvela.state.core._mvpLevelLabels()));
        const inLabel = (x, y) => labels.findIndex(([l, t, w, h]) => x >= l && x < l + w && y >= t && y < t + h);
        const colours = {};
        const bands = labels.map(() => ({top: Infinity, bottom: -1}));
        const panels = labels.map(() => 0);  // figure pixels above each label
        for (let y = 0; y < c.height; ++y)
            for (let x = 0; x < c.width; ++x) {
                const k = 4 * (y * c.width + x);
                const colour = `${d[k]},${d[k + 1]},${d[k + 2]}`;
                if (colour === back)
                    continue;
                const label = inLabel(x, y);
                if (label >= 0) {
                    bands[label].top = Math.min(bands[label].top, y);
                    bands[label].bottom = Math.max(bands[label].bottom, y);
                    continue;
                }
                colours[colour] = (colours[colour] ?? 0) + 1;
                const under = labels.findIndex(([l, , w]) => x >= l && x < l + w);
                if (under >= 0)
                    panels[under] += 1;
            }
        return {pixels: Array.from(d), colours, levels: labels.map((l) => l[4]), letters: bands.map((b) => b.bottom - b.top + 1),
                panels, caption: morvela.state.core._mvpTextPixels(c.height),
                words: document.getElementById("p-leyenda").textContent};
    });
    // Copies' colours the plain figure has none of; its pen's colour gone.
    const coloured = (colours, plain) => copyInks.filter((c) => colours[c] > 0 && !plain[c]).length;
    const recoloured = (colours, plain) => {
        const pen = Object.entries(plain).sort((a, b) => b[1] - a[1])[0][0];
        return coloured(colours, plain) >= 2 && !colours[pen];
    };
    const openOn = async (show) => {
        await page.evaluate(show);
        await page.focus("#picture1");
        await page.keyboard.press("F5");
        await page.waitForFunction(() => document.fullscreenElement?.id === "proyector");
    };
    const leave = async () => {
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => document.fullscreenElement === null);
    };
    // One figure on the projector through C, L, both, and back.
    const walk = async (name, top, shot) => {
        const figure = await screen();
        const plain = figure.colours;
        await page.keyboard.press("c");
        const copies = await screen();
        check(recoloured(copies.colours, plain) && copies.levels.length === 0,
              `${name}: C draws the level in the copies' colours: ${Object.keys(copies.colours)}`);
        await page.keyboard.press("l");
        const both = await screen();
        const strip = Array.from({length: top}, (_, k) => k + 1);
        check(String(both.levels) === String(strip) && both.panels.every((n) => n > 0),
              `${name}: C and L set levels ${both.levels} side by side, figure pixels ${both.panels}`);
        check(recoloured(both.colours, plain), `${name}: the strip is coloured with C: ${Object.keys(both.colours)}`);
        check(both.letters.every((h) => h >= 0.6 * both.caption && h <= 1.4 * both.caption),
              `${name}: each "Nivel n" in the caption's ${both.caption} pixels: ${both.letters}`);
        if (shots && shot)
            await page.screenshot({path: join(shots, `projector-levels-${name}.png`)});
        await page.keyboard.press("c");
        const strip1 = await screen();
        check(String(strip1.levels) === String(strip) && coloured(strip1.colours, plain) === 0 && strip1.panels.every((n) => n > 0),
              `${name}: L alone keeps the figure's colours: ${Object.keys(strip1.colours)} against ${Object.keys(plain)}`);
        check(strip1.words === figure.words && figure.words !== "", `${name}: the caption stays: ${strip1.words}`);
        await page.keyboard.press("l");
        check(differing((await screen()).pixels, figure.pixels) === 0, `${name}: L again gives the figure back`);
        await page.keyboard.press("c");
        await page.keyboard.press("c");
        check(differing((await screen()).pixels, figure.pixels) === 0, `${name}: C again gives the figure back`);
        return {copies: coloured(copies.colours, plain), both: coloured(both.colours, plain)};
    };
    console.log("figure       level  copy colours  in the strip");
    for (let code = 0; code < kFigures.length; ++code) {
        const maximum = await page.evaluate((c) => morvela.state.core._mvMaximum(c), code);
        const level = Math.min(3, maximum);
        await openOn(`morvela.show(${code}, ${level})`);
        const seen = await walk(kFigures[code], Math.min(4, maximum), code === 0 || code === 7);
        console.log(`${kFigures[code].padEnd(12)} ${String(level).padStart(5)}  ${String(seen.copies).padStart(12)}  ${String(seen.both).padStart(12)}`);
        if (code === 3) {
            // A new projector starts on the figure, C and L off.
            await page.keyboard.press("c");
            await leave();
            await page.focus("#picture1");
            await page.keyboard.press("F5");
            await page.waitForFunction(() => document.fullscreenElement?.id === "proyector");
            check(Object.keys((await screen()).colours).every((c) => !copyInks.includes(c)) &&
                  !(await page.evaluate(() => morvela.projector.copies)), "dragon: a new projector shows the figure, uncoloured");
        }
        await leave();
    }

    // A pupil's generator: the snowflake preset.
    await page.evaluate(() => morvela.enterGenerator());
    await page.select("#g-ejemplos", "0");
    await openOn("morvela.showGenerator(3)");
    const seen = await walk("preset", 4, true);
    console.log(`${"copo preset".padEnd(12)} ${String(3).padStart(5)}  ${String(seen.copies).padStart(12)}  ${String(seen.both).padStart(12)}`);
    await leave();
    await page.close();
}

// "Copiar tabla" and "Guardar tabla…": the desktop's text for the clipboard,
// byte for byte, and its .csv file under the name it suggests, for a figure
// and for a pupil's generator.
async function tableFiles() {
    const page = await open();
    await page.select("#idioma", "es");
    // What the page hands the clipboard, taken as it is handed over.
    const copied = (button) => page.evaluate((button) => new Promise((resolve) => {
        navigator.clipboard.writeText = async (text) => resolve(text);
        document.querySelector(button).click();
    }), button);
    const csvOf = async (button) => {
        const file = await downloaded(page, button);
        const bytes = Buffer.from(file.base64, "base64");
        return {name: file.name, bom: bytes.subarray(0, 3).equals(Buffer.from([0xEF, 0xBB, 0xBF])),
                text: bytes.subarray(3).toString("utf8")};
    };
    for (const [code, fixture] of [[0, "copo"], [5, "mandelbrot"]]) {
        await page.evaluate((c) => morvela.show(c, 2), code);
        await page.click("#medir");
        const text = await copied("#medidas-copiar");
        const desktops = runRender(["--measures", String(code), "--tabs", "--lang", "es"]).toString();
        check(text === desktops, `${fixture}: the page copies another text than the desktop's "Copiar tabla":\n${text}`);
        // The same cells in the file, with the separator of a Spanish spreadsheet.
        const csv = await csvOf("medidas-guardar");
        check(csv.bom && csv.text === text.replaceAll("\t", ";").replaceAll("\n", "\r\n"),
              `${fixture}: the .csv file holds other cells: ${JSON.stringify(csv.text.slice(0, 120))}`);
        await page.click("#medidas-cerrar");
    }
    await page.evaluate(() => morvela.show(3, 10));
    check((await csvOf("medidas-guardar")).name === "medidas-curva-dragon.csv", "the table's file is named as the desktop names it");
    await page.select("#idioma", "en");
    const english = await csvOf("medidas-guardar");
    const headers = await page.evaluate(() => self.MORVELA_WORDS.en["MeasureTableModel\u0004Pieza (cm)"]);
    check(english.text.split("\r\n")[0].split(",")[3] === headers && english.text.includes("\r\n2,"),
          `in English, a comma between the cells and the English headers: ${JSON.stringify(english.text.slice(0, 80))}`);
    // A pupil's generator: its own table, the headers the figures' own.
    await page.select("#idioma", "es");
    await page.evaluate(() => morvela.enterGenerator());
    await page.select("#g-ejemplos", "0");
    const sheet = await copied("#g-copiar-tabla");
    const lines = sheet.trimEnd().split("\n");
    const highest = await page.evaluate(() => morvela.state.core._mvgHighest());
    check(lines[0] === runRender(["--measures", "0", "--tabs", "--lang", "es"]).toString().split("\n")[0] &&
          lines.length >= highest + 2 && lines.at(-1).startsWith("Dimensión\t"),
          `the generator's table: its headers, a row a level and the dimension: ${lines[0]} … ${lines.at(-1)}`);
    const file = await csvOf("g-guardar-tabla");
    check(file.name === "medidas-cristal-de-nieve.csv" && file.bom && file.text.startsWith("Nivel;"),
          `the generator's table file: ${file.name}`);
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
    // Everything the page needs, each file compressed as a server sends it.
    const files = (dir) => readdirSync(dir).flatMap((name) => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? files(path) : [path];
    });
    const compressed = files(pageDir).reduce((sum, path) => sum + gzipSync(readFileSync(path), {level: 9}).length, 0);
    console.log(`the page's files: ${(compressed / 1e6).toFixed(2)} MB compressed`);
    check(compressed <= 1.5e6, `the page's files take ${compressed} bytes compressed, more than 1.5 MB`);
    await page.close();
    if (screenshot) {
        // In the program's own language, as a Spanish browser opens it.
        const shown = await browser.newPage();
        await shown.setViewport({width: 1280, height: 800});
        await shown.evaluateOnNewDocument(() => Object.defineProperty(navigator, "languages", {get: () => ["es-ES", "es"]}));
        await shown.goto(`${origin}/index.html`);
        await shown.evaluate(() => morvela.ready);
        await shown.evaluate(() => morvela.choose(7));
        for (let k = 0; k < 4; ++k)
            await shown.click("#aumentar");
        await shown.screenshot({path: screenshot});
        await shown.close();
    }
}

// The address is input like any other: a figure by its code or name, a level
// brought into the figure's range, a scale within 0.25..4, anything else left
// out. null: no figure chosen (the level shown stays 1).
async function address() {
    // One page for them all, as many pages one after another outlast the browser.
    const page = await open();
    const fit = await page.evaluate(() => morvela.state.fit);
    const cases = [
        ["?figura=7&nivel=5", 7, "5", fit],
        ["?figura=1", 1, "1", fit],  // the anti-snowflake: codes as trevanos-render --figure takes them
        ["?figura=dragon&nivel=10", 3, "10", fit],
        ["?figura=3&nivel=-1", 3, "1", fit],
        ["?figura=3&nivel=0", 3, "1", fit],
        ["?figura=3&nivel=1e9", 3, "14", fit],
        ["?figura=3&nivel=NaN", 3, "1", fit],
        ["?figura=3&nivel=2.7", 3, "2", fit],
        ["?figura=8&nivel=2", null, "1", fit],
        ["?figura=-1", null, "1", fit],
        ["?figura=%3Ch1%3E", null, "1", fit],
        ["?scale=40", null, "1", 4],
        ["?scale=16&figura=0&nivel=7", 0, "7", 4],
        ["?scale=0.01", null, "1", 0.25],
        ["?scale=NaN", null, "1", fit],
        ["?scale=1&figura=2&nivel=3", 2, "3", 1],
    ];
    for (const [query, figure, level, scale] of cases) {
        await page.goto(`${origin}/index.html${query}`);
        await page.evaluate(() => morvela.ready);
        const shown = await page.evaluate(() => ({chosen: morvela.state.chosen, figure: morvela.state.core._mvFigure(),
                                                  fit: morvela.state.fit,
                                                  level: document.getElementById("tnivel").textContent.trim()}));
        check(figure === null ? !shown.chosen : shown.chosen && shown.figure === figure,
              `${query}: figure ${shown.chosen ? shown.figure : "none"}, not ${figure ?? "none"}`);
        check(shown.level === level, `${query}: level ${shown.level}, not ${level}`);
        check(Math.abs(shown.fit - scale) < 1e-9, `${query}: scale ${shown.fit}, not ${scale}`);
    }
    await page.close();
}

// The words of each page of a PDF, sorted, blanks aside: what a pupil reads,
// wherever each face's layout puts it; a ligature ("ﬁ", which Qt's PDF
// writes) read as its letters.
function pdfWords(file) {
    const pages = Number(/Pages:\s+(\d+)/.exec(spawnSync("pdfinfo", [file]).stdout.toString())[1]);
    const words = [];
    for (let k = 1; k <= pages; ++k)
        words.push(spawnSync("pdftotext", ["-f", String(k), "-l", String(k), file, "-"]).stdout.toString()
            .replace(/[\uFB00-\uFB06]/g, (c) => c.normalize("NFKC")).split(/\s+/).filter((w) => w !== "").sort());
    return words;
}

// "Hoja de trabajo…": for built-in figures and presets, in more than one
// language, the print view printed by Chromium holds on each page the words of
// the desktop's PDF (the same texts, rows and numbers), has as many pages, and
// its pages are A4; the dialog proposes the desktop's levels and paper.
async function worksheetPrint() {
    const examples = new URL("../../examples/generators/", import.meta.url).pathname;
    const dir = mkdtempSync(join(tmpdir(), "morvela-hoja-"));
    const page = await open();
    await page.evaluate(() => { window.print = () => { window.printed = (window.printed || 0) + 1; }; });
    const cases = [
        // [language, figure code or preset, levels typed, paper (0 squares .. 3 none), solutions, the desktop's arguments]
        ["es", 0, [1, 3], null, true, ["--worksheet", "0", "--levels", "1-3", "--solutions"]],
        ["ca", 3, [10, 8], 1, true, ["--worksheet", "3", "--levels", "8-10", "--grid", "puntos", "--solutions"]],
        ["es", "minkowski.json", [1, 3], null, true, ["--worksheet", "--levels", "1-3", "--solutions"]],
        ["en", "levy.json", [2, 9], 3, false, ["--worksheet", "--levels", "2-5", "--grid", "ninguna"]],
    ];
    const presets = await page.evaluate(() => JSON.parse(morvela.state.core.UTF8ToString(morvela.state.core._mvgPresets())));
    for (const [language, shown, [from, to], paper, solutions, desktop] of cases) {
        const row = `${language} ${shown} ${from}-${to}`;
        await page.select("#idioma", language);
        if (typeof shown === "number") {
            await page.evaluate((code) => morvela.choose(code), shown);
        } else {
            await page.evaluate(() => morvela.enterGenerator());
            await page.select("#g-ejemplos", String(presets.findIndex((p) => p[0] === shown)));
        }
        await page.click("#hoja");
        const proposed = await page.evaluate(() => [document.getElementById("hoja-desde").value,
                                                    document.getElementById("hoja-hasta").value,
                                                    document.getElementById("hoja-papel").value]);
        if (paper === null)
            check(proposed.join() === (shown === 0 ? "1,3,2" : "1,3,0"), `${row}: the dialog proposes ${proposed}`);
        await page.evaluate((from, to, paper, solutions) => {
            document.getElementById("hoja-desde").value = from;
            document.getElementById("hoja-hasta").value = to;
            if (paper !== null)
                document.getElementById("hoja-papel").value = String(paper);
            document.getElementById("hoja-soluciones").checked = solutions;
        }, from, to, paper, solutions);
        const printed = await page.evaluate(() => window.printed || 0);
        await page.click("#hoja-imprimir");
        check(await page.evaluate((before) => window.printed === before + 1, printed), `${row}: the print dialog opens`);

        const theirs = join(dir, `desktop-${language}-${shown}.pdf`);
        runRender([...(typeof shown === "number" ? [] : ["--generator", join(examples, shown)]), ...desktop,
                   "--lang", language, "-o", theirs]);
        const ours = join(dir, `page-${language}-${shown}.pdf`);
        writeFileSync(ours, await page.pdf({preferCSSPageSize: true, printBackground: true}));
        const size = /Page size:\s+(\S+) x (\S+) pts/.exec(spawnSync("pdfinfo", [ours]).stdout.toString());
        check(Math.abs(size[1] - 595.28) < 1 && Math.abs(size[2] - 841.89) < 1, `${row}: the page is ${size[1]} x ${size[2]} points, not A4`);
        const [a, b] = [pdfWords(ours), pdfWords(theirs)];
        check(a.length === b.length, `${row}: ${a.length} pages printed, the desktop's PDF has ${b.length}`);
        for (let k = 0; k < Math.min(a.length, b.length); ++k) {
            const missing = b[k].filter((w) => !a[k].includes(w));
            const extra = a[k].filter((w) => !b[k].includes(w));
            check(a[k].join(" ") === b[k].join(" "), `${row}, page ${k + 1}: the desktop's words missing ${missing.join(" ")}; ` +
                                                   `words of the page alone ${extra.join(" ")}`);
        }
        console.log(`worksheet ${row}: ${ours}`);
    }
    await page.close();
}

// A pupil's walk on a Chromebook's screen, by clicks and keys alone: the
// snowflake made steeper in "Haz tu fractal" and named, its dimension read,
// its file downloaded and opened again in a fresh page, projected full
// screen and its worksheet printed. MORVELA_SHOTS keeps pictures of each step.
async function pupilsWalk() {
    const shots = process.env.MORVELA_SHOTS;
    const shoot = async (page, name) => shots && page.screenshot({path: join(shots, `walk-${name}.png`)});
    const chromebook = {width: 1366, height: 768};
    const page = await open("", chromebook);
    await page.select("#idioma", "es");
    await page.click("#haz-tu-fractal");
    await page.waitForFunction(() => morvela.generator.shown);
    const scene = () => page.evaluate(() => JSON.parse(morvela.state.core.UTF8ToString(morvela.state.core._mvgScene())));
    const dimension = async (p) => Number((await p.$eval("#g-numeros", (e) => e.textContent)).match(/≈ ([0-9,]+)\.?$/)[1].replace(",", "."));
    const flat = await dimension(page);
    const before = await scene();
    await raiseSpike(page, before);
    const steep = await dimension(page);
    check(steep > flat, `a steeper snowflake has a larger dimension: ${steep} after ${flat}`);
    await page.click("#g-nombre", {clickCount: 3});
    await page.keyboard.type("Copo empinado");
    const titled = await page.$eval("#label1", (e) => e.textContent);
    check(titled === "Copo empinado", `the caption follows the name as it is typed: ${titled}`);
    await shoot(page, "editor");

    const file = await downloaded(page, "g-guardar");
    check(file.name === "copo-empinado.json", `the file is called ${file.name}`);
    const dir = mkdtempSync(join(tmpdir(), "morvela-paseo-"));
    writeFileSync(join(dir, file.name), Buffer.from(file.base64, "base64"));
    const edited = await scene();
    await page.close();

    const again = await open("", chromebook);
    await again.select("#idioma", "es");
    await again.click("#haz-tu-fractal");
    await (await again.$("#g-archivo")).uploadFile(join(dir, file.name));
    await again.waitForFunction(() => morvela.generator.scene?.name === "Copo empinado");
    const opened = await again.evaluate(() => JSON.parse(morvela.state.core.UTF8ToString(morvela.state.core._mvgScene())));
    check(JSON.stringify(opened.points) === JSON.stringify(edited.points), "the file opens as it was saved");
    check(await dimension(again) === steep, "and has the same dimension");

    await again.focus("#picture1");
    await again.keyboard.press("F5");
    await again.waitForFunction(() => document.fullscreenElement?.id === "proyector");
    const caption = await again.$eval("#p-leyenda", (e) => e.textContent);
    check(caption.startsWith("Copo empinado · nivel "), `the projector names it: ${caption}`);
    await shoot(again, "projector");
    await again.keyboard.press("Escape");
    await again.waitForFunction(() => document.fullscreenElement === null);

    await again.evaluate(() => { window.print = () => { window.printed = true; }; });
    await again.click("#hoja");
    await again.click("#hoja-imprimir");
    check(await again.evaluate(() => window.printed === true), "the worksheet goes to the print dialog");
    const sheet = join(dir, "hoja.pdf");
    writeFileSync(sheet, await again.pdf({preferCSSPageSize: true, printBackground: true}));
    const words = pdfWords(sheet).flat();
    check(words.includes("empinado"), "the printed worksheet carries the pupil's name");
    if (shots)
        spawnSync("pdftoppm", ["-r", "60", "-png", sheet, join(shots, "walk-sheet")]);
    await again.close();
}

// One lesson, the page beside trevanos-render: each figure, three of "Haz tu
// fractal"'s presets and a pupil's own, raised a level with "+", in every language. What the
// page shows and saves must be what the desktop shows and saves.
const kLanguages = ["es", "ca", "gl", "eu", "en"];
const kLessonPresets = ["copo.json", "cesaro.json", "dragon.json"];
// And a pupil's own, named in signs alone, which give no file name.
const kPupilsOwn = '{"formato": "trevanos-generador", "version": 1, "nombre": "¡¿?!", "iniciador": "segmento", ' +
                   '"puntos": [[0.5, 0.3]], "marcas": ["sustituir", "sustituir"]}';
const kLessonLevel = 3;  // reached from the level below by "+"

// What is compared, read from the page (open on the subject at its level) and
// from the desktop (the subject's trevanos-render arguments, the language).
const kLessonAspects = [
    {what: "the projector's caption, numbers and keys (F5, N, F1)",
     page: async (page) => {
         await page.focus("#picture1");
         await page.keyboard.press("F5");
         await page.waitForFunction(() => document.fullscreenElement?.id === "proyector");
         await page.keyboard.press("n");
         await page.keyboard.press("F1");
         // The numbers as one line again: their two lines are the screen's layout.
         const shown = await page.evaluate(() => [document.getElementById("p-leyenda").textContent,
             document.getElementById("p-numeros").textContent.replace("\n", " · "),
             ...[...document.querySelectorAll("#p-teclas li")].map((li) => li.textContent)]);
         // The first Esc closes the list of keys, the second leaves.
         await page.keyboard.press("Escape");
         await page.keyboard.press("Escape");
         await page.waitForFunction(() => document.fullscreenElement === null);
         return shown.join("\n");
     },
     desktop: (args, language) => runRender([...args, "--level", String(kLessonLevel), "--projector", "--lang", language])
         .toString().replace("\n\n", "\n").trimEnd()},
    {what: "Medidas' cells, as \"Copiar tabla\" copies them",
     page: async (page, subject) => {
         if (subject.generator)
             return copiedText(page, "#g-copiar-tabla");
         await page.$eval("#medir", (b) => b.click());
         const text = await copiedText(page, "#medidas-copiar");
         await page.$eval("#medidas-cerrar", (b) => b.click());
         return text;
     },
     desktop: (args, language, subject) => runRender([...subject.measures, "--tabs", "--lang", language]).toString()},
    {what: "the names of the files saved",
     page: async (page, subject) => {
         const buttons = subject.generator ? ["png", "g-guardar-tabla", "g-guardar"] : ["png", "svg", "medidas-guardar"];
         const names = [];
         for (const button of buttons)
             names.push((await downloaded(page, button)).name);
         return names.join(" ");
     },
     desktop: (args, language, subject) => {
         const [png, svg, , , csv, , json] = runRender([...args, "--level", String(kLessonLevel), "--file-names", "--lang", language])
             .toString().trim().split("\n");
         return (subject.generator ? [png, csv, json] : [png, svg, csv]).join(" ");
     }},
    {what: "the lab's slope, as \"Dimensión\" writes it under its chart",
     page: async (page) => {
         await page.$eval("#dimension", (b) => b.click());
         await page.waitForFunction(() => document.getElementById("laboratorio").getAttribute("aria-busy") === "false");
         const slope = await page.$eval("#lab-pendiente", (p) => p.textContent);
         await page.$eval("#lab-cerrar", (b) => b.click());
         return slope;
     },
     desktop: (args, language, subject) => {
         const lines = runRender([...subject.boxcount, "--level", String(kLessonLevel), "--lang", language])
             .toString().trimEnd().split("\n");
         return lines[lines.length - 2];
     }},
];

// What the page hands the clipboard, taken as it is handed over.
const copiedText = (page, button) => page.evaluate((button) => new Promise((resolve) => {
    navigator.clipboard.writeText = async (text) => resolve(text);
    document.querySelector(button).click();
}), button);

async function lesson() {
    const examples = new URL("../../examples/generators/", import.meta.url).pathname;
    const page = await open();
    const presets = await page.evaluate(() => JSON.parse(morvela.state.core.UTF8ToString(morvela.state.core._mvgPresets())));
    const ownFile = join(mkdtempSync(join(tmpdir(), "morvela-")), "signos.json");
    writeFileSync(ownFile, kPupilsOwn);
    const subjects = [
        ...kFigures.map((name, code) => ({name, code, args: ["--figure", String(code)], measures: ["--measures", String(code)],
                                          boxcount: ["--boxcount", String(code)]})),
        ...kLessonPresets.map((file) => ({name: file, generator: true, preset: presets.findIndex((p) => p[0] === file),
                                          args: ["--generator", join(examples, file)],
                                          measures: ["--generator", join(examples, file), "--measures"],
                                          boxcount: ["--generator", join(examples, file), "--boxcount"]})),
        {name: "a pupil's own", generator: true, file: ownFile, args: ["--generator", ownFile],
         measures: ["--generator", ownFile, "--measures"], boxcount: ["--generator", ownFile, "--boxcount"]}];
    for (const language of kLanguages) {
        await page.select("#idioma", language);
        for (const subject of subjects) {
            // Shown a level below, then "+".
            if (!subject.generator) {
                await page.evaluate((c, l) => (morvela.choose(c), morvela.show(c, l)), subject.code, kLessonLevel - 1);
            } else {
                await page.evaluate(() => morvela.enterGenerator());
                if (subject.file) {
                    await (await page.$("#g-archivo")).uploadFile(subject.file);
                    await page.waitForFunction(() => morvela.generator.scene?.name === "¡¿?!");
                } else {
                    await page.select("#g-ejemplos", String(subject.preset));
                }
                await page.evaluate((l) => morvela.showGenerator(l), kLessonLevel - 1);
            }
            await page.$eval("#aumentar", (b) => b.click());
            const level = await page.evaluate(() => (morvela.generator.shown ? morvela.state.core._mvgLevel()
                                                                              : morvela.state.core._mvLevel()));
            check(level === kLessonLevel, `${language} ${subject.name}: "+" shows level ${level}, not ${kLessonLevel}`);
            for (const aspect of kLessonAspects) {
                const ours = await aspect.page(page, subject);
                const theirs = aspect.desktop(subject.args, language, subject);
                check(ours === theirs, `${language} ${subject.name}, ${aspect.what}:\n  page:    ${JSON.stringify(ours)}\n` +
                                       `  desktop: ${JSON.stringify(theirs)}`);
            }
        }
    }
    console.log(`a lesson of ${subjects.length} subjects in ${kLanguages.length} languages compared with trevanos-render`);
    await page.close();
}

// The chance game's points from the core on the page, pixel for pixel the
// same as trevanos-render --ifs draws from the same seed: a 32-bit page and a
// 64-bit desktop place the same points. Seeds above 2³² check the halves.
async function mapsPoints() {
    const page = await open("?scale=1");
    const examples = new URL("../../examples/maps/", import.meta.url).pathname;
    const cases = [[0, "helecho.json", 77], [1, "sierpinski.json", 5], [2, "dragon.json", 1], [3, "levy.json", 123456789012]];
    for (const [preset, file, seed] of cases) {
        const ours = await page.evaluate((p, high, low) => {
            const core = morvela.state.core;
            const at = core._mvmPoints(p, high, low, 30000, 1000);
            const w = core._mvmWidth(), h = core._mvmHeight();
            return {width: w, height: h, data: Array.from(core.HEAPU8.subarray(at, at + 4 * w * h))};
        }, preset, Math.floor(seed / 2 ** 32), seed % 2 ** 32);
        const theirs = await desktopPixels(page, ["--ifs", join(examples, file), "--points", "30000", "--seed", String(seed)]);
        const same = check(ours.width === theirs.width && ours.height === theirs.height,
                           `${file}: size ${ours.width}x${ours.height} against ${theirs.width}x${theirs.height}`);
        const wrong = same ? differing(ours.data, theirs.data) : -1;
        check(wrong === 0, `${file} seed ${seed}: ${wrong} pixels differ from trevanos-render's`);
        console.log(`${file.padEnd(16)} seed ${String(seed).padStart(12)}  ${wrong} pixels differ`);
    }
    await page.close();
}

const shared = {open, check, origin, browser, desktopPixels, differing};
const only = process.env.MORVELA_ONLY;
try {
    for (const [name, run] of Object.entries({construction, firstLook, controls, measuresPanel, measuresForClass, svgDownload, pinch,
                                              fullScreen, projectorView, projectorLevels, labPanel, levelsPanel, tableFiles, lesson, offline, generatorView, address, pixelTable, worksheetPrint, pupilsWalk,
                                              sharedLinks: () => sharedLinks(shared), backAndForward: () => backAndForward(shared),
                                              hostileLinks: () => hostileLinks(shared), qrCodes: () => qrCodes(shared), mapsPoints,
                                              chaosGame: () => chaosGame(shared), mapsPanel: () => mapsPanel(shared)}))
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
