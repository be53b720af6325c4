// "Juego del caos" on the page, as the desktop's window plays it: the core
// keeps the game, its rules, its picture of the points and its sentences
// (web/core/page_chaos.cpp); this file lays the board out, draws the corners,
// the move and the die over the points, rolls the die for the eye and passes
// clicks, drags and keys on. Ctrl+J opens it.
"use strict";

const chaos = {
    scene: null,
    rolling: false,   // the die tumbles: the move is told once it lands
    tumbles: 0,
    shownFace: 0,
    running: false,   // "Hasta que pare"
    dragged: -1,
    opener: null,
};
const kChaosMany = [10, 100, 10000];
const kChaosTumbles = 8;
const kChaosTumbleMs = 45;

function chaosWord(text) { return accessKey(translate("ChaosWindow", text)).text; }

// The size of the marks and numbers, grown with the board, as the desktop's.
function chaosUnit(canvas) { return Math.max(1, Math.min(canvas.width, canvas.height) / 500); }

function nameChaos() {
    $("caos").textContent = accessKey(translate("ChaosAction", "&Juego del caos…")).text;
    $("caos").title = "Ctrl+J";
    $("caos-titulo").textContent = chaosWord("Juego del caos");
    $("caos-ejemplo-texto").textContent = chaosWord("&Ejemplo:");
    $("caos-ejemplo").replaceChildren(...["Triángulo de Sierpinski", "Alfombra de Sierpinski", "Pentágono",
                                          "Cuadrado sin repetir vértice", "Los mapas del helecho"].map((t, k) => new Option(chaosWord(t), k)));
    $("caos-vertices-texto").textContent = chaosWord("&Vértices:");
    $("caos-razon-texto").textContent = chaosWord("&Cada tirada, el punto avanza:");
    $("caos-razon").replaceChildren(...["la mitad del camino (1/2)", "un tercio del camino (1/3)", "dos tercios del camino (2/3)",
                                        "lo justo para que las copias se toquen", "otra parte del camino, escrita"]
        .map((t, k) => new Option(chaosWord(t), k)));
    $("caos-regla-texto").textContent = chaosWord("&Regla:");
    $("caos-regla").replaceChildren(...["cualquier vértice", "nunca el mismo vértice dos veces seguidas",
                                        "nunca el vértice opuesto al anterior"].map((t, k) => new Option(chaosWord(t), k)));
    $("caos-medios-texto").textContent = chaosWord("Los puntos &medios de los lados también son vértices");
    $("caos-centro-texto").textContent = chaosWord("El centro t&ambién es un vértice");
    $("caos-tirar").textContent = chaosWord("&Tirar");
    kChaosMany.forEach((n) => { $(`caos-${n}`).textContent = chaosWord("%1 tiradas").replace("%1", coreNumber(n, 0)); });
    $("caos-hasta").textContent = chaosWord("&Hasta que pare");
    $("caos-otra-vez").textContent = chaosWord("Empezar de &nuevo");
    $("caos-semilla-texto").textContent = chaosWord("&Semilla:");
    $("caos-otra").textContent = chaosWord("&Otra tirada");
    $("caos-niveles-texto").textContent = chaosWord("Niveles del triángulo:");
    $("caos-cerrar").textContent = pageWords().close;
    $("caos-tablero").setAttribute("aria-label", chaosWord("Juego del caos"));
    $("caos-razon-escrita").setAttribute("aria-label", chaosWord("otra parte del camino, escrita"));
    chaos.scene = chaosScene();
    $("caos-dado").setAttribute("aria-label", spokenText(chaos.scene.die));
    if ($("caos-dialogo").open)
        drawChaos();
}

function openChaos() {
    const dialog = $("caos-dialogo");
    if (dialog.open)
        return;
    chaos.opener = document.activeElement;
    dialog.showModal();
    fitChaosBoard();
    drawChaos();
    $("caos-tirar").focus();
}

function closeChaos() {
    stopChaosRun();
    $("caos-dialogo").close();
    (chaos.opener && document.contains(chaos.opener) ? chaos.opener : $("picture1")).focus();
    chaos.opener = null;
}

// The board at the screen's pixels: the core plots the points at that size.
function fitChaosBoard() {
    const canvas = $("caos-tablero");
    const ratio = devicePixelRatio || 1;
    const r = canvas.getBoundingClientRect();
    const [w, h] = [Math.max(1, Math.round(r.width * ratio)), Math.max(1, Math.round(r.height * ratio))];
    if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
    }
    state.core._mvcSize(w, h);
}

function chaosScene() {
    const levels = Number($("caos-niveles").value) || 0;
    return JSON.parse(withString(language, (code) => coreString(state.core._mvcScene(code, chaos.rolling ? 1 : 0, levels))));
}

function drawChaos() {
    const core = state.core;
    const canvas = $("caos-tablero");
    const pointer = core._mvcPixels();
    const scene = chaosScene();
    chaos.scene = scene;
    if (!pointer)
        return;
    const context = canvas.getContext("2d");
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, canvas.width * canvas.height * 4);
    context.putImageData(new ImageData(new Uint8ClampedArray(pixels), canvas.width, canvas.height), 0, 0);
    drawChaosMarks(context, scene, chaosUnit(canvas));
    if (!chaos.rolling)
        chaos.shownFace = scene.face;
    drawChaosDie();
    showChaosControls(scene);
    showChaosTexts(scene);
}

// The polygon faint under the points, the move (the way to the target dashed,
// the part walked solid, the new point in the target's colour), and each
// target a disc in its colour with the number the die gives it.
function drawChaosMarks(context, scene, u) {
    context.save();
    context.lineWidth = u;
    context.strokeStyle = "rgb(160,160,160)";
    context.beginPath();
    scene.corners.forEach(([x, y], k) => (k ? context.lineTo(x, y) : context.moveTo(x, y)));
    context.closePath();
    context.stroke();
    const disc = (x, y, r) => { context.beginPath(); context.arc(x, y, r, 0, 2 * Math.PI); };
    const move = scene.move;
    if (move) {
        const target = scene.targets[move.target];
        context.strokeStyle = "black";
        context.setLineDash([6 * u, 4 * u]);
        context.lineWidth = 2 * u;
        context.beginPath();
        context.moveTo(...move.from);
        context.lineTo(...target.at);
        context.stroke();
        context.setLineDash([]);
        context.lineWidth = 3 * u;
        context.beginPath();
        context.moveTo(...move.from);
        context.lineTo(...move.to);
        context.stroke();
        disc(...move.to, 6 * u);
        context.fillStyle = target.colour;
        context.fill();
        context.stroke();
        disc(...move.from, 4 * u);
        context.fillStyle = "white";
        context.lineWidth = 1.5 * u;
        context.fill();
        context.stroke();
    }
    const r = 13 * u;
    context.font = `bold ${Math.round(15 * u)}px "Liberation Sans"`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    scene.targets.forEach((t, k) => {
        disc(...t.at, r);
        context.fillStyle = t.colour;
        context.fill();
        context.lineWidth = (move && move.target === k ? 3.5 : 1.5) * u;
        context.strokeStyle = "black";
        context.stroke();
        const [red, green, blue] = [1, 3, 5].map((i) => parseInt(t.colour.slice(i, i + 2), 16));
        // Black on a light disc, white on a dark one, as the desktop's lightness test.
        context.fillStyle = (Math.max(red, green, blue) + Math.min(red, green, blue)) / 2 > 140 ? "black" : "white";
        context.fillText(String(k + 1), t.at[0], t.at[1]);
    });
    context.restore();
}

// The die as the desktop's: pips on a six-faced die, the number on any other.
const kChaosPips = ["000010000", "100000001", "100010001", "101000101", "101010101", "101101101"];
function drawChaosDie() {
    const canvas = $("caos-dado");
    const ratio = devicePixelRatio || 1;
    const side = Math.round(canvas.getBoundingClientRect().width * ratio) || 72;
    canvas.width = canvas.height = side;
    const context = canvas.getContext("2d");
    const s = side - 4;
    context.clearRect(0, 0, side, side);
    context.lineWidth = s / 30;
    context.strokeStyle = "black";
    context.fillStyle = chaos.rolling ? "rgb(245,245,245)" : "white";
    context.beginPath();
    context.roundRect(2, 2, s, s, s / 6);
    context.fill();
    context.stroke();
    const face = chaos.shownFace;
    // Named by its faces' sentence, then the face up.
    canvas.setAttribute("aria-label", [spokenText(chaos.scene.die), face ? String(face) : ""].join(" ").trim());
    if (!face || !chaos.scene)
        return;
    context.fillStyle = "black";
    if (chaos.scene.faces === 6) {
        [...kChaosPips[face - 1]].forEach((on, k) => {
            if (on === "1") {
                context.beginPath();
                context.arc(2 + s * (0.25 + 0.25 * (k % 3)), 2 + s * (0.25 + 0.25 * Math.floor(k / 3)), s / 11, 0, 2 * Math.PI);
                context.fill();
            }
        });
        return;
    }
    context.font = `bold ${Math.round(s / 2)}px "Liberation Sans"`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    context.fillText(String(face), side / 2, side / 2);
}

function showChaosControls(scene) {
    const focused = document.activeElement;
    const set = (id, apply) => { if (focused !== $(id)) apply($(id)); };
    set("caos-ejemplo", (e) => { e.selectedIndex = scene.preset; });
    set("caos-vertices", (e) => { e.value = scene.maps ? "" : scene.cornerCount; });
    set("caos-razon", (e) => { e.value = scene.ratioChoice; });
    set("caos-razon-escrita", (e) => { e.value = scene.ratio.toFixed(3); });
    set("caos-regla", (e) => { e.value = scene.rule; });
    $("caos-medios").checked = scene.midpoints;
    $("caos-centro").checked = scene.centre;
    // A set of maps has no polygon: its own rule is its maps'.
    for (const id of ["caos-vertices", "caos-razon", "caos-razon-escrita", "caos-regla", "caos-medios", "caos-centro"])
        $(id).disabled = scene.maps;
    set("caos-semilla", (e) => { e.value = scene.seed; });
    $("caos-hasta").setAttribute("aria-pressed", String(chaos.running));
    for (const id of ["caos-tirar", "caos-10", "caos-100", "caos-10000", "caos-hasta"])
        $(id).disabled = scene.full;
}

function showChaosTexts(scene) {
    $("caos-dado-texto").textContent = spokenText(scene.die);
    $("caos-tirada").textContent = spokenText(scene.said);
    const table = document.createElement("table");
    scene.rows.forEach(([target, count, share], k) => {
        const row = table.insertRow();
        const swatch = document.createElement("span");
        swatch.className = "muestra";
        swatch.style.color = scene.targets[k].colour;
        swatch.textContent = "■";
        const name = row.insertCell();
        name.append(swatch, " ", spokenText(target));
        row.insertCell().textContent = count;
        row.insertCell().textContent = share;
    });
    const heading = document.createElement("p");
    heading.textContent = spokenText(scene.heading);
    $("caos-cuentas").replaceChildren(heading, table);
    $("caos-area-fila").hidden = !scene.area;
    // The sentence's own markup is the power's superscript; its parts are escaped.
    $("caos-area").innerHTML = scene.area ? spokenRichText(scene.area) : "";
}

// "Tirar": the core throws; the die tumbles for the eye, then lands on the
// core's face and the move is drawn and told.
function throwChaosDie() {
    if (chaos.rolling)
        landChaosDie();
    const face = state.core._mvcThrow();
    if (!face)
        return;
    chaos.rolling = true;
    chaos.tumbles = kChaosTumbles;
    tumbleChaosDie(face);
}

function tumbleChaosDie(face) {
    if (!chaos.rolling)
        return;
    if (--chaos.tumbles <= 0)
        return landChaosDie();
    const faces = chaos.scene ? chaos.scene.faces : 6;
    let next = chaos.shownFace;
    while (faces > 1 && next === chaos.shownFace)
        next = 1 + Math.floor(Math.random() * faces);
    chaos.shownFace = next;
    drawChaos();
    chaos.tumble = setTimeout(() => tumbleChaosDie(face), kChaosTumbleMs);
}

function landChaosDie() {
    clearTimeout(chaos.tumble);
    chaos.rolling = false;
    state.core._mvcLanded();
    drawChaos();
}

function chaosCommand(run) {
    if (chaos.rolling) {
        clearTimeout(chaos.tumble);
        chaos.rolling = false;
    }
    run();
    drawChaos();
}

// "Hasta que pare": a step each frame, so that the page never waits for it.
function runChaos() {
    if (!chaos.running || !$("caos-dialogo").open)
        return stopChaosRun();
    const going = state.core._mvcRun();
    drawChaos();
    if (!going)
        return stopChaosRun();
    requestAnimationFrame(runChaos);
}

function switchChaosRun() {
    if (chaos.running)
        return stopChaosRun();
    chaosCommand(() => {});
    chaos.running = true;
    $("caos-hasta").setAttribute("aria-pressed", "true");
    requestAnimationFrame(runChaos);
}

function stopChaosRun() {
    chaos.running = false;
    $("caos-hasta").setAttribute("aria-pressed", "false");
}

// The game as the controls set it; a new game stops the running.
function applyChaosControls(typed = false) {
    stopChaosRun();
    if (typed)
        $("caos-razon").value = 4;
    chaosCommand(() => state.core._mvcSetup(Number($("caos-vertices").value), Number($("caos-razon").value),
                                            Number($("caos-razon-escrita").value), Number($("caos-regla").value),
                                            $("caos-medios").checked ? 1 : 0, $("caos-centro").checked ? 1 : 0));
}

function onChaosKey(event) {
    if (event.key === "Escape") {
        event.preventDefault();
        return closeChaos();
    }
    // On the board, the space bar throws, as the die's button does.
    if (event.target === $("caos-tablero") && (event.key === " " || event.key === "Enter")) {
        event.preventDefault();
        throwChaosDie();
    }
}

function watchChaosBoard() {
    const canvas = $("caos-tablero");
    const at = (event) => {
        const r = canvas.getBoundingClientRect();
        return [(event.clientX - r.left) * canvas.width / r.width, (event.clientY - r.top) * canvas.height / r.height];
    };
    canvas.addEventListener("pointerdown", (event) => {
        const corner = state.core._mvcCornerAt(...at(event), 16 * chaosUnit(canvas));
        if (corner < 0)
            return;
        stopChaosRun();
        chaos.dragged = corner;
        canvas.setPointerCapture(event.pointerId);
        canvas.classList.add("arrastrando");
    });
    canvas.addEventListener("pointermove", (event) => {
        if (chaos.dragged >= 0)
            chaosCommand(() => state.core._mvcDrag(chaos.dragged, ...at(event)));
        else
            canvas.classList.toggle("sobre-vertice", state.core._mvcCornerAt(...at(event), 16 * chaosUnit(canvas)) >= 0);
    });
    const drop = () => {
        if (chaos.dragged < 0)
            return;
        chaos.dragged = -1;
        canvas.classList.remove("arrastrando");
        chaosCommand(() => state.core._mvcDropped());
    };
    canvas.addEventListener("pointerup", drop);
    canvas.addEventListener("pointercancel", drop);
    new ResizeObserver(() => {
        if ($("caos-dialogo").open) {
            fitChaosBoard();
            drawChaos();
        }
    }).observe(canvas);
}

function wireChaos() {
    $("caos").addEventListener("click", openChaos);
    $("caos-cerrar").addEventListener("click", closeChaos);
    $("caos-dialogo").addEventListener("close", stopChaosRun);
    $("caos-ejemplo").addEventListener("change", (e) => {
        stopChaosRun();
        chaosCommand(() => state.core._mvcChoosePreset(Number(e.target.value)));
    });
    for (const id of ["caos-vertices", "caos-razon", "caos-regla", "caos-medios", "caos-centro"])
        $(id).addEventListener("change", () => applyChaosControls());
    $("caos-razon-escrita").addEventListener("change", () => applyChaosControls(true));
    $("caos-tirar").addEventListener("click", throwChaosDie);
    for (const n of kChaosMany)
        $(`caos-${n}`).addEventListener("click", () => chaosCommand(() => state.core._mvcPlay(n)));
    $("caos-hasta").addEventListener("click", switchChaosRun);
    $("caos-otra-vez").addEventListener("click", () => { stopChaosRun(); chaosCommand(() => state.core._mvcRestart()); });
    // A seed the core refuses leaves the one played, shown again.
    $("caos-semilla").addEventListener("change", (e) => { stopChaosRun(); chaosCommand(() => state.core._mvcSetSeed(Number(e.target.value))); });
    $("caos-otra").addEventListener("click", () => { stopChaosRun(); chaosCommand(() => state.core._mvcAnotherSeed(Math.random())); });
    $("caos-niveles").addEventListener("input", () => drawChaos());
    watchChaosBoard();
}
