// "Juego del caos" and the maps' panel on the page, as a pupil plays them:
// a throw told and drawn, many throws counted, the presets and the controls
// the core turns into rules, one seed giving the same points twice, the
// running that never holds the page, and a set of maps whose points are
// trevanos-render's pixel for pixel, a broken file refused in one line.
import {mkdtempSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";

const examples = new URL("../../examples/maps/", import.meta.url).pathname;

const game = (page) => page.evaluate(() => ({
    open: document.getElementById("caos-dialogo").open,
    scene: morvela.chaos.scene,
    rolling: morvela.chaos.rolling,
    said: document.getElementById("caos-tirada").textContent,
    die: document.getElementById("caos-dado-texto").textContent,
    counts: document.getElementById("caos-cuentas").textContent,
    rows: document.querySelectorAll("#caos-cuentas tr").length,
    area: document.getElementById("caos-area-fila").hidden ? null : document.getElementById("caos-area").innerHTML,
    preset: document.getElementById("caos-ejemplo").selectedIndex,
    corners: document.getElementById("caos-vertices").value,
    ratio: document.getElementById("caos-razon").value,
    seed: document.getElementById("caos-semilla").value,
    title: document.getElementById("caos-titulo").textContent,
}));

const board = (page) => page.evaluate(() => {
    const c = document.getElementById("caos-tablero");
    return Array.from(c.getContext("2d").getImageData(0, 0, c.width, c.height).data);
});

// The points alone, without the corners' discs drawn over them: the core's
// picture as the board last asked for it.
const points = (page) => page.evaluate(() => {
    const core = morvela.state.core;
    const c = document.getElementById("caos-tablero");
    const at = core._mvcPixels();
    return Array.from(core.HEAPU8.subarray(at, at + 4 * c.width * c.height));
});

const landed = (page) => page.waitForFunction(() => !morvela.chaos.rolling && morvela.chaos.scene && morvela.chaos.scene.move);

export async function chaosGame({open, check}) {
    const shots = process.env.MORVELA_SHOTS;
    const page = await open();
    await page.select("#idioma", "es");
    await page.focus("#picture1");
    await page.keyboard.down("Control");
    await page.keyboard.press("j");
    await page.keyboard.up("Control");
    let g = await game(page);
    check(g.open && g.title === "Juego del caos", `Ctrl+J opens "Juego del caos": ${g.title}`);
    check(g.preset === 0 && g.corners === "3" && g.ratio === "0", `the triangle played half the way first: ${g.preset} ${g.corners} ${g.ratio}`);
    check(g.die.startsWith("Un dado de 6 caras: 1 a 2, vértice 1; 3 a 4, vértice 2; 5 a 6, vértice 3."), `the die's faces: ${g.die}`);
    check(g.said.startsWith("Pulsa «Tirar»") && g.scene.points === 0, `nothing thrown yet: ${g.said}`);

    // One throw: the die tumbles, then lands on the core's face; the move is told and drawn.
    await page.click("#caos-tirar");
    check((await game(page)).said === "El dado rueda…", "the die rolls before the move is told");
    await landed(page);
    g = await game(page);
    const m = g.scene.move;
    check(/^Sale un [1-6]: vértice [1-3]\. El punto avanza 1\/2 del camino/.test(g.said), `the throw told: ${g.said}`);
    check(Math.ceil(g.scene.face / 2) === m.target + 1, `face ${g.scene.face} names vertex ${m.target + 1}`);
    check(g.counts.startsWith("Puntos marcados: 1.") && g.rows === 3, `one point counted: ${g.counts}`);
    const target = g.scene.targets[m.target].at;
    const half = [(m.from[0] + target[0]) / 2, (m.from[1] + target[1]) / 2];
    check(Math.hypot(half[0] - m.to[0], half[1] - m.to[1]) < 1, `the point lands half way: ${m.to} against ${half}`);
    for (let k = 0; k < 19; ++k) {
        await page.click("#caos-tirar");
        await page.waitForFunction(() => !morvela.chaos.rolling);
    }
    g = await game(page);
    check(g.counts.startsWith("Puntos marcados: 20."), `twenty throws by hand: ${g.counts}`);
    if (shots)
        await page.screenshot({path: join(shots, "chaos-20-throws.png")});

    // 100 and 10 000 throws at once, told as the last throw and counted.
    await page.click("#caos-100");
    g = await game(page);
    check(g.counts.startsWith("Puntos marcados: 120.") && g.said.startsWith("La última tirada: un "), `100 throws: ${g.counts} / ${g.said}`);
    await page.click("#caos-10000");
    g = await game(page);
    check(g.counts.startsWith("Puntos marcados: 10.120."), `10 000 throws, grouped as Spanish groups: ${g.counts}`);
    check(g.area && g.area.includes("(3/4)<sup>3</sup>") && g.area.includes("unos 42,2 de cada 100"), `the triangle's area: ${g.area}`);
    const shares = g.scene.rows.map((r) => Number(r[2].replace(" %", "").replace(",", ".")));
    check(shares.every((s) => Math.abs(s - 100 / 3) < 2), `each vertex about a third of the time: ${shares}`);

    // "Hasta que pare": frames go on while it runs, and the points grow; a click stops it.
    await page.click("#caos-hasta");
    await page.waitForFunction(() => morvela.chaos.scene.points > 200000, {timeout: 60000});
    check(await page.$eval("#caos-hasta", (e) => e.getAttribute("aria-pressed") === "true"), "the run shows it runs");
    await page.click("#caos-hasta");
    const stopped = (await game(page)).scene.points;
    await new Promise((resolve) => setTimeout(resolve, 200));
    check((await game(page)).scene.points === stopped, "a second click stops the run");
    if (shots)
        await page.screenshot({path: join(shots, "chaos-run.png")});

    // One seed, the same points: typed, played, started again, played again.
    const playedWith = async (seed) => {
        await page.$eval("#caos-semilla", (e, s) => {
            e.value = s;
            e.dispatchEvent(new Event("change"));
        }, String(seed));
        await page.click("#caos-100");
        return points(page);
    };
    const first = await playedWith(77);
    await page.click("#caos-otra-vez");
    check((await game(page)).scene.points === 0, "started again with nothing on the board");
    await page.click("#caos-100");
    const again = await points(page);
    check(first.length === again.length && first.every((v, k) => v === again[k]), "the same seed plays the same points twice");
    const other = await playedWith(78);
    check(other.some((v, k) => v !== first[k]), "another seed plays other points");
    check((await playedWith(0)) && (await game(page)).seed === "78", "a seed of 0 is refused and the one played stays");
    await page.click("#caos-otra");
    g = await game(page);
    check(g.seed !== "78" && Number(g.seed) >= 1 && g.scene.points === 0, `"Otra tirada" draws a new seed: ${g.seed}`);

    // The presets and the controls, as rules the core keeps.
    const cases = [
        {preset: 2, corners: "5", ratio: "3", die: "Un dado de 5 caras: cada cara nombra su vértice."},
        {preset: 3, corners: "4", ratio: "0", die: "Un dado de 4 caras: cada cara nombra su vértice. Si sale un vértice que la regla no deja, se tira otra vez."},
        {preset: 1, corners: "4", ratio: "2", die: "Un dado de 8 caras: cada cara nombra su vértice."},
    ];
    for (const c of cases) {
        await page.select("#caos-ejemplo", String(c.preset));
        g = await game(page);
        check(g.preset === c.preset && g.corners === c.corners && g.ratio === c.ratio && g.die === c.die,
              `preset ${c.preset}: ${g.corners} corners, ratio choice ${g.ratio}, ${g.die}`);
        check(g.area === null, `preset ${c.preset} tells no triangle's area`);
    }
    // The fern's maps: a map rolled by its probability, the polygon's controls
    // resting; the window's first seed rolls the maps the desktop's core rolls
    // (chaos_game_test's fixture), and the board frames the whole fern.
    await page.select("#caos-ejemplo", "4");
    g = await game(page);
    check(g.preset === 4 && g.scene.maps && g.scene.targets.length === 4 && g.scene.corners.length === 0 && g.area === null,
          `the fern's maps: preset ${g.preset}, ${g.scene.targets.length} targets`);
    check(g.die === "El dado elige un mapa según su probabilidad: mapa 1, 1 %; mapa 2, 85 %; mapa 3, 7 %; mapa 4, 7 %.", `the fern's die: ${g.die}`);
    check(await page.evaluate(() => ["caos-vertices", "caos-razon", "caos-regla", "caos-medios", "caos-centro"]
        .every((id) => document.getElementById(id).disabled)), "the polygon's controls rest");
    await page.$eval("#caos-vertices", (e) => {
        e.value = "6";
        e.dispatchEvent(new Event("change"));
    });
    check((await game(page)).scene.maps, "a polygon's control changes no set of maps");
    await page.$eval("#caos-semilla", (e) => {
        e.value = "2024";
        e.dispatchEvent(new Event("change"));
    });
    await page.click("#caos-10000");
    g = await game(page);
    const fernCounts = g.scene.rows.map((r) => r[1]).join(" ");
    check(fernCounts === "112 8515 697 676", `seed 2024's maps, as on the desktop: ${fernCounts}`);
    check(g.counts.includes("Veces que ha salido cada mapa:") && g.said.startsWith("La última tirada: un "), `the maps counted: ${g.counts}`);
    const fern = await points(page);
    const side = await page.$eval("#caos-tablero", (e) => [e.width, e.height]);
    let [left, top, right, bottom] = [side[0], side[1], -1, -1];
    for (let k = 0; k < fern.length; k += 4)
        if (fern[k] !== 255 || fern[k + 1] !== 255 || fern[k + 2] !== 255) {
            const [x, y] = [(k / 4) % side[0], Math.floor(k / 4 / side[0])];
            [left, top, right, bottom] = [Math.min(left, x), Math.min(top, y), Math.max(right, x), Math.max(bottom, y)];
        }
    // Clear of every edge, and large: no leaf cut off, none lost in a corner.
    check(left > 0 && top > 0 && right < side[0] - 1 && bottom < side[1] - 1 && bottom - top > 0.7 * Math.min(...side),
          `the whole fern on the board: ${left},${top} to ${right},${bottom} of ${side}`);
    if (shots)
        await page.screenshot({path: join(shots, "chaos-fern.png")});
    await page.select("#caos-ejemplo", "0");
    check(!(await page.$eval("#caos-vertices", (e) => e.disabled)), "the triangle gives the controls back");

    await page.select("#caos-ejemplo", "0");
    await page.$eval("#caos-vertices", (e) => {
        e.value = "6";
        e.dispatchEvent(new Event("change"));
    });
    await page.select("#caos-regla", "2");
    g = await game(page);
    check(g.preset === -1 && g.scene.targets.length === 6 && g.die.startsWith("Un dado de 6 caras: cada cara nombra su vértice. Si sale"),
          `six corners, never the opposite one: ${g.preset} ${g.die}`);
    await page.$eval("#caos-centro", (e) => e.click());
    g = await game(page);
    check(g.scene.targets.length === 7 && g.die.includes("El 7 es el centro."), `the centre as a seventh target: ${g.die}`);
    await page.$eval("#caos-razon-escrita", (e) => {
        e.value = "0.7";
        e.dispatchEvent(new Event("change"));
    });
    g = await game(page);
    check(g.ratio === "4" && Math.abs(g.scene.ratio - 0.7) < 1e-9, `a typed fraction: ${g.ratio} ${g.scene.ratio}`);

    // A corner dragged: the game is no preset any more, the corner where it was dropped.
    await page.select("#caos-ejemplo", "0");
    const box = await page.$eval("#caos-tablero", (e) => {
        const r = e.getBoundingClientRect();
        return {left: r.left, top: r.top, scale: r.width / e.width};
    });
    const corner = (await game(page)).scene.corners[0];
    const start = [box.left + corner[0] * box.scale, box.top + corner[1] * box.scale];
    await page.mouse.move(...start);
    await page.mouse.down();
    await page.mouse.move(start[0] + 40, start[1] + 60, {steps: 4});
    await page.mouse.up();
    g = await game(page);
    check(g.preset === -1 && g.scene.targets.length === 3, `a dragged corner leaves the preset: ${g.preset}`);

    // In another language, every sentence from the same core.
    await page.select("#caos-ejemplo", "0");
    await page.select("#idioma", "en");
    g = await game(page);
    check(g.title === "Chaos game" && g.die.startsWith("A die with 6 faces:"), `in English: ${g.title} / ${g.die}`);
    await page.select("#idioma", "es");

    await page.keyboard.press("Escape");
    check(!(await game(page)).open, "Esc closes the game");
    await page.close();

    // On a phone: the board fits across, the panel under it, nothing wider than the screen.
    const phone = await open("", {width: 390, height: 844});
    await phone.click("#caos");
    const fit = await phone.evaluate(() => {
        const d = document.getElementById("caos-dialogo");
        const b = document.getElementById("caos-tablero").getBoundingClientRect();
        const m = document.querySelector(".juego-mandos").getBoundingClientRect();
        return {wide: d.scrollWidth <= d.clientWidth, board: b.width, below: m.top >= b.bottom - 1};
    });
    check(fit.wide && fit.board > 300 && fit.below, `on a phone: ${JSON.stringify(fit)}`);
    if (shots)
        await phone.screenshot({path: join(shots, "chaos-phone.png")});
    await phone.close();
}

export async function mapsPanel({open, check, desktopPixels, differing}) {
    const shots = process.env.MORVELA_SHOTS;
    const page = await open();
    await page.select("#idioma", "es");
    await page.click("#mapas");
    const shown = () => page.evaluate(() => ({
        open: document.getElementById("mapas-dialogo").open,
        preset: document.getElementById("mapas-ejemplo").selectedIndex,
        status: document.getElementById("mapas-estado").textContent,
        caption: document.getElementById("mapas-leyenda").textContent,
        dimension: document.getElementById("mapas-dimension").textContent,
        under: document.getElementById("mapas-puntos-pie").textContent,
        level: document.getElementById("mapas-nivel-texto").textContent,
    }));
    let s = await shown();
    check(s.open && s.preset === 0, `the fern first: ${s.preset}`);
    check(s.caption === "Los puntos del juego del caos caen en la figura a la que se acercan los niveles.", `why it works: ${s.caption}`);
    check(s.dimension.startsWith("Algún mapa deforma el cuadrado"), `the fern's dimension, a bound: ${s.dimension}`);
    check(s.under === "100.000 puntos del juego del caos, semilla 2024", `under the points: ${s.under}`);

    // The panel's set and seed, played by the core, are trevanos-render's pixels.
    const same = async (args, what) => {
        const ours = await page.evaluate(() => {
            const core = morvela.state.core;
            const at = core._mvmShownPoints(100000, 1000);
            const w = core._mvmWidth(), h = core._mvmHeight();
            return {width: w, height: h, data: Array.from(core.HEAPU8.subarray(at, at + 4 * w * h))};
        });
        const theirs = await desktopPixels(page, args);
        const fits = check(ours.width === theirs.width && ours.height === theirs.height, `${what}: size ${ours.width}x${ours.height} against ${theirs.width}x${theirs.height}`);
        check(fits && differing(ours.data, theirs.data) === 0, `${what}: the points differ from trevanos-render's`);
    };
    await page.select("#mapas-ejemplo", "1");
    await page.$eval("#mapas-semilla", (e) => {
        e.value = "4242";
        e.dispatchEvent(new Event("change"));
    });
    s = await shown();
    check(s.under.endsWith("semilla 4242") && s.dimension.startsWith("Cada mapa conserva la forma") && s.dimension.includes("1,585"),
          `the triangle with seed 4242: ${s.under} / ${s.dimension}`);
    await same(["--ifs", join(examples, "sierpinski.json"), "--seed", "4242"], "the triangle, seed 4242");

    // Its levels beside the points: + and the button go up, never past the highest.
    const level = await page.evaluate(() => morvela.state.core._mvmLevel());
    await page.click("#mapas-mas");
    check((await shown()).level === `Nivel ${level + 1}`, "the level goes up");

    // A pupil's file opened: its points; a broken one refused in one line, the set kept.
    await (await page.$("#mapas-archivo")).uploadFile(join(examples, "levy.json"));
    await page.waitForFunction(() => document.getElementById("mapas-ejemplo").selectedIndex === -1);
    await same(["--ifs", join(examples, "levy.json"), "--seed", "4242"], "levy.json opened, seed 4242");
    const dir = mkdtempSync(join(tmpdir(), "morvela-mapas-"));
    const broken = join(dir, "roto.json");
    writeFileSync(broken, JSON.stringify({formato: "trevanos-mapas", version: 1, mapas: []}));
    await (await page.$("#mapas-archivo")).uploadFile(broken);
    await page.waitForFunction(() => document.getElementById("mapas-estado").textContent !== "");
    s = await shown();
    check(s.status === "El campo «mapas» debe ser una lista de 1 a 16 mapas.", `a broken file in one line: ${s.status}`);
    check(s.preset === -1 && (await page.evaluate(() => morvela.maps.texts.name.text)) === "Curva C de Lévy", "the set shown stays");

    if (shots)
        await page.screenshot({path: join(shots, "maps-panel.png")});
    await page.select("#idioma", "en");
    s = await shown();
    check(s.caption === "The points of the chaos game fall on the figure the levels draw near to.", `the caption in English: ${s.caption}`);
    await page.keyboard.press("Escape");
    check(!(await shown()).open, "Esc closes the maps' panel");
    await page.close();
}
