// "Haz tu fractal" on the page: the desktop's generator editor, run by the
// core (core.js's mvg… calls). This file only turns the pointer and the keys
// into the editor's actions and draws the scene the core hands back, in the
// desktop widget's colours.
"use strict";

const kLongPress = 500;  // ms a finger rests on a point to take it away, as a right click
const kMarkColours = ["rgb(0,70,190)", "rgb(120,120,120)", "rgb(220,110,0)"];  // replaced, kept, mirrored

const generator = {
    shown: false,
    scene: null,
    refusal: "",
};

function coreJson(pointer) { return JSON.parse(coreString(pointer)); }

// A core sentence in the language spoken, its arguments put in.
function generatorName() {
    const name = generator.scene ? generator.scene.name : "";
    return name ? translate("Generador", name) : translate("Generador", "Tu fractal");
}

function dimensionLine() {
    return spokenText(withString(language, (code) => coreJson(state.core._mvgDimension(code))));
}

// After every action: 1 the generator changed, 2 refused with a reason.
function generatorReacted(code) {
    if (code === 2) {
        generator.refusal = spokenText(coreJson(state.core._mvgRefused()));
    } else if (code === 1) {
        generator.refusal = "";
        generator.scene = coreJson(state.core._mvgScene());  // the name the caption shows, among the rest
        redraw();
        followLab();
        followLevels();
    }
    showGenerator();
    return code;
}

function showGenerator() {
    const core = state.core;
    generator.scene = coreJson(core._mvgScene());
    const scene = generator.scene;
    // The name as the desktop's field shows it; the text being typed is the name already.
    const name = scene.name ? translate("Generador", scene.name) : "";
    if ($("g-nombre").value !== name)
        $("g-nombre").value = name;
    $("g-iniciador").value = String(scene.initiator);
    $("g-reticula").value = String(scene.lattice);
    $("g-divisiones").value = String(scene.divisions);
    $("g-divisiones").disabled = scene.lattice === 2;
    $("g-deshacer").disabled = !scene.canUndo;
    $("g-rehacer").disabled = !scene.canRedo;
    $("g-numeros").textContent = dimensionLine();
    $("g-estado").textContent = generator.refusal;
    drawEditor();
}

function drawEditor() {
    const canvas = $("g-editor");
    const ratio = devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    const width = Math.max(1, Math.round(box.width * ratio));
    const height = Math.max(1, Math.round(box.height * ratio));
    if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        state.core._mvgEditorSize(box.width, box.height);
        generator.scene = coreJson(state.core._mvgScene());
    }
    const scene = generator.scene;
    const c = canvas.getContext("2d");
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    c.fillStyle = "#fff";
    c.fillRect(0, 0, box.width, box.height);
    c.lineCap = "round";
    c.fillStyle = "rgb(170,170,170)";
    for (const [x, y] of scene.dots) {
        c.beginPath();
        c.arc(x, y, 1.25, 0, 2 * Math.PI);
        c.fill();
    }
    c.strokeStyle = "rgb(255,170,170)";
    c.lineWidth = 1.5;
    c.beginPath();
    for (const [[ax, ay], [bx, by]] of scene.next) {
        c.moveTo(ax, ay);
        c.lineTo(bx, by);
    }
    c.stroke();
    c.lineWidth = 3;
    for (const [[ax, ay], [bx, by], mark] of scene.segments) {
        c.strokeStyle = kMarkColours[mark];
        c.setLineDash(mark === 1 ? [9, 6] : []);
        c.beginPath();
        c.moveTo(ax, ay);
        c.lineTo(bx, by);
        c.stroke();
    }
    c.setLineDash([]);
    c.lineWidth = 2;
    for (const [[ax, ay], [bx, by], mark] of scene.segments) {
        c.strokeStyle = kMarkColours[mark];
        c.fillStyle = "#fff";
        c.beginPath();
        c.arc((ax + bx) / 2, (ay + by) / 2, 5, 0, 2 * Math.PI);
        c.fill();
        c.stroke();
    }
    c.lineWidth = 1.5;
    c.strokeStyle = "#000";
    scene.points.forEach(([x, y], k) => {
        c.beginPath();
        if (k === 0 || k === scene.points.length - 1) {
            c.fillStyle = "#000";
            c.rect(x - 5, y - 5, 10, 10);
        } else {
            c.fillStyle = k - 1 === scene.selected ? "rgb(255,200,0)" : "#fff";
            c.arc(x, y, 6, 0, 2 * Math.PI);
        }
        c.fill();
        c.stroke();
    });
    if (document.activeElement === canvas) {
        c.strokeStyle = "#000";
        c.lineWidth = 1;
        c.setLineDash([1, 2]);
        c.strokeRect(0.5, 0.5, box.width - 1, box.height - 1);
        c.setLineDash([]);
    }
}

// The level shown, as the desktop window's "Nivel 4 de 7".
function showGeneratorLevel() {
    const core = state.core;
    const level = core._mvgLevel();
    const highest = core._mvgHighest();
    $("label1").textContent = generatorName();
    $("label2").textContent = "";
    $("tnivel").textContent = translate("GeneratorWindow", "Nivel %1 de %2").replace("%1", level).replace("%2", highest);
    $("disminuir").disabled = level <= 1;
    $("aumentar").disabled = level >= highest;
    $("picture1").setAttribute("aria-label", translate("Figura", "%1, nivel %2").replace("%1", generatorName())
        .replace("%2", level));
}

function stepGeneratorLevel(by) {
    state.core._mvgSetLevel(state.core._mvgLevel() + by);
}

function renderGenerator(width, height, scale, x, y, penScale) {
    return state.core._mvgRender(width, height, scale, x, y, penScale);
}

function enterGenerator() {
    stopConstruction();
    generator.shown = true;
    state.chosen = false;
    state.core._mvViewReset();
    for (const input of document.querySelectorAll("#figuras input"))
        input.checked = false;
    $("ventana").classList.add("generador");
    $("generador").hidden = false;
    $("haz-tu-fractal").setAttribute("aria-pressed", "true");
    layout();
    showGenerator();
    followLab();
    followLevels();
    $("g-editor").focus();
}

function leaveGenerator() {
    if (!generator.shown)
        return;
    generator.shown = false;
    $("ventana").classList.remove("generador");
    $("generador").hidden = true;
    $("haz-tu-fractal").setAttribute("aria-pressed", "false");
    $("disminuir").disabled = $("aumentar").disabled = false;
    $("label2").textContent = translate("Ventana", "Nivel");
    layout();
}

function openGeneratorFile(file) {
    file.arrayBuffer().then((buffer) => {
        const bytes = new Uint8Array(buffer);
        const core = state.core;
        const pointer = core._malloc(Math.max(1, bytes.length));
        core.HEAPU8.set(bytes, pointer);
        try {
            generatorReacted(core._mvgOpen(pointer, bytes.length));
        } finally {
            core._free(pointer);
        }
    });
}

// The file the desktop saves under the name it suggests.
function downloadGenerator() {
    // A name of signs alone is saved under the name of a generator without one.
    const stem = withString(generatorName(), (name) => withString(translate("Generador", "Tu fractal"),
        (unnamed) => coreString(state.core._mvFileStemOr(name, unnamed))));
    const bytes = coreString(state.core._mvgFile());
    download(new Blob([bytes], {type: "application/json"}), `${stem}.json`);
}

function speakGenerator() {
    const t = (text) => accessKey(translate("GeneratorWindow", text)).text;
    $("haz-tu-fractal").textContent = accessKey(translate("GeneratorAction", "Ha&z tu fractal…")).text.replace("…", "");
    $("g-ejemplos-texto").textContent = t("&Ejemplos:");
    $("g-nombre-texto").textContent = t("&Nombre:");
    $("g-nombre").placeholder = translate("Generador", "Tu fractal");
    $("g-iniciador-texto").textContent = t("&Iniciador:");
    $("g-reticula-texto").textContent = t("&Retícula:");
    $("g-divisiones").title = t("Divisiones entre los extremos");
    $("g-divisiones").setAttribute("aria-label", t("Divisiones entre los extremos"));
    $("g-abrir").textContent = t("&Abrir…");
    $("g-archivo").setAttribute("aria-label", t("&Abrir…"));
    $("g-guardar").textContent = t("&Guardar…");
    $("g-deshacer").textContent = t("Deshacer");
    $("g-rehacer").textContent = t("Rehacer");
    $("g-editor").setAttribute("aria-label", t("Generador"));
    const presets = coreJson(state.core._mvgPresets());
    $("g-ejemplos").replaceChildren(new Option(t("Elige uno…"), ""),
        ...presets.map(([file, name], k) => new Option(name ? translate("Generador", name) : file.replace(/\.json$/, ""),
                                                        String(k))));
    $("g-iniciador").replaceChildren(...["Segmento", "Triángulo", "Cuadrado"].map((w, k) => new Option(t(w), String(k))));
    $("g-reticula").replaceChildren(...["Cuadrada", "Triangular", "Libre"].map((w, k) => new Option(t(w), String(k))));
    const colour = (c) => `<span style="color:${c}">`;
    // The desktop's legend, its colours as the editor draws the marks.
    $("g-leyenda").innerHTML = translate("GeneratorWindow", "Pulsa para añadir un punto, arrástralo para moverlo y pulsa con el botón derecho para borrarlo. El círculo de cada segmento cambia su marca: %1azul, se sustituye%4; %2gris, se mantiene%4; %3naranja, se sustituye reflejado%4.")
        .replace("%1", colour("#0046be")).replace("%2", colour("#787878")).replace("%3", colour("#dc6e00"))
        .replaceAll("%4", "</span>");
    if (generator.shown) {
        showGenerator();
        showGeneratorLevel();
    }
}

// A click or a tap adds a point, a drag moves one, the right button or a
// finger resting on a point takes it away.
function watchEditor(canvas) {
    const placeOf = (event) => {
        const r = canvas.getBoundingClientRect();
        return [event.clientX - r.left, event.clientY - r.top];
    };
    let held = null;
    canvas.addEventListener("contextmenu", (event) => event.preventDefault());
    canvas.addEventListener("pointerdown", (event) => {
        canvas.focus();
        if (event.button !== 0 && event.button !== 2)
            return;
        const [x, y] = placeOf(event);
        canvas.setPointerCapture(event.pointerId);
        generatorReacted(state.core._mvgPress(x, y, event.button === 2 ? 1 : 0));
        if (event.button === 0 && event.pointerType !== "mouse" && generator.scene.selected >= 0) {
            held = {id: event.pointerId, x, y, timer: setTimeout(() => {
                held = null;
                generatorReacted(state.core._mvgRelease());
                generatorReacted(state.core._mvgDelete());
            }, kLongPress)};
        }
    });
    canvas.addEventListener("pointermove", (event) => {
        if (!canvas.hasPointerCapture(event.pointerId))
            return;
        const [x, y] = placeOf(event);
        if (held && Math.hypot(x - held.x, y - held.y) > 4) {
            clearTimeout(held.timer);
            held = null;
        }
        generatorReacted(state.core._mvgMove(x, y));
    });
    const up = (event) => {
        if (held) {
            clearTimeout(held.timer);
            held = null;
        }
        if (event.button === 0 || event.type === "pointercancel")
            generatorReacted(state.core._mvgRelease());
    };
    canvas.addEventListener("pointerup", up);
    canvas.addEventListener("pointercancel", up);
    canvas.addEventListener("focus", drawEditor);
    canvas.addEventListener("blur", drawEditor);
}

// Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) anywhere in the view, Delete on the editor.
function onGeneratorKey(event) {
    if (!generator.shown || event.target instanceof HTMLInputElement || event.target instanceof HTMLSelectElement)
        return;
    const key = event.key.toLowerCase();
    let action = null;
    if (event.ctrlKey && !event.altKey && key === "z")
        action = event.shiftKey ? () => state.core._mvgRedo() : () => state.core._mvgUndo();
    else if (event.ctrlKey && !event.altKey && key === "y")
        action = () => state.core._mvgRedo();
    else if (event.target === $("g-editor") && (event.key === "Delete" || event.key === "Backspace"))
        action = () => state.core._mvgDelete();
    if (action) {
        event.preventDefault();
        event.stopPropagation();
        generatorReacted(action());
    }
}

function wireGenerator() {
    $("haz-tu-fractal").addEventListener("click", enterGenerator);
    $("g-ejemplos").addEventListener("change", (event) => {
        if (event.target.value !== "")
            generatorReacted(state.core._mvgChoosePreset(Number(event.target.value)));
        event.target.value = "";
    });
    $("g-nombre").addEventListener("input", (e) => generatorReacted(withString(e.target.value, (s) => state.core._mvgRename(s))));
    $("g-iniciador").addEventListener("change", (e) => generatorReacted(state.core._mvgSetInitiator(Number(e.target.value))));
    const latticeChosen = () => generatorReacted(state.core._mvgSetLattice(Number($("g-reticula").value),
                                                                          Number($("g-divisiones").value)));
    $("g-reticula").addEventListener("change", latticeChosen);
    $("g-divisiones").addEventListener("change", latticeChosen);
    $("g-abrir").addEventListener("click", () => $("g-archivo").click());
    $("g-archivo").addEventListener("change", (event) => {
        if (event.target.files.length > 0)
            openGeneratorFile(event.target.files[0]);
        event.target.value = "";
    });
    $("g-guardar").addEventListener("click", downloadGenerator);
    $("g-deshacer").addEventListener("click", () => generatorReacted(state.core._mvgUndo()));
    $("g-rehacer").addEventListener("click", () => generatorReacted(state.core._mvgRedo()));
    document.addEventListener("keydown", onGeneratorKey, true);
    watchEditor($("g-editor"));
    new ResizeObserver(() => generator.shown && drawEditor()).observe($("g-editor"));
}
