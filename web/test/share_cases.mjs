// The page's address after "#": a link opens exactly what it says, the page
// writes what it shows there, Back and Forward walk the changes, a hostile
// link changes nothing and says why, and the QR codes scan back to the link.
import {spawnSync} from "node:child_process";
import {mkdtempSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

// What the page shows, as the core holds it, once its address has caught up.
const shownNow = async (page) => (await page.waitForFunction(() => morvela.share.written === morvela.share.shown)) && page.evaluate(() => {
    const core = morvela.state.core;
    const generator = morvela.generator.shown;
    const scale = core._mvViewScale();
    return {generator, figure: generator ? null : core._mvFigure(), chosen: morvela.state.chosen,
            level: generator ? core._mvgLevel() : core._mvLevel(),
            previous: generator ? core._mvgShowsPrevious() : core._mvShowsPrevious(),
            name: generator ? morvela.generator.scene.name : null,
            zoom: core._mvViewZoom(),
            middle: [core._mvViewX() + morvela.state.width / 2 * 15 / scale,
                     core._mvViewY() + morvela.state.height / 2 * 15 / scale],
            language: document.documentElement.lang, hash: location.hash,
            refusal: document.getElementById("enlace-estado").textContent,
            title: document.getElementById("label1").textContent};
});

const pixels = (page) => page.evaluate(() => {
    const c = document.getElementById("picture1");
    return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
});

function samePixels(a, b) { return a.length === b.length && a.every((v, k) => v === b[k]); }

// The page loaded afresh at a link, as a pupil's browser opens it: one page
// for all, since many pages one after another outlast the browser.
async function load(page, origin, hash) {
    await page.goto("about:blank");
    await page.goto(`${origin}/index.html${hash}`);
    await page.evaluate(() => morvela.ready);
}

// The QR code in a picture, read by Debian's zbarimg; "" where it finds none.
function decoded(file) {
    const run = spawnSync("zbarimg", ["--raw", "-q", "-Sdisable", "-Sqrcode.enable", file]);
    return run.stdout.toString().trim();
}

export async function sharedLinks({open, check, origin}) {
    // Each link opens on a fresh page, as a pupil's browser opens it.
    const cases = [
        {hash: "#v=1&f=dragon&n=10", figure: 3, level: 10, zoom: 1},
        {hash: "#v=1&f=alfombra&n=4&a=1&z=4&c=2000,1500&l=ca", figure: 7, level: 4, previous: 1, zoom: 4,
         middle: [2000, 1500], language: "ca"},
        {hash: "#v=1&f=arbol&n=9&z=64&c=0,6100&l=eu", figure: 6, level: 9, zoom: 64, language: "eu", edge: true},
        {hash: "#v=1&g=sc2&p=1,-1&m=sr&t=Curva%20drag%C3%B3n&n=10&l=es", generator: true, level: 10,
         name: "Curva dragón", title: "Curva dragón"},
        // A name is shown as the text it is, never read as markup.
        {hash: "#v=1&g=tt3&p=1,0;1,1;2,0&m=srms&t=%26lt%3Bb%26gt%3B%20%22x%22&n=3&a=1&z=2.5&c=4000,3000&l=en",
         generator: true, level: 3, previous: 1, zoom: 2.5, middle: [4000, 3000], name: "&lt;b&gt; \"x\"",
         title: "&lt;b&gt; \"x\"", language: "en"},
    ];
    const page = await open();
    for (const c of cases) {
        await load(page, origin, c.hash);
        const s = await shownNow(page);
        const what = `the link ${c.hash}`;
        check(s.generator === Boolean(c.generator), `${what}: kind ${s.generator ? "generator" : "figure"}`);
        if (!c.generator)
            check(s.chosen && s.figure === c.figure, `${what}: figure ${s.figure}, not ${c.figure}`);
        check(s.level === c.level, `${what}: level ${s.level}, not ${c.level}`);
        check(s.previous === (c.previous ?? 0), `${what}: level before ${s.previous}`);
        check(Math.abs(s.zoom - (c.zoom ?? 1)) < 1e-9, `${what}: zoom ${s.zoom}, not ${c.zoom ?? 1}`);
        if (c.middle && !c.edge)
            check(Math.hypot(s.middle[0] - c.middle[0], s.middle[1] - c.middle[1]) < 1e-6,
                  `${what}: centred on ${s.middle}, not ${c.middle}`);
        if (c.language)
            check(s.language === c.language, `${what}: spoken in ${s.language}`);
        if (c.name !== undefined)
            check(s.name === c.name && s.title === c.title, `${what}: named ${s.name}, titled ${s.title}`);
        check(s.refusal === "", `${what}: refused as ${s.refusal}`);
        check(await page.evaluate(() => document.querySelector("#label1 *") === null), `${what}: a name made markup`);
        // The address it keeps is its own writing of the same state.
        const before = await pixels(page);
        await load(page, origin, s.hash);
        const t = await shownNow(page);
        check(JSON.stringify({...t, hash: 0}) === JSON.stringify({...s, hash: 0}) && samePixels(await pixels(page), before),
              `${what}: the page's own address ${s.hash} opens something else`);
    }

    // The page writes what it shows: a view zoomed and dragged, opened from its
    // address afresh, is the same picture.
    await load(page, origin, "");
    await page.evaluate(() => morvela.choose(4));
    await page.click("#aumentar");
    await page.click("#aumentar");
    const box = await (await page.$("#picture1")).boundingBox();
    await page.mouse.move(box.x + box.width * 0.3, box.y + box.height * 0.4);
    await page.mouse.wheel({deltaY: -300});
    await page.mouse.down();
    await page.mouse.move(box.x + box.width * 0.5, box.y + box.height * 0.5, {steps: 4});
    await page.mouse.up();
    const written = await shownNow(page);
    check(/^#v=1&f=hilbert&n=3&z=[0-9.]+&c=[0-9.]+,[0-9.]+&l=/.test(written.hash), `the page writes ${written.hash}`);
    const drawn = await pixels(page);
    await load(page, origin, written.hash);
    const read = await shownNow(page);
    check(read.figure === 4 && read.level === 3 && Math.abs(read.zoom - written.zoom) < 1e-9 &&
          Math.hypot(read.middle[0] - written.middle[0], read.middle[1] - written.middle[1]) < 1e-6 &&
          samePixels(await pixels(page), drawn),
          `${written.hash} opens ${JSON.stringify(read)}, not what was written`);
    await page.close();
}

// Back and Forward walk the figures and levels; zooms and drags take the
// place of the step they are in.
export async function backAndForward({open, check}) {
    const page = await open();
    const entries = () => page.evaluate(() => history.length);
    const first = await entries();
    await page.evaluate(() => morvela.choose(3));
    await page.click("#aumentar");
    await page.click("#aumentar");
    await page.click("#acercar");
    await page.click("#acercar");
    await page.evaluate(() => morvela.choose(7));
    check(await entries() === first + 3, `four steps make ${await entries() - first + 1} entries in the history`);
    const walk = [
        ["back", {figure: 3, level: 3, zoom: 1.5625}],
        ["back", {figure: 3, level: 2, zoom: 1}],
        ["back", {figure: 3, level: 1, zoom: 1}],
        ["forward", {figure: 3, level: 2, zoom: 1}],
        ["forward", {figure: 3, level: 3, zoom: 1.5625}],
        ["forward", {figure: 7, level: 1, zoom: 1}],
    ];
    for (const [way, want] of walk) {
        const before = await page.evaluate(() => location.hash);
        await page.evaluate((way) => (way === "back" ? history.back() : history.forward()), way);
        await page.waitForFunction((before) => location.hash !== before, {}, before);
        await page.waitForFunction((h) => morvela.share.shown === h, {}, (await page.evaluate(() => location.hash)).slice(1));
        const s = await shownNow(page);
        check(s.figure === want.figure && s.level === want.level && Math.abs(s.zoom - want.zoom) < 1e-9,
              `${way} to ${s.hash}: ${s.figure} level ${s.level} zoom ${s.zoom}, not ${JSON.stringify(want)}`);
    }
    check(await entries() === first + 3, "walking the history adds no entries");
    await page.close();
}

// xorshift32: the same fuzzed links on every run.
function dice(seed) {
    let x = seed;
    return (n) => {
        x ^= x << 13;
        x ^= x >>> 17;
        x ^= x << 5;
        return (x >>> 0) % n;
    };
}

// A hostile or broken link is refused in one line in the language spoken and
// changes nothing; thousands of fuzzed ones never break the page.
export async function hostileLinks({open, check}) {
    const page = await open("#v=1&f=dragon&n=5&z=2&c=3000,2000&l=es");
    const steady = JSON.stringify({...(await shownNow(page)), refusal: "", hash: ""});
    const table = [
        ["#v=1&f=dragon&n=15", /^El nivel del enlace \(«n=15»\) no vale: para este fractal es un entero de 1 a 14\.$/],
        ["#v=1&f=dragon&n=NaN", /^El nivel del enlace \(«n=NaN»\) no vale/],
        // The browser hands "<", ">" and blanks over percent-encoded; "(" is refused.
        ["#v=1&f=<img src=x onerror=alert(1)>&n=2", /^El carácter \d+ tras «#» no vale en un enlace/],
        ["#v=1&f=javascript:alert(1)&n=2", /^El carácter 17 tras «#» no vale en un enlace/],
        ["#v=1&g=sc4&p=1,1&m=ss&t=%3Cscript%3E&n=1", /^El nombre del generador del enlace no vale/],
        ["#v=1&g=sc4&p=1e999,1&m=ss&n=1", /^El punto 1 del generador del enlace no vale/],
        ["#v=1&g=sc4&p=1,1&m=ss&n=1&t=a%7Fb", /^El nombre del generador del enlace no vale/],
        ["#v=1&f=copo&n=2&z=1e308", /^El zoom del enlace \(«z=1e308»\) no vale: es un número de 1 a 64\.$/],
        ["#v=1&f=copo&n=2&x=1", /^El enlace lleva el dato «x», que este programa no conoce/],
        ["#v=2&f=copo&n=2", /^El enlace es de otra versión \(«v=2»\)/],
        [`#v=1&f=copo&n=2&t=${"a".repeat(3000)}`, /^El enlace es demasiado largo: tras «#» lleva 3017 caracteres y caben 2000\.$/],
    ];
    for (const [hash, says] of table) {
        await page.evaluate((h) => { location.hash = h; }, hash);
        await page.waitForFunction(() => document.getElementById("enlace-estado").textContent !== "", {timeout: 5000})
            .catch(() => check(false, `${hash.slice(0, 60)}: no refusal shown`));
        const s = await shownNow(page);
        check(says.test(s.refusal) && !s.refusal.includes("\n"), `${hash.slice(0, 60)}: says "${s.refusal}"`);
        check(JSON.stringify({...s, refusal: "", hash: ""}) === steady, `${hash.slice(0, 60)} changed what is shown`);
        await page.evaluate(() => { document.getElementById("enlace-estado").textContent = ""; });
    }
    // In the language spoken.
    await page.select("#idioma", "ca");
    await page.evaluate(() => { location.hash = "#v=1&f=koch&n=2"; });
    await page.waitForFunction(() => document.getElementById("enlace-estado").textContent !== "", {timeout: 5000})
        .catch(() => check(false, "no refusal shown in Catalan"));
    const said = (await shownNow(page)).refusal;
    check(said === "La figura «koch» no existeix: és copo, anticopo, sierpinski, dragon, hilbert, mandelbrot, arbol o alfombra.",
          `in Catalan: ${said}`);

    // Fuzzed: valid links with characters changed, added, dropped or pieces
    // repeated. Each one opens a whole state or none.
    const seeds = ["v=1&f=dragon&n=10&a=1&z=3.5&c=4000.25,3000&l=gl",
                   "v=1&g=tt3&p=1,0;1,1;2,0.25&m=srms&t=Mi%20%C3%B1and%C3%BA&n=3&l=eu"];
    const alphabet = "vfgpmtnazcl=&,;%.-_~0123456789eEsr<>\"'# \u00e9";
    const roll = dice(38);
    const links = [];
    for (let k = 0; k < 3000; ++k) {
        let f = seeds[roll(seeds.length)];
        for (let edits = 1 + roll(3); edits > 0; --edits) {
            const at = roll(f.length + 1);
            const c = alphabet[roll(alphabet.length)];
            const how = roll(4);
            f = how === 0 ? f.slice(0, at) + c + f.slice(at)
                : how === 1 ? f.slice(0, at) + c + f.slice(at + 1)
                : how === 2 ? f.slice(0, at) + f.slice(at + 1)
                : `${f}&${f.slice(at)}`;
        }
        links.push(f);
    }
    const outcome = await page.evaluate((links) => {
        const snapshot = () => JSON.stringify([morvela.generator.shown, morvela.state.core._mvFigure(), morvela.state.core._mvLevel(),
                                               morvela.state.core._mvgLevel(), morvela.state.core._mvViewZoom(),
                                               morvela.generator.scene?.name]);
        let opened = 0;
        const broken = [];
        for (const link of links) {
            const before = snapshot();
            document.getElementById("enlace-estado").textContent = "";
            try {
                openAddress(link);
            } catch (error) {
                broken.push(`${link}: ${error.message}`);
                continue;
            }
            if (document.getElementById("enlace-estado").textContent === "")
                opened += 1;
            else if (snapshot() !== before)
                broken.push(`${link}: refused, yet the page changed`);
        }
        return {opened, broken};
    }, links);
    check(outcome.broken.length === 0, `fuzzed links: ${outcome.broken.slice(0, 5).join("; ")}`);
    console.log(`${links.length} fuzzed links: ${outcome.opened} opened, the rest refused without a change`);
    await page.close();
}

// The codes scan back to the link: the projector's, from a 1920 x 1080
// screenshot scaled to a quarter, and the one "Compartir" shows.
export async function qrCodes({open, check, origin, browser}) {
    const dir = mkdtempSync(join(tmpdir(), "morvela-qr-"));
    // A pupil's sixteen segments, none on the lattice, with a name.
    const millionths = (v) => v.toFixed(6).replace(/0+$/, "").replace(/\.$/, ".0");
    const points = Array.from({length: 15}, (_, i) => `${millionths((i + 1) / 16 + 1 / 3000)},${millionths(Math.sin((i + 1) * 1.7) / 3)}`);
    const links = ["#v=1&f=dragon&n=10&l=es",
                   `#v=1&g=sl7&p=${points.join(";")}&m=${"r".repeat(16)}&t=La%20escalera%20de%20Nerea%2C%202.%C2%BA%20B&n=2&l=es`];
    const page = await open("", {width: 1920, height: 1080});
    for (const [k, hash] of links.entries()) {
        await load(page, origin, hash);
        const link = await page.evaluate(() => location.href);
        check(link === `${origin}/index.html${hash}`, `the page keeps the link it was opened with: ${link}`);
        check(link.length <= 1000, `a link of ${link.length} characters`);
        await page.focus("#picture1");
        await page.keyboard.press("F5");
        await page.waitForFunction(() => morvela.projector.open);
        await page.keyboard.press("q");
        const column = await page.evaluate(() => projectorQrColumn());
        check(column && column.module >= 1080 / 100, `the projector's modules are ${column?.module} pixels on 1080 lines`);
        const shot = join(dir, `projector-${k}.png`);
        const quarter = join(dir, `projector-${k}-quarter.png`);
        await page.screenshot({path: shot});
        spawnSync("convert", [shot, "-resize", "25%", quarter]);
        check(decoded(quarter) === link, `the projector's code at a quarter of 1920x1080 reads "${decoded(quarter)}"`);
        if (process.env.MORVELA_SHOTS)
            spawnSync("cp", [shot, join(process.env.MORVELA_SHOTS, `qr-projector-${k}.png`)]);
        // Q again takes it away, and the figure has the whole screen.
        await page.keyboard.press("q");
        check(await page.evaluate(() => morvela.projector.figureWidth === morvela.projector.width),
              "Q again gives the figure the whole width");
        await page.keyboard.press("Escape");
        await page.waitForFunction(() => !morvela.projector.open);
        // "Compartir": the link copied, shown as text and as a code.
        await browser.defaultBrowserContext().overridePermissions(origin, ["clipboard-read", "clipboard-write",
                                                                           "clipboard-sanitized-write"]);
        await page.click("#compartir");
        await page.waitForFunction(() => document.getElementById("compartir-nota").textContent !== "");
        const shown = await page.evaluate(() => document.getElementById("compartir-enlace").value);
        check(shown === link, `"Compartir" shows ${shown}`);
        const copied = await page.evaluate(() => navigator.clipboard.readText());
        check(copied === link, `"Compartir" copied ${copied}`);
        const code = join(dir, `share-${k}.png`);
        await (await page.$("#compartir-qr")).screenshot({path: code});
        check(decoded(code) === link, `the code of "Compartir" reads "${decoded(code)}"`);
        if (process.env.MORVELA_SHOTS)
            await page.screenshot({path: join(process.env.MORVELA_SHOTS, `qr-share-${k}.png`)});
    }
    await page.close();
}
