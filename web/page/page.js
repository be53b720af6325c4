// Morvela in the browser: the page around the core (core.js, the program's
// own drawing code compiled to WebAssembly). The core keeps the window's
// state and draws; this file lays the page out, turns clicks, keys, the wheel
// and touches into the window's commands, and puts the pixels on the canvases.
"use strict";

const kTwipsPerPixel = 15;
const kLanguages = [["es", "Castellano"], ["ca", "Català"], ["gl", "Galego"], ["eu", "Euskara"], ["en", "English"]];
const kWheelNotch = 120;  // a wheel's notch, in eighths of a degree (deltaY 100 in Chromium)
const kArrowStep = 0.125;  // the arrow keys move a zoomed view by this share of it
// Liberation Sans leaves a gap of 67/2048 em between lines, which Qt counts
// in a line's height and the canvas's metrics leave out.
const kLineGap = 67 / 2048;

let language = "es";

// Looks a program's message up in the translations made from its .ts files.
// The page's own words (words.js) call it as qsTranslate, under which lupdate
// finds them; the window's words it shows are looked up here, in their
// contexts, and stay the window's to translate.
function translate(context, text) {
    if (language === "es")
        return text;
    const table = self.MORVELA_WORDS[language] || {};
    return table[context + "\u0004" + text] || text;
}

// A message with %Ln in the singular or the plural, as the language says it:
// the singular for one, the plural for any other count, in all five.
function translatePlural(context, text, n) {
    const table = self.MORVELA_WORDS[language] || {};
    const forms = table[context + "\u0004" + text];
    const chosen = Array.isArray(forms) ? forms[n === 1 ? 0 : forms.length - 1] : text;
    return chosen.replace("%Ln", coreNumber(n, 0));
}

const qsTranslate = translate;

// A text of the core (web/core/page_text.h) in the language spoken: each text
// translated whole, then its parts put in, %1 to %99 in one pass as Qt's
// arg() and the desktop's do, so that a part holding "%2" stays as written.
function spokenText(text) { return filledText(text, spokenText); }

// The same for rich text, each part escaped as plain words, as the desktop's
// spokenRichText.
function spokenRichText(text) { return filledText(text, (part) => escapeHtml(spokenText(part))); }

function escapeHtml(s) {
    return s.replace(/[&<>"]/g, (c) => ({"&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;"})[c]);
}

function filledText(text, partText) {
    if (text === null || typeof text === "string")
        return text ?? "";
    let frame = text.context ? translate(text.context, text.text) : text.text;
    if (text.accessKey)
        frame = frame.replaceAll("&", "");
    const parts = text.parts.map((part) => partText(part));
    const out = frame.replace(/%(\d\d?)/g, (all, n) => (n >= 1 && n <= parts.length ? parts[n - 1] : all));
    return text.capitalised && out ? out.charAt(0).toUpperCase() + out.slice(1) : out;
}

// Numbers in the page's language, written by the core as the desktop writes
// them: so many decimals, or so many significant figures.
function coreNumber(v, decimals) {
    return withString(language, (code) => coreString(state.core._mvNumber(v, decimals, code)));
}
function coreSignificant(v, figures) {
    return withString(language, (code) => coreString(state.core._mvSignificant(v, figures, code)));
}

// "&Copo de nieve" -> the text without "&", and the access key after it.
function accessKey(caption) {
    const at = caption.indexOf("&");
    return {text: caption.replace("&", ""), key: at >= 0 ? caption[at + 1].toLowerCase() : ""};
}

function resolveLanguage(choice) {
    if (kLanguages.some(([code]) => code === choice))
        return choice;
    for (const wanted of navigator.languages || [navigator.language]) {
        const code = wanted.split(/[-_]/)[0].toLowerCase();
        if (kLanguages.some(([c]) => c === code))
            return code;
    }
    return "es";
}

// The box's text: measured and drawn by the canvas in the box's font, Arial 9
// points (Liberation Sans), 12 pixels at 96 dpi.
const text = {
    pending: [],
    ruler: document.createElement("canvas").getContext("2d"),
    font(scale) { return `${12 * scale}px "Liberation Sans"`; },
    advance(s, scale) {
        this.ruler.font = this.font(scale);
        return this.ruler.measureText(s).width;
    },
    metrics(scale) {
        this.ruler.font = this.font(scale);
        const m = this.ruler.measureText("Hg");
        return {ascent: m.fontBoundingBoxAscent, descent: m.fontBoundingBoxDescent};
    },
    lineSpacing(scale) {
        const m = this.metrics(scale);
        return m.ascent + m.descent + kLineGap * 12 * scale;
    },
    draw(x, y, s, r, g, b, scale) { this.pending.push({x, y, s, colour: `rgb(${r},${g},${b})`, scale}); },
    // Draws what the core printed, over the pixels just put on the canvas.
    flush(context) {
        for (const t of this.pending) {
            context.font = this.font(t.scale);
            context.fillStyle = t.colour;
            context.textBaseline = "alphabetic";
            context.fillText(t.s, t.x, t.y + this.metrics(t.scale).ascent);
        }
        this.pending = [];
    },
};

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);
// ?scale=1 draws at the desktop's size, pixel for pixel; the core checks it
// once it is ready, before the first layout.
let forcedScale = null;

const state = {
    core: null,
    chosen: false,    // a figure has been chosen: the box explains it
    fit: 1,           // device pixels per logical pixel of the whole canvas
    // The view, kept by the core as the window keeps its canvas's: the zoom
    // and the twip at the view's top left.
    get zoom() { return this.core ? this.core._mvViewZoom() : 1; },
    get ox() { return this.core ? this.core._mvViewX() : 0; },
    get oy() { return this.core ? this.core._mvViewY() : 0; },
    width: 1, height: 1,
    construction: null,
    lastRedraw: 0,    // ms the last redraw of the figure took, with working it out again
};

function canvasTwips() { return [state.core._mvCanvasWidth(), state.core._mvCanvasHeight()]; }
function pixelsFor(twips, scale) { return Math.max(1, Math.round(twips * scale / kTwipsPerPixel)); }

// The canvases only ever receive whole pictures from the core: kept in
// memory, not on the graphics card, they take them without a round trip.
function context2d(canvas) { return canvas.getContext("2d", {willReadFrequently: true}); }

function putPixels(canvas, pointer, width, height) {
    const bytes = new Uint8ClampedArray(state.core.HEAPU8.buffer, pointer, width * height * 4);
    context2d(canvas).putImageData(new ImageData(bytes, width, height), 0, 0);
}

// The figure canvas as large as its place allows, at the screen's own resolution.
function layout() {
    const [tw, th] = canvasTwips();
    const place = $("lienzo").getBoundingClientRect();
    const ratio = devicePixelRatio || 1;
    state.fit = forcedScale || Math.max(0.25, Math.min(place.width * ratio * kTwipsPerPixel / tw,
                                                       place.height * ratio * kTwipsPerPixel / th));
    state.width = pixelsFor(tw, state.fit);
    state.height = pixelsFor(th, state.fit);
    const canvas = $("picture1");
    canvas.width = state.width;
    canvas.height = state.height;
    canvas.style.width = `${state.width / ratio}px`;
    canvas.style.height = `${state.height / ratio}px`;
    state.core._mvViewArea(state.width, state.height, state.fit);
    redraw();
    explain();
}

// The figure drawn on the view; a command that has just changed the figure
// or its level times itself from its start, since the core draws as it works
// the figure out.
function redraw(start = performance.now()) {
    if (state.construction)
        return viewConstruction();
    const scale = state.core._mvViewScale();
    const pointer = (generator.shown ? renderGenerator : state.core._mvRender)(state.width, state.height, scale,
                                                                            state.ox, state.oy, state.fit);
    putPixels($("picture1"), pointer, state.width, state.height);
    state.lastRedraw = performance.now() - start;
    showLevel();
    followAddress();
}

function showLevel() {
    followWorksheet();
    if (generator.shown)
        return showGeneratorLevel();
    const core = state.core;
    $("tnivel").textContent = coreString(core._mvLevelCaption()).trim();
    $("zoom").textContent = translate("CanvasWidget", "Zoom %1×")
        .replace("%1", coreSignificant(core._mvViewShownZoom(), 3));
    $("picture1").setAttribute("aria-label", `${figureName(core._mvFigure())}: ` +
        translate("MainWindow", "Nivel 1 a %1").replace("%1", core._mvMaximum(core._mvFigure())));
    $("picture1").setAttribute("aria-description", `${translate("Ventana", "Nivel")} ${$("tnivel").textContent}`);
}

function coreString(pointer) { return state.core.UTF8ToString(pointer); }
function figureName(code) { return accessKey(translate("Figura", coreString(state.core._mvCaption(code)))).text; }

function withString(s, use) {
    const core = state.core;
    const size = core.lengthBytesUTF8(s) + 1;
    const pointer = core._malloc(size);
    core.stringToUTF8(s, pointer, size);
    try {
        return use(pointer);
    } finally {
        core._free(pointer);
    }
}

// The explanation box: the Spanish one the program has always had, or the
// translated paragraph broken into the same box.
function explain() {
    const core = state.core;
    const canvas = $("caja");
    const zone = $("caja-zona").getBoundingClientRect();
    const ratio = devicePixelRatio || 1;
    // As wide as the page, but never more than a quarter of its height, nor twice its size.
    const scale = forcedScale || Math.max(0.75 * ratio, Math.min(2 * ratio,
        zone.width * ratio * kTwipsPerPixel / core._mvBoxWidth(),
        innerHeight * 0.25 * ratio * kTwipsPerPixel / core._mvBoxHeight()));
    const width = core._mvBoxPixelsWide(scale);
    const height = core._mvBoxPixelsHigh(scale);
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${width / ratio}px`;
    canvas.style.height = `${height / ratio}px`;
    const context = context2d(canvas);
    if (generator.shown) {
        $("label1").textContent = generatorName();
        return;
    }
    if (!state.chosen) {
        context.fillStyle = "#fff";
        context.fillRect(0, 0, width, height);
        $("label1").textContent = translate("Ventana", "       Seleccione opción");
        canvas.setAttribute("aria-description", translate("Lector", "Vacía hasta que se elija una figura."));
        return;
    }
    const code = core._mvFigure();
    const title = translate("Explicacion", coreString(core._mvTitle(code)));
    const source = coreString(core._mvParagraph(code));
    const paragraph = language === "es" ? "" : translate("Explicacion", source);
    const pointer = withString(title, (t) => withString(paragraph, (p) => core._mvExplain(code, scale, t, p)));
    putPixels(canvas, pointer, width, height);
    text.flush(context);
    $("label1").textContent = title;
    canvas.setAttribute("aria-description", (paragraph || source).replace(/<\/?em>/g, ""));
}

// The window's commands; any of them ends a construction first.
function command(run) {
    stopConstruction();
    const start = performance.now();
    run();
    redraw(start);
    followMeasures();
    followLab();
    followLevels();
}

// Another figure goes back to the whole canvas, as on the desktop.
function choose(code) {
    leaveGenerator();
    state.chosen = true;
    state.core._mvViewReset();
    command(() => state.core._mvChoose(code));
    explain();
    for (const input of document.querySelectorAll("#figuras input"))
        input.checked = Number(input.value) === code;
}

function zoomAbout(factor, px, py) {
    state.core._mvViewZoomBy(factor, px, py);
    redraw();
}

function panBy(dx, dy) {
    state.core._mvViewPan(dx, dy);
    redraw();
}

function wholeFigure() {
    state.core._mvViewReset();
    redraw();
}

// The construction: the figure shown drawn again stroke by stroke.
function startConstruction() {
    stopConstruction();
    const strokes = constructionStart();
    if (strokes === 0)
        return;
    state.construction = {strokes, shown: 0, paused: false, perSecond: state.core._mvSpeedFit(strokes, generator.shown ? 1 : 0),
                          last: performance.now(), carry: 0};
    $("pausa").setAttribute("aria-pressed", "false");
    tellConstruction();
    requestAnimationFrame(stepConstruction);
}

function stepConstruction(now) {
    const c = state.construction;
    if (!c)
        return;
    if (!c.paused) {
        // A frame's time may come before the moment the construction started,
        // which must not count as a step back: the core never goes back.
        c.carry += Math.max(0, now - c.last) / 1000 * c.perSecond;
        const more = Math.floor(c.carry);
        c.carry -= more;
        c.shown = Math.min(c.strokes, c.shown + more);
        showConstruction();
    }
    c.last = now;
    if (c.shown >= c.strokes)
        return finishConstruction();
    requestAnimationFrame(stepConstruction);
}

// The construction of what is shown, on the canvas's view or the projector's screen.
function constructionStart() {
    const kind = generator.shown ? 1 : 0;
    if (projector.open)
        return state.core._mvpConstructionStart(kind, projector.figureWidth, projector.height);
    return state.core._mvConstructionStart(kind, state.width, state.height, state.core._mvViewScale(), state.ox, state.oy,
                                           state.fit);
}

// The construction on a new view (zoomed, moved, resized), as far as it had got.
function viewConstruction() {
    const c = state.construction;
    constructionStart();
    showConstruction();
    return c;
}

function showConstruction() {
    const c = state.construction;
    if (projector.open) {
        putPixels($("proyeccion"), state.core._mvpConstructionShow(c.shown), projector.figureWidth, projector.height);
        drawProjectorQr(projectorQrColumn());
    } else
        putPixels($("picture1"), state.core._mvConstructionShow(c.shown), state.width, state.height);
}

function pauseConstruction() {
    const c = state.construction;
    if (!c)
        return startConstruction();
    c.paused = !c.paused;
    $("pausa").setAttribute("aria-pressed", String(c.paused));
    tellConstruction();
}

function oneMoreStroke() {
    const c = state.construction;
    if (c && c.paused && c.shown < c.strokes) {
        c.shown += 1;
        showConstruction();
        tellConstruction();
    }
}

// One step up or down the desktop's ladder of speeds.
function changeSpeed(faster) {
    const c = state.construction;
    if (c) {
        c.perSecond = faster ? state.core._mvSpeedFaster() : state.core._mvSpeedSlower();
        tellConstruction();
    }
}

function finishConstruction() {
    if (!state.construction)
        return;
    state.construction = null;
    $("pausa").setAttribute("aria-pressed", "false");
    $("estado").textContent = translate("ConstructionPlayer", "Construcción terminada.");
    redraw();
    projectorRedraw();
}

function stopConstruction() {
    if (state.construction) {
        state.construction = null;
        $("pausa").setAttribute("aria-pressed", "false");
    }
}

function tellConstruction() {
    const c = state.construction;
    const status = c.paused
        ? translate("ConstructionPlayer",
                      "Construcción en pausa en el trazo %L1 de %L2: Espacio sigue, la flecha derecha añade un trazo, Esc la termina.")
              .replace("%L1", coreNumber(c.shown, 0)).replace("%L2", coreNumber(c.strokes, 0))
        : translate("ConstructionPlayer", "Construcción de %1 trazo a trazo, %2: Espacio la detiene, Esc la termina.")
              .replace("%1", generator.shown ? generatorName() : figureName(state.core._mvFigure()))
              .replace("%2", translatePlural("ConstructionPlayer", "%Ln trazos por segundo", Math.round(c.perSecond)));
    $("estado").textContent = status;
}

// "Curva dragón, nivel 10": the words a picture of the figure is called by.
function figureAndLevel() {
    const core = state.core;
    const [name, level] = generator.shown ? [generatorName(), core._mvgLevel()]
                                          : [figureName(core._mvFigure()), core._mvLevel()];
    // In one step, so that a "%2" in a pupil's name stays as written.
    return translate("Figura", "%1, nivel %2").replace(/%([12])/g, (_, k) => (k === "1" ? name : String(level)));
}

// The desktop's file names from those words, by the same code: lower case,
// marks dropped from a..z, letters of other scripts kept, words joined by "-"
// ("curva-dragon-nivel-10", "שלום-nivel-2").
function fileStemOf(words) { return withString(words, (w) => coreString(state.core._mvFileStem(w))); }

function download(blob, name) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
}

function savePng() {
    const name = `${fileStemOf(figureAndLevel())}.png`;
    $("picture1").toBlob((blob) => download(blob, name), "image/png");
}

// The desktop's SVG file, written by the same code, its title in the page's language.
function saveSvg() {
    const core = state.core;
    const title = figureAndLevel();
    const svg = withString(title, (t) => coreString(core._mvSvg(core._mvFigure(), core._mvLevel(), core._mvShowsPrevious(), t)));
    download(new Blob([svg], {type: "image/svg+xml"}), `${fileStemOf(title)}.svg`);
}

function toggleFullScreen() {
    if (document.fullscreenElement)
        document.exitFullscreen();
    else
        $("ventana").requestFullscreen().catch(() => {});
}

// Every word on the page in the language spoken.
function speak(code) {
    language = code;
    document.documentElement.lang = code;
    const words = pageWords();
    document.title = words.title;
    const core = state.core;
    const figures = $("figuras");
    figures.querySelectorAll("label").forEach((l) => l.remove());
    $("figura-leyenda").textContent = translate("Lector", "Figura");
    // In the order of the desktop's option buttons, top to bottom.
    for (const code of [6, 0, 1, 2, 7, 4, 3, 5]) {
        const caption = accessKey(translate("Figura", coreString(core._mvCaption(code))));
        const label = document.createElement("label");
        const input = document.createElement("input");
        input.type = "radio";
        input.name = "figura";
        input.value = code;
        input.checked = state.chosen && core._mvFigure() === code;
        input.addEventListener("change", () => choose(code));
        label.append(input, caption.text);
        if (caption.key)
            label.title = `Alt+${caption.key.toUpperCase()}`;
        label.dataset.key = caption.key;
        figures.append(label);
    }
    $("label2").textContent = translate("Ventana", "Nivel");
    $("disminuir").setAttribute("aria-label", translate("Lector", "Nivel anterior"));
    $("aumentar").setAttribute("aria-label", translate("Lector", "Nivel siguiente"));
    $("tnivel").setAttribute("aria-label", translate("Lector", "Nivel"));
    $("construir").textContent = accessKey(translate("ConstructionPlayer", "&Ver la construcción")).text;
    $("pausa").textContent = words.pause;
    $("despacio").setAttribute("aria-label", accessKey(translate("ConstructionPlayer", "Más de&spacio")).text);
    $("deprisa").setAttribute("aria-label", accessKey(translate("ConstructionPlayer", "Más &deprisa")).text);
    $("terminar").setAttribute("aria-label", accessKey(translate("ConstructionPlayer", "T&erminar la construcción")).text);
    for (const id of ["despacio", "deprisa", "terminar"])
        $(id).title = $(id).getAttribute("aria-label");
    $("anterior-texto").textContent = accessKey(translate("ConstructionPlayer", "Comparar con el &nivel anterior")).text;
    $("png").textContent = words.savePng;
    $("svg").textContent = words.saveSvg;
    nameMeasures();
    nameLab();
    nameLevels();
    nameChaos();
    nameMaps();
    $("completa").textContent = words.fullScreen;
    $("acercar").setAttribute("aria-label", words.zoomIn);
    $("alejar").setAttribute("aria-label", words.zoomOut);
    $("entera").setAttribute("aria-label", words.wholeFigure);
    for (const id of ["acercar", "alejar", "entera"])
        $(id).title = $(id).getAttribute("aria-label");
    $("idioma-texto").textContent = accessKey(translate("LanguageMenu", "Idi&oma")).text + " ";
    $("caja").setAttribute("aria-label", translate("Lector", "Explicación"));
    $("label4").textContent = words.credit;
    $("sin-animacion").textContent = words.noAnimation;
    const menu = $("idioma");
    const remembered = localStorage.getItem("idioma") || "";
    menu.replaceChildren(new Option(accessKey(translate("LanguageMenu", "Idioma del &sistema")).text, ""),
                         ...kLanguages.map(([c, name]) => new Option(name, c)));
    menu.value = remembered;
    speakGenerator();
    speakSheet();
    speakWorksheet();
    showLevel();
    explain();
    speakProjector();
    speakShare();
    followAddress();
}

function onKey(event) {
    if (projector.open)
        return onProjectorKey(event);
    if (labClassOpen())
        return onLabClassKey(event);
    if ($("caos-dialogo").open)
        return onChaosKey(event);
    if ($("mapas-dialogo").open)
        return onMapsKey(event);
    if (event.key === "F5" && $("laboratorio").open) {
        event.preventDefault();
        return projectLab();
    }
    if (classMeasuresOpen()) {
        if (event.key === "Escape" || event.key === "F5") {
            event.preventDefault();
            closeClassMeasures();
        }
        return;
    }
    if (event.key === "F5" && $("medidas").open) {
        event.preventDefault();
        return projectMeasures();
    }
    // The worksheet's dialog keeps its keys: "-" in a level box is no level change.
    if ($("hoja-dialogo").open)
        return;
    const target = event.target;
    // A list, or a line of text such as the pupil's name, takes the letters, "+" and "-" too.
    const typing = target instanceof HTMLSelectElement || (target instanceof HTMLInputElement && target.type === "text");
    const onCanvas = target === $("picture1");
    const c = state.construction;
    if (event.key === "Escape" && $("medidas").open) {
        event.preventDefault();
        return closeMeasures();
    }
    if (event.key === "Escape" && $("laboratorio").open) {
        event.preventDefault();
        return closeLab();
    }
    if (event.key === "Escape" && $("niveles").open) {
        event.preventDefault();
        return closeLevels();
    }
    // Esc leaves full screen, as it leaves the desktop's projector view, also
    // where the browser does not do it itself.
    if (event.key === "Escape" && document.fullscreenElement) {
        event.preventDefault();
        return document.exitFullscreen();
    }
    if (event.altKey && !event.ctrlKey && event.key.length === 1) {
        const label = [...document.querySelectorAll("#figuras label")].find((l) => l.dataset.key === event.key.toLowerCase());
        if (label) {
            event.preventDefault();
            label.querySelector("input").focus();
            choose(Number(label.querySelector("input").value));
        }
        return;
    }
    if (event.ctrlKey && !event.altKey) {
        const centre = [state.width / 2, state.height / 2];
        const step = state.core._mvZoomStep();
        const actions = {"+": () => zoomAbout(step, ...centre), "=": () => zoomAbout(step, ...centre),
                         "-": () => zoomAbout(1 / step, ...centre), "0": wholeFigure, "s": savePng,
                         "m": toggleMeasures, "k": () => switchLevels("copies"), "l": () => switchLevels("strip"),
                         "j": openChaos, "i": openMaps};
        const action = actions[event.key.toLowerCase()];
        if (action) {
            event.preventDefault();
            action();
        }
        return;
    }
    if (event.key === "F5") {
        event.preventDefault();
        return openProjector();
    }
    if (event.key === "F11") {
        event.preventDefault();
        return toggleFullScreen();
    }
    if (typing || event.altKey)
        return;
    if (event.key === "+")
        return event.preventDefault(), command(() => changeLevel(1));
    if (event.key === "-")
        return event.preventDefault(), command(() => changeLevel(-1));
    if (!onCanvas)
        return;
    const arrows = {ArrowLeft: [1, 0], ArrowRight: [-1, 0], ArrowUp: [0, 1], ArrowDown: [0, -1]};
    if (event.key === " ") {
        event.preventDefault();
        pauseConstruction();
    } else if (event.key === "ArrowRight" && c && c.paused) {
        event.preventDefault();
        oneMoreStroke();
    } else if (event.key in arrows && state.zoom > 1) {
        event.preventDefault();
        const [dx, dy] = arrows[event.key];
        panBy(dx * state.width * kArrowStep, dy * state.height * kArrowStep);
    } else if (event.key === "[" || event.key === "]") {
        changeSpeed(event.key === "]");
    } else if (event.key === "Escape" && c) {
        finishConstruction();
    }
}

// The wheel zooms about the pointer; one finger or the mouse drags; two
// fingers pinch and move the view.
function watchPointer(canvas) {
    const down = new Map();
    let pinch = null;
    const devicePoint = (event) => {
        const r = canvas.getBoundingClientRect();
        return [(event.clientX - r.left) * state.width / r.width, (event.clientY - r.top) * state.height / r.height];
    };
    // Where two fingers are: from the moment the second one touches, so that
    // none of their movement is lost.
    const fingers = () => {
        if (down.size !== 2)
            return null;
        const [a, b] = [...down.values()];
        return {span: Math.hypot(a[0] - b[0], a[1] - b[1]), mid: [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2]};
    };
    canvas.addEventListener("wheel", (event) => {
        event.preventDefault();
        zoomAbout(Math.pow(state.core._mvZoomStep(), -event.deltaY / kWheelNotch), ...devicePoint(event));
    }, {passive: false});
    canvas.addEventListener("pointerdown", (event) => {
        canvas.setPointerCapture(event.pointerId);
        down.set(event.pointerId, devicePoint(event));
        pinch = fingers();
        canvas.classList.add("arrastrando");
    });
    canvas.addEventListener("pointermove", (event) => {
        if (!down.has(event.pointerId))
            return;
        const now = devicePoint(event);
        const before = down.get(event.pointerId);
        down.set(event.pointerId, now);
        if (down.size === 1) {
            panBy(now[0] - before[0], now[1] - before[1]);
        } else if (pinch) {
            // Zoomed about where the fingers were, then moved with them: what
            // was under them stays under them.
            const next = fingers();
            zoomAbout(next.span / pinch.span, ...pinch.mid);
            panBy(next.mid[0] - pinch.mid[0], next.mid[1] - pinch.mid[1]);
            pinch = next;
        }
    });
    const up = (event) => {
        down.delete(event.pointerId);
        pinch = fingers();
        if (down.size === 0)
            canvas.classList.remove("arrastrando");
    };
    canvas.addEventListener("pointerup", up);
    canvas.addEventListener("pointercancel", up);
}

function wire() {
    $("aumentar").addEventListener("click", () => command(() => changeLevel(1)));
    $("disminuir").addEventListener("click", () => command(() => changeLevel(-1)));
    $("acercar").addEventListener("click", () => zoomAbout(state.core._mvZoomStep(), state.width / 2, state.height / 2));
    $("alejar").addEventListener("click", () => zoomAbout(1 / state.core._mvZoomStep(), state.width / 2, state.height / 2));
    $("entera").addEventListener("click", wholeFigure);
    $("construir").addEventListener("click", startConstruction);
    $("pausa").addEventListener("click", pauseConstruction);
    $("despacio").addEventListener("click", () => changeSpeed(false));
    $("deprisa").addEventListener("click", () => changeSpeed(true));
    $("terminar").addEventListener("click", finishConstruction);
    $("anterior").addEventListener("change", (e) => command(() => state.core._mvShowPrevious(e.target.checked ? 1 : 0)));
    $("png").addEventListener("click", savePng);
    $("svg").addEventListener("click", saveSvg);
    $("medir").addEventListener("click", toggleMeasures);
    $("medidas-cerrar").addEventListener("click", closeMeasures);
    $("medidas-dibujo").addEventListener("change", (e) => showDrawnMeasures(e.target.checked));
    $("medidas-proyectar").addEventListener("click", projectMeasures);
    new ResizeObserver(() => measures.chart && classMeasuresOpen() && drawClassChart(measures.chart)).observe($("medidas-clase"));
    $("completa").addEventListener("click", toggleFullScreen);
    $("idioma").addEventListener("change", (e) => {
        localStorage.setItem("idioma", e.target.value);
        speak(resolveLanguage(e.target.value));
    });
    document.addEventListener("keydown", onKey);
    watchPointer($("picture1"));
    wireGenerator();
    watchProjector();
    wireSheet();
    wireWorksheet();
    wireLab();
    wireShare();
    wireLevels();
    wireChaos();
    wireMaps();
    new ResizeObserver(() => layout()).observe($("lienzo"));
}

// "+" and "-": the figure's level, or the pupil's generator's.
function changeLevel(by) {
    if (generator.shown)
        stepGeneratorLevel(by);
    else if (by > 0)
        state.core._mvIncrease();
    else
        state.core._mvDecrease();
}

// For the tests and for a link to one figure: shows it at a level, as if it
// had been chosen and "+" pressed up to that level.
function show(code, level) {
    command(() => state.core._mvRedrawAt(code, level));
}

// Written without async and await, which the translations' lupdate cannot read.
const ready = document.fonts.load('12px "Liberation Sans"').then(() => MorvelaCore({text})).then((core) => {
    state.core = core;
    const scale = params.has("scale") ? withString(params.get("scale"), (t) => core._mvAddressScale(t)) : 0;
    forcedScale = scale > 0 ? scale : null;
    wire();
    speak(resolveLanguage(localStorage.getItem("idioma") || ""));
    layout();
    // A link's "#" first; the older "?figura=&nivel=" where there is none.
    const figura = location.hash.length > 1 ? -1 : params.has("figura") ? withString(params.get("figura"), (t) => core._mvAddressFigure(t)) : -1;
    if (figura >= 0) {
        choose(figura);
        const nivel = params.has("nivel") ? withString(params.get("nivel"), (t) => core._mvAddressLevel(figura, t)) : -1;
        if (nivel > 0)
            show(figura, nivel);
    }
    openAddress();
    if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
        navigator.serviceWorker.register("sw.js").catch(() => {});
});

self.morvela = {ready, state, show, choose, generator, enterGenerator, projector, lab, share, levels, chaos, maps,
                showGenerator: (level) => command(() => state.core._mvgSetLevel(level)), redrawTime: () => state.lastRedraw, measures: (code, drawn) => measuresOf(code, drawn).rows};
