// "Hoja de trabajo…" on the page: the desktop's worksheet as pages to print
// from the browser's print dialog (which saves a PDF on a Chromebook). The
// dialog offers the desktop's choices; the core lays the sheet out as the
// desktop's PDF does and hands its words as Spanish in their contexts, its
// numbers written, and its drawings as SVG in points; this file translates
// the words, puts them on two A4 pages and prints.
"use strict";

function sheetKind() { return generator.shown ? 1 : 0; }

function followWorksheet() {
    $("hoja").disabled = !generator.shown && !state.core._mvDrawn();
}

// The desktop's dialog: the levels from and to, the paper and the solutions.
function openWorksheetDialog() {
    const choices = coreJson(state.core._mvWorksheetChoices(sheetKind()));
    if (choices.highest === undefined)
        return;
    const name = generator.shown ? generatorName() : figureName(state.core._mvFigure());
    $("hoja-titulo").textContent = translate("FigureDialogs", "Hoja de trabajo: %1").replace("%1", () => name);
    for (const [id, value] of [["hoja-desde", choices.from], ["hoja-hasta", choices.to]]) {
        $(id).max = choices.highest;
        $(id).value = value;
    }
    $("hoja-papel").value = String(choices.grid);
    $("hoja-soluciones").checked = choices.solutions;
    $("hoja-dialogo").showModal();
}

// A number box's level as typed; the core brings it into the levels the sheet offers.
function chosenLevel(id) {
    const n = Math.round(Number($(id).value));
    return Number.isFinite(n) ? n : 1;
}

function element(tag, className, text) {
    const e = document.createElement(tag);
    if (className)
        e.className = className;
    if (text !== undefined)
        e.textContent = text;
    return e;
}

function svgElement(markup) {
    const holder = document.createElement("div");
    holder.innerHTML = markup;
    return holder.firstElementChild;
}

function sheetTable(headers, rows, rowHeight) {
    const table = element("table", "h-tabla");
    const head = table.createTHead().insertRow();
    for (const h of headers)
        head.append(element("th", "", spokenText(h)));
    const body = table.createTBody();
    for (const cells of rows) {
        const row = body.insertRow();
        row.style.height = `${rowHeight}pt`;
        headers.forEach((_, k) => row.insertCell().textContent = k < cells.length ? spokenText(cells[k]) : "");
    }
    return table;
}

function sheetPage(title, red) {
    const page = element("section", "h-pagina");
    const top = element("header", "h-cabecera");
    top.append(element("h1", "", title));
    if (red)
        top.append(element("span", "h-nombre", red));
    page.append(top);
    return page;
}

// The pupil's page and the solutions' page, laid out as the desktop's PDF.
function buildWorksheet(kind, from, to, grid, solutions) {
    const sheet = withString(language, (code) => coreJson(state.core._mvWorksheet(kind, from, to, grid, solutions ? 1 : 0, code)));
    const view = $("impresion");
    view.replaceChildren();
    view.classList.add("midiendo");
    const pupil = sheetPage(spokenText(sheet.title), spokenText(sheet.nameAndDate));
    const explanation = sheet.explanation.map(spokenText).join(" ");
    pupil.append(element("p", "h-explicacion", withString(explanation, (t) => coreString(state.core._mvWorksheetExplanation(t)))));
    const row = element("div", "h-niveles");
    for (const box of sheet.boxes) {
        const figure = element("figure", "h-caja");
        figure.append(svgElement(box.svg), element("figcaption", "", spokenText(box.label)));
        row.append(figure);
    }
    row.style.height = `${sheet.box + 18}pt`;
    const task = element("p", "h-tarea", spokenText(sheet.task));
    const paper = element("div", "h-papel");
    pupil.append(row, task, paper, element("p", "h-tabla-texto", spokenText(sheet.tableIntro)),
                 sheetTable(sheet.headers, sheet.rows, sheet.rowHeight));
    if (sheet.dimensionTask)
        pupil.append(element("p", "h-dimension", spokenText(sheet.dimensionTask)));
    pupil.append(element("footer", "h-pie", spokenText(sheet.footer)));
    view.append(pupil);
    // The paper takes what the task leaves of its part of the page.
    const points = task.getBoundingClientRect().height * 0.75;
    paper.append(svgElement(coreString(state.core._mvWorksheetPaper(sheet.drawingHeight - points - 6))));
    if (sheet.solutions) {
        const s = sheet.solutions;
        const page = sheetPage(spokenText(s.title), "");
        page.classList.add("h-soluciones");
        page.append(element("p", "h-explicacion", spokenText(s.intro)), sheetTable(sheet.headers, s.rows, sheet.rowHeight),
                    element("p", "h-trabajado", s.worked.map(spokenText).join("\n\n")),
                    element("p", "h-tarea", spokenText(s.answerCaption)), svgElement(s.answer));
        view.append(page);
    }
    view.classList.remove("midiendo");
    return spokenText(sheet.documentTitle);
}

// Builds the pages and opens the browser's print dialog, the document titled
// as the desktop's PDF is, which names the file a Chromebook saves.
function printWorksheet(event) {
    event.preventDefault();
    $("hoja-dialogo").close();
    const title = buildWorksheet(sheetKind(), chosenLevel("hoja-desde"), chosenLevel("hoja-hasta"),
                                 Number($("hoja-papel").value), $("hoja-soluciones").checked);
    const before = document.title;
    document.title = title;
    document.body.classList.add("imprimiendo");
    addEventListener("afterprint", () => {
        document.title = before;
        document.body.classList.remove("imprimiendo");
    }, {once: true});
    window.print();
}

function speakWorksheet() {
    const words = pageWords();
    const dialog = (text) => accessKey(text).text;
    $("hoja").textContent = dialog(translate("MeasureActions", "&Hoja de trabajo…"));
    $("hoja-desde-texto").textContent = dialog(translate("FigureDialogs", "&Desde el nivel"));
    $("hoja-hasta-texto").textContent = dialog(translate("FigureDialogs", "&Hasta el nivel"));
    $("hoja-papel-texto").textContent = dialog(translate("FigureDialogs", "&Papel para dibujar"));
    $("hoja-soluciones-texto").textContent = dialog(translate("FigureDialogs", "Con una página de &soluciones"));
    // In the order of the core's papers: squares, dots, isometric, none.
    const papers = [translate("FigureDialogs", "Cuadrícula"), translate("FigureDialogs", "Puntos"),
                    translate("FigureDialogs", "Isométrica"), translate("FigureDialogs", "Ninguna")];
    const chosen = $("hoja-papel").value;
    $("hoja-papel").replaceChildren(...papers.map((name, k) => new Option(name, String(k))));
    $("hoja-papel").value = chosen || "0";
    $("hoja-imprimir").textContent = dialog(translate("FigureActions", "&Imprimir…"));
    $("hoja-cancelar").textContent = words.cancel;
}

function wireWorksheet() {
    $("hoja").addEventListener("click", openWorksheetDialog);
    $("hoja-formulario").addEventListener("submit", printWorksheet);
    $("hoja-cancelar").addEventListener("click", () => $("hoja-dialogo").close());
}
