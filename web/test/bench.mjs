// How long a level change takes in the page, in Debian's headless Chromium at
// the size the page has on a 1920 x 1080 screen: each figure shown one level
// below its top, then at its top, five times; the fastest of the five is
// printed, and the fastest of each of its parts. Prints times only, run by hand:
//
//   node bench.mjs PAGE_DIR
import puppeteer from "puppeteer-core";

import {serve} from "./serve.mjs";

const [pageDir] = process.argv.slice(2);
const kFigures = ["copo", "anticopo", "sierpinski", "dragon", "hilbert", "mandelbrot", "arbol", "alfombra"];
const kRuns = 5;

const server = await serve(pageDir);
const browser = await puppeteer.launch({executablePath: "/usr/bin/chromium", headless: true,
                                        args: ["--no-sandbox", "--font-render-hinting=none"]});
try {
    const page = await browser.newPage();
    await page.setViewport({width: 1920, height: 1080});
    await page.goto(`${server.origin}/index.html`);
    await page.evaluate(() => morvela.ready);
    const size = await page.evaluate(() => [morvela.state.width, morvela.state.height]);
    console.log(`figure canvas ${size[0]} x ${size[1]} pixels; fastest of ${kRuns} level changes to the top level, ms`);
    console.log("figure       top   change    core  pixels  canvas");
    for (let code = 0; code < kFigures.length; ++code) {
        const top = await page.evaluate((code) => (morvela.choose(code), morvela.state.core._mvMaximum(code)), code);
        const best = {change: Infinity, core: Infinity, pixels: Infinity, canvas: Infinity};
        // Each change a task of its own, as each press of "+" is: the whole
        // change, then its parts called one by one: the core working the
        // figure out and drawing it on the view, the copy of its pixels as
        // RGBA, and their way onto the canvas.
        for (let k = 0; k < kRuns; ++k) {
            await page.evaluate((code, top) => morvela.show(code, top - 1), code, top);
            const change = await page.evaluate((code, top) => {
                const start = performance.now();
                morvela.show(code, top);
                return performance.now() - start;
            }, code, top);
            await page.evaluate((code, top) => morvela.show(code, top - 1), code, top);
            const parts = await page.evaluate((code, top) => {
                const {core, width, height, fit} = morvela.state;
                const t0 = performance.now();
                core._mvRedrawAt(code, top);
                const t1 = performance.now();
                const pointer = core._mvRender(width, height, fit, 0, 0, fit);
                const t2 = performance.now();
                const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, width * height * 4);
                document.getElementById("picture1").getContext("2d").putImageData(new ImageData(bytes, width, height), 0, 0);
                return {core: t1 - t0, pixels: t2 - t1, canvas: performance.now() - t2};
            }, code, top);
            for (const [key, ms] of Object.entries({change, ...parts}))
                best[key] = Math.min(best[key], ms);
        }
        const ms = (t) => t.toFixed(1).padStart(7);
        console.log(`${kFigures[code].padEnd(12)} ${String(top).padStart(3)} ${ms(best.change)} ${ms(best.core)} ` +
                    `${ms(best.pixels)} ${ms(best.canvas)}`);
    }
} finally {
    await browser.close();
    server.close();
}
