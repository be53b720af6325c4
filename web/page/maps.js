// The chance game on a set of maps: the fern, the triangle, the dragon, the
// Lévy curve or a pupil's trevanos-mapas file, its points from a seed beside
// a level of the same maps, with the caption that says why the points fall
// where the levels go, and the dimension. The core plays, draws and words it
// all (web/core/page_maps.cpp); Ctrl+I opens it.
"use strict";

const maps = {opener: null, texts: null};
const kMapsPoints = 100000;

function mapsTitle() {
    //: A button and a panel of the page: the chaos game played with a set of maps (the Barnsley fern, the Sierpinski triangle, a pupil's own file), its points beside a level of the same maps.
    return qsTranslate("Pagina", "Mapas del juego del caos");
}

function nameMaps() {
    const words = pageWords();
    $("mapas").textContent = mapsTitle();
    $("mapas").title = "Ctrl+I";
    $("mapas-titulo").textContent = mapsTitle();
    $("mapas-ejemplo-texto").textContent = chaosWord("&Ejemplo:");
    const names = JSON.parse(coreString(state.core._mvmPresets()));
    $("mapas-ejemplo").replaceChildren(...names.map((name, k) => new Option(translate("Mapas", name), k)));
    $("mapas-abrir").textContent = accessKey(translate("GeneratorWindow", "&Abrir…")).text;
    $("mapas-archivo").setAttribute("aria-label", $("mapas-abrir").textContent);
    $("mapas-semilla-texto").textContent = chaosWord("&Semilla:");
    $("mapas-otra").textContent = chaosWord("&Otra tirada");
    $("mapas-menos").setAttribute("aria-label", translate("Lector", "Nivel anterior"));
    $("mapas-mas").setAttribute("aria-label", translate("Lector", "Nivel siguiente"));
    $("mapas-png").textContent = words.savePng;
    $("mapas-svg").textContent = words.saveSvg;
    $("mapas-cerrar").textContent = words.close;
    // Named by the set and the level once drawn; by the panel before.
    for (const id of ["mapas-puntos", "mapas-nivel"])
        $(id).setAttribute("aria-label", mapsTitle());
    if ($("mapas-dialogo").open)
        drawMaps();
}

function openMaps() {
    const dialog = $("mapas-dialogo");
    if (dialog.open)
        return;
    maps.opener = document.activeElement;
    $("mapas-estado").textContent = "";
    dialog.showModal();
    drawMaps();
    $("mapas-ejemplo").focus();
}

function closeMaps() {
    $("mapas-dialogo").close();
    (maps.opener && document.contains(maps.opener) ? maps.opener : $("picture1")).focus();
    maps.opener = null;
}

function putRgba(canvas, pointer, width, height) {
    canvas.width = width;
    canvas.height = height;
    const pixels = new Uint8ClampedArray(state.core.HEAPU8.buffer, pointer, width * height * 4);
    canvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), width, height), 0, 0);
}

function drawMaps() {
    const core = state.core;
    const ratio = devicePixelRatio || 1;
    const points = $("mapas-puntos");
    const side = Math.max(64, Math.round(points.getBoundingClientRect().width * ratio));
    const pointer = core._mvmShownPoints(kMapsPoints, side);
    if (pointer)
        putRgba(points, pointer, core._mvmWidth(), core._mvmHeight());
    const level = $("mapas-nivel");
    const levelSide = Math.max(64, level.getBoundingClientRect().width * ratio);
    // The level's picture as wide as the points': a whole figure canvas at that scale.
    const levelPointer = core._mvmLevelPicture(Math.max(0.25, levelSide * kTwipsPerPixel / core._mvCanvasWidth()));
    if (levelPointer)
        putRgba(level, levelPointer, core._mvmLevelWidth(), core._mvmLevelHeight());
    showMapsTexts();
}

function showMapsTexts() {
    const texts = JSON.parse(withString(language, (code) => coreString(state.core._mvmTexts(code))));
    maps.texts = texts;
    const name = spokenText(texts.name);
    if (document.activeElement !== $("mapas-ejemplo"))
        $("mapas-ejemplo").selectedIndex = texts.preset;
    if (document.activeElement !== $("mapas-semilla"))
        $("mapas-semilla").value = texts.seed;
    //: Under the picture of the chaos game's points: %1 how many points, %2 the seed they were drawn from.
    const pointsWords = qsTranslate("Pagina", "%1 puntos del juego del caos, semilla %2");
    $("mapas-puntos-pie").textContent = pointsWords.replace(/%([12])/g, (_, k) => (k === "1" ? coreNumber(kMapsPoints, 0) : String(texts.seed)));
    const levelWords = `${translate("Ventana", "Nivel")} ${texts.level}`;
    $("mapas-nivel-texto").textContent = levelWords;
    $("mapas-menos").disabled = texts.level <= 1;
    $("mapas-mas").disabled = texts.level >= texts.highest;
    $("mapas-puntos").setAttribute("aria-label", `${name}: ${$("mapas-puntos-pie").textContent}`);
    $("mapas-nivel").setAttribute("aria-label", `${name}, ${levelWords}`);
    $("mapas-leyenda").textContent = texts.caption ? spokenText(texts.caption) : "";
    $("mapas-dimension").textContent = spokenText(texts.dimension);
}

function mapsCommand(run) {
    $("mapas-estado").textContent = "";
    run();
    drawMaps();
}

// A file that is no set of maps leaves the set shown and says why, in one line.
function openMapsFile(file) {
    file.arrayBuffer().then((buffer) => {
        const bytes = new Uint8Array(buffer);
        const core = state.core;
        const pointer = core._malloc(Math.max(1, bytes.length));
        core.HEAPU8.set(bytes, pointer);
        try {
            if (core._mvmOpen(pointer, bytes.length))
                mapsCommand(() => {});
            else
                $("mapas-estado").textContent = spokenText(JSON.parse(coreString(core._mvmRefused())));
        } finally {
            core._free(pointer);
        }
    });
}

// "Helecho de Barnsley, nivel 3": the words the files are named by.
function mapsFileWords() {
    const name = spokenText(maps.texts.name);
    return translate("Figura", "%1, nivel %2").replace(/%([12])/g, (_, k) => (k === "1" ? name : String(maps.texts.level)));
}

function saveMapsPng() {
    const name = fileStemOf(spokenText(maps.texts.name));
    $("mapas-puntos").toBlob((blob) => download(blob, `${name}.png`), "image/png");
}

function saveMapsSvg() {
    const title = mapsFileWords();
    const svg = withString(title, (t) => coreString(state.core._mvmSvg(t)));
    download(new Blob([svg], {type: "image/svg+xml"}), `${fileStemOf(title)}.svg`);
}

function onMapsKey(event) {
    if (event.key === "Escape") {
        event.preventDefault();
        return closeMaps();
    }
    const typing = event.target instanceof HTMLSelectElement || event.target instanceof HTMLInputElement;
    if (!typing && (event.key === "+" || event.key === "-")) {
        event.preventDefault();
        stepMapsLevel(event.key === "+" ? 1 : -1);
    }
}

function stepMapsLevel(by) { mapsCommand(() => state.core._mvmSetLevel(state.core._mvmLevel() + by)); }

function wireMaps() {
    $("mapas").addEventListener("click", openMaps);
    $("mapas-cerrar").addEventListener("click", closeMaps);
    $("mapas-ejemplo").addEventListener("change", (e) => mapsCommand(() => state.core._mvmChoose(Number(e.target.value))));
    $("mapas-abrir").addEventListener("click", () => $("mapas-archivo").click());
    $("mapas-archivo").addEventListener("change", (event) => {
        if (event.target.files.length > 0)
            openMapsFile(event.target.files[0]);
        event.target.value = "";
    });
    // A seed the core refuses leaves the one played, shown again.
    $("mapas-semilla").addEventListener("change", (e) => mapsCommand(() => state.core._mvmSetSeed(Number(e.target.value))));
    $("mapas-otra").addEventListener("click", () => mapsCommand(() => state.core._mvmAnotherSeed(Math.random())));
    $("mapas-menos").addEventListener("click", () => stepMapsLevel(-1));
    $("mapas-mas").addEventListener("click", () => stepMapsLevel(1));
    $("mapas-png").addEventListener("click", saveMapsPng);
    $("mapas-svg").addEventListener("click", saveMapsSvg);
    new ResizeObserver(() => $("mapas-dialogo").open && drawMaps()).observe($("mapas-puntos"));
}
