// "Medidas" on the page, as the desktop's window shows it: a figure's levels
// and their limit, each measure exact and as drawn, the level shown marked,
// and under the table the note with the similarity dimension. The core
// measures with the desktop's own code and writes its numbers in the page's
// language; this file keeps the panel with the figure and level shown.
"use strict";

const measures = {tables: new Map(), opener: null};

function measuresOf(code) {
    if (!measures.tables.has(code))
        measures.tables.set(code, JSON.parse(coreString(state.core._mvMeasures(code))));
    return measures.tables.get(code);
}

// A cell from the core: text, [value, decimals], or null where there is nothing.
function measureCell(cell) {
    if (cell === null)
        return "";
    return Array.isArray(cell) ? coreNumber(cell[0], cell[1]) : cell;
}

// The desktop window's column titles, short, from the core: the column
// before says what is drawn.
function measureHeaders() {
    const columns = JSON.parse(coreString(state.core._mvMeasureTitles()));
    return columns.titles.map((title) => translate(columns.context, title));
}

// Qt's arg(): %1 to %99 replaced in one pass, so that no argument's own text
// is taken for a placeholder.
function withArgs(template, ...args) {
    return template.replace(/%(\d\d?)/g, (all, n) => (n <= args.length ? args[n - 1] : all));
}

// The note under the desktop's table, written by the core.
function measuresNote(code) {
    return spokenRichText(withString(language, (spoken) => coreJson(state.core._mvMeasuresNote(code, spoken))));
}

function tableRow(cells, cellTag) {
    const row = document.createElement("tr");
    cells.forEach((text, k) => {
        const header = k === 0 || cellTag === "th";
        const cell = document.createElement(header ? "th" : cellTag);
        if (header)
            cell.scope = cellTag === "th" ? "col" : "row";
        cell.textContent = text;
        row.append(cell);
    });
    return row;
}

// The table of the figure shown, its level marked as the desktop marks it.
function fillMeasures() {
    const core = state.core;
    const code = core._mvFigure();
    const t = measuresOf(code);
    $("medidas-titulo").textContent = translate("MeasuresWindow", "Medidas: %1").replace("%1", figureName(code));
    const table = $("medidas-tabla");
    const head = document.createElement("thead");
    head.append(tableRow(measureHeaders(), "th"));
    const body = document.createElement("tbody");
    const marked = core._mvLevel() - 1;
    t.rows.forEach((cells, k) => {
        const row = tableRow(cells.map(measureCell), "td");
        if (k === marked) {
            row.className = "actual";
            row.setAttribute("aria-current", "true");
        }
        body.append(row);
    });
    // The spreadsheet's last row: the similarity dimension, its formula and value.
    const foot = document.createElement("tfoot");
    const f = t.facts;
    foot.append(tableRow([translate("Medidas", "Dimensión"), f.dimensionFormula, coreNumber(f.dimension, 4)], "td"));
    table.replaceChildren(head, body, foot);
    table.title = translate("MeasuresWindow",
        "Cada medida exacta, como fórmula en múltiplos de ℓ y como número, y la misma medida en lo que dibuja el programa: longitudes en centímetros y áreas en centímetros cuadrados, como se imprime la figura.");
    $("medidas-nota").innerHTML = measuresNote(code);
    body.querySelector(".actual")?.scrollIntoView({block: "nearest"});
}

// Ctrl+M and the button: open once a figure is drawn, as the desktop's action.
function toggleMeasures() {
    const panel = $("medidas");
    if (panel.open)
        return closeMeasures();
    if (!state.core._mvDrawn())
        return;
    measures.opener = document.activeElement;
    panel.show();
    fillMeasures();
    $("medidas-cerrar").focus();
}

function closeMeasures() {
    $("medidas").close();
    (measures.opener && document.contains(measures.opener) ? measures.opener : $("picture1")).focus();
    measures.opener = null;
}

// After every command: the panel follows the figure and level, as the
// desktop's window does, and the button waits for a figure.
function followMeasures() {
    $("medir").disabled = !state.core._mvDrawn();
    if ($("medidas").open)
        fillMeasures();
}

function nameMeasures() {
    $("medir").textContent = accessKey(translate("MeasureActions", "&Medidas")).text;
    $("medir").title = "Ctrl+M";
    $("medidas-cerrar").textContent = pageWords().close;
    followMeasures();
}
