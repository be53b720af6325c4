// The table of measures for a spreadsheet, as "Medidas" and "Haz tu fractal"
// copy and save it on the desktop: the core gives the rows and writes the
// text and the .csv file; this file translates the words in them and hands
// the result to the clipboard or the browser's downloads.
"use strict";

// The rows of what is shown, their headers and the dimension's name translated.
function sheetRows(kind) {
    const rows = withString(language, (code) => coreJson(state.core._mvSheet(kind, code)));
    if (rows.length > 0) {
        rows[0] = rows[0].map((header) => translate("Medidas", header));
        const last = rows[rows.length - 1];
        last[0] = translate("Medidas", last[0]);
    }
    return JSON.stringify(rows);
}

function copyTable(kind) {
    const text = withString(sheetRows(kind), (rows) => coreString(state.core._mvSheetTabs(rows)));
    return navigator.clipboard.writeText(text).catch(() => {});
}

// "medidas-curva-dragon.csv", the name the desktop suggests: what the core
// says the file holds, then the name of the figure or the generator.
function tableName(kind) {
    const holds = coreString(state.core._mvFileHolds(kind, 3));
    return `${translate("Saving", holds)}-${fileStemOf(kind ? generatorName() : figureName(state.core._mvFigure()))}.csv`;
}

// The core's bytes as they are: a decoded string would lose the file's byte
// order mark, by which spreadsheets know it is UTF-8.
function coreBytes(pointer) {
    const heap = state.core.HEAPU8;
    return heap.slice(pointer, heap.indexOf(0, pointer));
}

function saveTable(kind) {
    const csv = withString(sheetRows(kind), (rows) => withString(language, (code) => coreBytes(state.core._mvSheetCsv(rows, code))));
    download(new Blob([csv], {type: "text/csv"}), tableName(kind));
}

function speakSheet() {
    const t = (context, text) => accessKey(translate(context, text)).text;
    $("medidas-copiar").textContent = t("MeasuresWindow", "&Copiar tabla");
    $("medidas-guardar").textContent = t("MeasuresWindow", "&Guardar tabla…");
    $("g-copiar-tabla").textContent = t("GeneratorWindow", "Copiar &tabla");
    $("g-guardar-tabla").textContent = t("MeasuresWindow", "&Guardar tabla…");
}

function wireSheet() {
    $("medidas-copiar").addEventListener("click", () => copyTable(0));
    $("medidas-guardar").addEventListener("click", () => saveTable(0));
    $("g-copiar-tabla").addEventListener("click", () => copyTable(1));
    $("g-guardar-tabla").addEventListener("click", () => saveTable(1));
}
