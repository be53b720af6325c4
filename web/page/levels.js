// "Copias y niveles" on the page, as the desktop's menu has them: Ctrl+K
// colours each copy of the level before inside the level shown, Ctrl+L shows
// the strip of levels side by side (its copies coloured too while Ctrl+K is
// on). The core draws both, the figure shown or the pupil's generator, with
// the desktop's own layout; this file keeps the panel that shows them.
"use strict";

const levels = {copies: false, strip: false, opener: null};

function levelsKind() { return generator.shown ? 1 : 0; }

function levelsTitle() {
    return translate("LevelsView", levels.strip ? "Tira de niveles" : "Colorear las copias");
}

// At the screen's pixels, shown at most as wide as the page, as the desktop's
// window is at most as wide as the screen.
function drawLevels() {
    const core = state.core;
    const ratio = devicePixelRatio || 1;
    const pointer = core._mvLevels(levelsKind(), levels.strip ? 1 : 0, levels.copies ? 1 : 0, ratio);
    if (!pointer)
        return;
    const [w, h] = [core._mvLevelsWidth(), core._mvLevelsHeight()];
    const canvas = $("niveles-lienzo");
    canvas.width = w;
    canvas.height = h;
    canvas.style.width = `min(${w / ratio}px, 100%)`;
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, w * h * 4);
    canvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), w, h), 0, 0);
    const title = levelsTitle();
    $("niveles-titulo").textContent = title;
    canvas.setAttribute("aria-label", title);
}

// Either switch on opens the panel, both off close it, as the desktop's window.
function switchLevels(which) {
    if (!levels[which] && !projectedDrawn())
        return;
    levels[which] = !levels[which];
    showLevels();
}

function showLevels() {
    $("copias").setAttribute("aria-pressed", String(levels.copies));
    $("tira").setAttribute("aria-pressed", String(levels.strip));
    const panel = $("niveles");
    if (!levels.copies && !levels.strip) {
        if (panel.open)
            closeLevels();
        return;
    }
    if (!panel.open) {
        levels.opener = document.activeElement;
        panel.show();
        $("niveles-cerrar").focus();
    }
    drawLevels();
}

// Closed by its button or Esc, both switches are off.
function closeLevels() {
    levels.copies = levels.strip = false;
    $("copias").setAttribute("aria-pressed", "false");
    $("tira").setAttribute("aria-pressed", "false");
    $("niveles").close();
    (levels.opener && document.contains(levels.opener) ? levels.opener : $("picture1")).focus();
    levels.opener = null;
}

// After every command: the panel follows the figure and level while it is open.
function followLevels() {
    $("copias").disabled = $("tira").disabled = !projectedDrawn();
    if ($("niveles").open)
        projectedDrawn() ? drawLevels() : closeLevels();
}

function nameLevels() {
    $("copias").textContent = translate("LevelsView", "Colorear las copias");
    $("copias").title = "Ctrl+K";
    $("tira").textContent = translate("LevelsView", "Tira de niveles");
    $("tira").title = "Ctrl+L";
    $("niveles-cerrar").textContent = pageWords().close;
    $("niveles-lienzo").setAttribute("aria-label", levelsTitle());
    if ($("niveles").open)
        drawLevels();
}

function wireLevels() {
    $("copias").addEventListener("click", () => switchLevels("copies"));
    $("tira").addEventListener("click", () => switchLevels("strip"));
    $("niveles-cerrar").addEventListener("click", closeLevels);
}
