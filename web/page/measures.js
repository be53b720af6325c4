// "Medidas" on the page, as the desktop's window shows it: a figure's levels
// and their limit, each measure exact, and as drawn behind a switch with why
// they differ, the level shown marked, and under the table the note with the
// similarity dimension; F5 projects it for the class, the exact values as
// powers and fractions with a chart of the total and the area. The core
// measures with the desktop's own code and writes its numbers in the page's
// language; this file keeps the panels with the figure and level shown.
"use strict";

const measures = {tables: new Map(), opener: null, drawn: false, projected: null};

function measuresOf(code, drawn = false) {
    const key = `${code} ${drawn}`;
    if (!measures.tables.has(key))
        measures.tables.set(key, JSON.parse(coreString(state.core._mvMeasures(code, drawn ? 1 : 0))));
    return measures.tables.get(key);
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
    const columns = JSON.parse(coreString(state.core._mvMeasureTitles(measures.drawn ? 1 : 0)));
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
    const t = measuresOf(code, measures.drawn);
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
    $("medidas-porque").hidden = !measures.drawn;
    $("medidas-porque").textContent = coreJson(state.core._mvDrawnNote(code)).map((s) => translate("Medidas", s)).join(" ");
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
    if (classMeasuresOpen())
        closeClassMeasures();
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
    if (classMeasuresOpen())
        fillClassMeasures();
}

function nameMeasures() {
    $("medir").textContent = accessKey(translate("MeasureActions", "&Medidas")).text;
    $("medir").title = "Ctrl+M";
    $("medidas-cerrar").textContent = pageWords().close;
    $("medidas-dibujo-texto").textContent = accessKey(translate("MeasuresWindow", "Medidas del d&ibujo")).text;
    $("medidas-proyectar").textContent = accessKey(translate("MeasuresWindow", "&Proyectar (F5)")).text;
    if (!classMeasuresOpen())
        $("clase-grafica").setAttribute("aria-label", accessKey(translate("MeasureActions", "&Medidas")).text);
    followMeasures();
}

// The switch of the columns as drawn: off on every new page, as the window's.
function showDrawnMeasures(drawn) {
    measures.drawn = drawn;
    fillMeasures();
}

// F5 from Medidas: the class's table and chart over the whole screen; Esc or
// F5 again goes back, as the desktop's.
function projectMeasures() {
    if (!$("medidas").open)
        return;
    measures.projected = document.activeElement;
    const form = $("medidas-clase");
    form.hidden = false;
    form.requestFullscreen().catch(() => {});
    form.focus();
    fillClassMeasures();
}

function closeClassMeasures() {
    $("medidas-clase").hidden = true;
    if (document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
    (measures.projected && document.contains(measures.projected) ? measures.projected : $("medidas-cerrar")).focus();
    measures.projected = null;
}

function classMeasuresOpen() { return !$("medidas-clase").hidden; }

function fillClassMeasures() {
    const core = state.core;
    const code = core._mvFigure();
    const t = coreJson(core._mvMeasuresClass(code, core._mvLevel()));
    $("clase-titulo").textContent = translate("MeasuresWindow", "Medidas: %1").replace("%1", figureName(code));
    const head = document.createElement("thead");
    head.append(tableRow(t.headers.map((h) => translate("Medidas", h)), "th"));
    const body = document.createElement("tbody");
    t.rows.forEach((cells, k) => {
        const row = tableRow(cells, "td");
        if (k === t.marked) {
            row.className = "actual";
            row.setAttribute("aria-current", "true");
        }
        body.append(row);
    });
    $("clase-tabla").replaceChildren(head, body);
    measures.chart = t.chart;
    requestAnimationFrame(() => drawClassChart(t.chart));
}

// The chart of the total and the area level by level, each on an axis of its
// own in its colour, as the desktop's: the area levels off, the total grows.
function drawClassChart(chart) {
    const canvas = $("clase-grafica");
    const ratio = devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    if (box.width === 0 || box.height === 0)
        return;
    canvas.width = Math.round(box.width * ratio);
    canvas.height = Math.round(box.height * ratio);
    const c = canvas.getContext("2d");
    c.setTransform(ratio, 0, 0, ratio, 0, 0);
    const [w, h] = [box.width, box.height];
    // The words as large as the table's, at least 2.5% of the screen's height.
    const size = parseFloat(getComputedStyle(canvas).fontSize);
    c.fillStyle = "#fff";
    c.fillRect(0, 0, w, h);
    c.font = `${size}px "Liberation Sans", sans-serif`;
    const colours = {total: "rgb(0,60,160)", area: "rgb(170,60,0)"};
    const shown = ["total", "area"].filter((k) => chart[k]);
    const labelWidth = (k) => c.measureText(coreNumber(chart[k].top, chart[k].decimals)).width + size;
    const area = {left: labelWidth("total"), right: w - (chart.area ? labelWidth("area") : size),
                  top: size * 2.2, bottom: h - size * 2.6};
    const levels = chart.levels;
    const [x0, x1] = [levels[0], Math.max(levels[0] + 1, levels[levels.length - 1])];
    const px = (x) => area.left + (x - x0) / (x1 - x0) * (area.right - area.left);
    c.strokeStyle = "#d0d0d0";
    c.lineWidth = 1;
    c.fillStyle = "#000";
    c.textAlign = "center";
    for (let n = x0; n <= x1; ++n) {
        c.beginPath();
        c.moveTo(px(n), area.top);
        c.lineTo(px(n), area.bottom);
        c.stroke();
        c.fillText(String(n), px(n), area.bottom + size * 1.1);
    }
    c.fillText(translate("Medidas", chart.axis), (area.left + area.right) / 2, h - size * 0.3);
    c.strokeStyle = "#000";
    c.strokeRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    let legend = area.left;
    shown.forEach((k, side) => {
        const s = chart[k];
        const py = (v) => area.bottom - v / s.top * (area.bottom - area.top);
        c.fillStyle = colours[k];
        c.textAlign = side === 0 ? "right" : "left";
        for (let t = 0; t < chart.ticks; ++t) {
            const v = s.top * t / (chart.ticks - 1);
            c.fillText(coreNumber(v, s.decimals), side === 0 ? area.left - size * 0.3 : area.right + size * 0.3, py(v) + size * 0.35);
        }
        c.strokeStyle = colours[k];
        c.lineWidth = 4;
        c.beginPath();
        s.values.forEach((v, i) => (i === 0 ? c.moveTo : c.lineTo).call(c, px(levels[i]), py(v)));
        c.stroke();
        for (let i = 0; i < s.values.length; ++i) {
            c.beginPath();
            c.arc(px(levels[i]), py(s.values[i]), 5, 0, 2 * Math.PI);
            c.fill();
        }
        // The legend over the chart, in the series' colours.
        const name = translate("Medidas", s.name);
        c.fillRect(legend, size * 0.7, size * 1.2, 4);
        c.textAlign = "left";
        c.fillText(name, legend + size * 1.5, size * 1.1);
        legend += size * 3 + c.measureText(name).width;
    });
    canvas.setAttribute("aria-label", shown.map((k) => translate("Medidas", chart[k].name)).join(", "));
}
