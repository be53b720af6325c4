// "Proyectar" on the page: the figure shown, or the pupil's generator, alone
// on the whole screen in front of a class, as the desktop's projector shows
// it. The core draws the screen (mvp… calls: the frame, pens, backgrounds,
// zoom, the numbers and the list of keys are its); this file passes the keys,
// the wheel and drags on and writes the caption, the numbers and the keys,
// translated, over the picture.
"use strict";

// The list of keys is the teacher's, smaller than the words for the class,
// whose size the core gives.
const kLineShare = 1 / 36;
const kProjectorMargin = 0.04;
// The built-in figures down the window's option column: the keys 1 to 8.
const kColumnOrder = [6, 0, 1, 2, 7, 4, 3, 5];

// The figure takes the screen's width less the QR code's column, when Q shows it.
// C colours the copies of the level before inside the level, L sets levels 1 to
// 4 side by side: the core draws either, both together coloured.
const projector = {open: false, full: false, numbers: false, keys: false, qr: false, copies: false, strip: false,
                   width: 1, height: 1, figureWidth: 1, drag: null};

function projectedKind() { return generator.shown ? 1 : 0; }
function projectedDrawn() { return generator.shown || state.core._mvDrawn() === 1; }

// "Curva dragón · nivel 12", in one step so that a "%2" in a pupil's name stays.
function projectorCaption() {
    if (!projectedDrawn())
        return "";
    const core = state.core;
    const [name, level] = generator.shown ? [generatorName(), core._mvgLevel()]
                                          : [figureName(core._mvFigure()), core._mvLevel()];
    return translate("ProjectorView", "%1 · nivel %2").replace(/%([12])/g, (_, k) => (k === "1" ? name : String(level)));
}

// The model's line of numbers, in the language spoken, in the two lines the
// core leaves room for: parted at the " · " nearest its middle, as the desktop does.
function projectorNumbers() {
    if (!projectedDrawn())
        return "";
    const line = spokenText(withString(language, (code) => coreJson(state.core._mvpNumbers(projectedKind(), code))));
    const mark = " · ";
    let best = -1;
    for (let at = line.indexOf(mark); at >= 0; at = line.indexOf(mark, at + 1))
        if (best < 0 || Math.abs(2 * at + mark.length - line.length) < Math.abs(2 * best + mark.length - line.length))
            best = at;
    return best < 0 ? line : `${line.slice(0, best)}\n${line.slice(best + mark.length)}`;
}

// The keys the projector answers, as the model lists them for F1.
function projectorKeyLines() {
    return coreJson(state.core._mvpKeys(projectedKind())).map(spokenText);
}

// Text in a box of the backdrop's colour, a little see-through, so that it
// reads over the figure too.
function projectorWords() {
    const back = state.core._mvpBackground();
    const [r, g, b] = [back >> 16, (back >> 8) & 255, back & 255];
    const words = state.core._mvpInk();
    const ink = `rgb(${words >> 16},${(words >> 8) & 255},${words & 255})`;
    const ratio = devicePixelRatio || 1;
    const h = projector.height / ratio;
    const margin = Math.round(h * kProjectorMargin / 3);
    const caption = projectorCaption();
    const foot = $("p-pie");
    $("p-leyenda").textContent = caption;
    $("p-numeros").textContent = projector.numbers && caption ? projectorNumbers() : "";
    foot.hidden = !caption;
    Object.assign(foot.style, {left: `${margin}px`, bottom: `${margin}px`, padding: `${margin / 2}px`, color: ink,
                               background: `rgba(${r},${g},${b},${210 / 255})`});
    const readable = state.core._mvpTextPixels(projector.height) / ratio;
    $("p-leyenda").style.fontSize = `${readable}px`;
    $("p-numeros").style.fontSize = `${readable}px`;
    const keys = $("p-teclas");
    keys.hidden = !(projector.keys || !projectedDrawn());
    keys.replaceChildren(...projectorKeyLines().map((line) => Object.assign(document.createElement("li"), {textContent: line})));
    Object.assign(keys.style, {padding: `${margin}px`, color: ink, background: `rgba(${r},${g},${b},${235 / 255})`,
                               fontSize: `${Math.max(8, Math.round(h * kLineShare))}px`});
}

// "Nivel n" under each level of the strip, in the caption's letters, where the core left room.
function nameProjectedLevels(canvas) {
    const context = context2d(canvas);
    const ink = state.core._mvpInk();
    context.fillStyle = `rgb(${ink >> 16},${(ink >> 8) & 255},${ink & 255})`;
    context.font = `${state.core._mvpTextPixels(projector.height)}px "Liberation Sans"`;
    context.textAlign = "center";
    context.textBaseline = "middle";
    for (const [left, top, width, height, level] of coreJson(state.core._mvpLevelLabels()))
        context.fillText(translate("LevelCaption", "Nivel %1").replace("%1", String(level)), left + width / 2,
                         top + height / 2);
    context.textAlign = "start";
    context.textBaseline = "alphabetic";
}

// The screen drawn again: a new figure, level, view or look.
function projectorRedraw() {
    if (!projector.open)
        return;
    if (state.construction)
        return viewConstruction();
    const canvas = $("proyeccion");
    const column = projectorQrColumn();
    projector.figureWidth = Math.max(1, projector.width - (column ? column.width : 0));
    if (projector.copies || projector.strip) {
        putPixels(canvas, state.core._mvpLevels(projectedKind(), projector.figureWidth, projector.height,
                                                projector.copies ? 1 : 0, projector.strip ? 1 : 0),
                  projector.figureWidth, projector.height);
        nameProjectedLevels(canvas);
    } else {
        putPixels(canvas, state.core._mvpRender(projectedKind(), projector.figureWidth, projector.height),
                  projector.figureWidth, projector.height);
    }
    drawProjectorQr(column);
    projectorWords();
}

function projectorLayout() {
    const ratio = devicePixelRatio || 1;
    const box = $("proyector").getBoundingClientRect();
    projector.width = Math.max(1, Math.round(box.width * ratio));
    projector.height = Math.max(1, Math.round(box.height * ratio));
    const canvas = $("proyeccion");
    canvas.width = projector.width;
    canvas.height = projector.height;
    projectorRedraw();
}

function openProjector() {
    if (projector.open)
        return;
    stopConstruction();
    // A new view each time, as the desktop's: its pen and background kept.
    Object.assign(projector, {open: true, numbers: false, keys: false, qr: false, copies: false, strip: false});
    state.core._mvpShowNumbers(0);
    state.core._mvpUnzoom();
    $("proyector").hidden = false;
    $("proyector").classList.add("sin-puntero");
    $("proyector").requestFullscreen().catch(() => {});
    $("proyector").focus();
    projectorLayout();
}

// Back to the window, as it was.
function closeProjector() {
    if (!projector.open)
        return;
    stopConstruction();
    projector.open = false;
    $("proyector").hidden = true;
    if (document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
    redraw();
    $("picture1").focus();
}

function projectorZoom(factor, x = projector.figureWidth / 2, y = projector.height / 2) {
    const core = state.core;
    core._mvpZoomAbout(core._mvpZoom() * factor, x, y, projector.figureWidth, projector.height);
    projectorRedraw();
}

// The window's commands from the projector: a new level or figure is seen whole.
function projectorCommand(run) {
    command(run);
    state.core._mvpUnzoom();
    projectorRedraw();
}

function onProjectorKey(event) {
    const core = state.core;
    const c = state.construction;
    const key = event.key;
    const step = (dx, dy) => {
        core._mvpPan(dx * projector.figureWidth * kArrowStep, dy * projector.height * kArrowStep, projector.figureWidth,
                     projector.height);
        projectorRedraw();
    };
    if (event.altKey)
        return;
    event.preventDefault();
    if (event.ctrlKey) {
        const actions = {"+": () => projectorZoom(state.core._mvZoomStep()), "=": () => projectorZoom(state.core._mvZoomStep()),
                         "-": () => projectorZoom(1 / state.core._mvZoomStep()), "0": () => projectorZoom(1 / core._mvpZoom()),
                         "s": saveProjected};
        actions[key.toLowerCase()]?.();
        return;
    }
    const lower = key.length === 1 ? key.toLowerCase() : key;
    const actions = {
        // Esc closes the list of keys first, as on the desktop, and the projector after.
        "Escape": () => (projector.keys ? (projector.keys = false, projectorWords()) : closeProjector()),
        "F5": closeProjector,
        "+": () => projectorCommand(() => changeLevel(1)),
        "-": () => projectorCommand(() => changeLevel(-1)),
        " ": pauseConstruction,
        "[": () => changeSpeed(false), "]": () => changeSpeed(true),
        "ArrowRight": () => (c && c.paused ? oneMoreStroke() : step(-1, 0)),
        "ArrowLeft": () => step(1, 0), "ArrowUp": () => step(0, 1), "ArrowDown": () => step(0, -1),
        "p": () => {
            if (generator.shown)
                command(() => core._mvgShowPrevious(1 - core._mvgShowsPrevious()));
            else
                $("anterior").click();
            projectorRedraw();
        },
        // The figure makes room for the numbers, or takes it back.
        "n": () => {
            projector.numbers = !projector.numbers;
            core._mvpShowNumbers(projector.numbers ? 1 : 0);
            projectorRedraw();
        },
        "t": () => { core._mvpNextPen(); projectorRedraw(); },
        "f": () => { core._mvpNextBackdrop(); projectorRedraw(); },
        "F1": () => { projector.keys = !projector.keys; projectorWords(); },
        // The link's QR code beside the figure, for the class to open it on their screens.
        "q": () => { projector.qr = !projector.qr; projectorRedraw(); },
        "c": () => { projector.copies = !projector.copies; projectorRedraw(); },
        "l": () => { projector.strip = !projector.strip; projectorRedraw(); },
    };
    if (actions[lower])
        return actions[lower]();
    const digit = Number(key);
    if (!generator.shown && Number.isInteger(digit) && digit >= 1 && digit <= 8)
        projectorCommand(() => choose(kColumnOrder[digit - 1]));
}

// What the screen shows, its caption and numbers too, at the screen's device
// pixels, saved under the window's name for the figure's picture.
function saveProjected() {
    if (!projectedDrawn())
        return;
    const screen = $("proyeccion");
    const picture = document.createElement("canvas");
    [picture.width, picture.height] = [screen.width, screen.height];
    const context = picture.getContext("2d");
    context.drawImage(screen, 0, 0);
    const ratio = picture.height / $("proyector").getBoundingClientRect().height;
    const foot = $("p-pie").getBoundingClientRect();
    const place = $("proyector").getBoundingClientRect();
    context.fillStyle = getComputedStyle($("p-pie")).backgroundColor;
    context.fillRect((foot.left - place.left) * ratio, (foot.top - place.top) * ratio, foot.width * ratio, foot.height * ratio);
    for (const line of [$("p-leyenda"), $("p-numeros")].filter((l) => l.textContent)) {
        const box = line.getBoundingClientRect();
        const style = getComputedStyle(line);
        context.font = `${style.fontWeight} ${parseFloat(style.fontSize) * ratio}px "Liberation Sans"`;
        context.fillStyle = style.color;
        context.textBaseline = "middle";
        const rows = line.textContent.split("\n");
        rows.forEach((row, k) => context.fillText(row, (box.left - place.left) * ratio,
                                                  (box.top - place.top + box.height * (k + 0.5) / rows.length) * ratio));
    }
    const name = `${fileStemOf(figureAndLevel())}.png`;
    picture.toBlob((blob) => download(blob, name), "image/png");
}

function speakProjector() {
    $("proyectar").textContent = accessKey(translate("ProjectorActions", "&Proyectar")).text;
    $("proyectar").title = "F5";
    $("proyeccion").setAttribute("aria-label", translate("ProjectorView", "Proyección de la figura"));
    if (projector.open)
        projectorWords();
}

function watchProjector() {
    const screen = $("proyector");
    const devicePoint = (event) => {
        const r = screen.getBoundingClientRect();
        return [(event.clientX - r.left) * projector.width / r.width, (event.clientY - r.top) * projector.height / r.height];
    };
    screen.addEventListener("wheel", (event) => {
        event.preventDefault();
        projectorZoom(Math.pow(state.core._mvZoomStep(), -event.deltaY / kWheelNotch), ...devicePoint(event));
    }, {passive: false});
    screen.addEventListener("pointerdown", (event) => {
        screen.setPointerCapture(event.pointerId);
        projector.drag = devicePoint(event);
    });
    screen.addEventListener("pointermove", (event) => {
        screen.classList.remove("sin-puntero");
        if (!projector.drag)
            return;
        const now = devicePoint(event);
        state.core._mvpPan(now[0] - projector.drag[0], now[1] - projector.drag[1], projector.figureWidth, projector.height);
        projector.drag = now;
        projectorRedraw();
    });
    const up = () => { projector.drag = null; };
    screen.addEventListener("pointerup", up);
    screen.addEventListener("pointercancel", up);
    // The browser's own Esc leaves full screen: the projector closes with it.
    document.addEventListener("fullscreenchange", () => {
        if (projector.open && projector.full && document.fullscreenElement === null)
            closeProjector();
        projector.full = document.fullscreenElement === screen;
    });
    new ResizeObserver(() => projector.open && projectorLayout()).observe(screen);
    $("proyectar").addEventListener("click", openProjector);
}
