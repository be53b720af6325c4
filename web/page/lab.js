// The box-counting lab on the page, as the desktop's "Dimensión" shows it:
// the figure shown, or the pupil's generator, counted by the core with the
// desktop's own code at the level shown on the window lab's mask, the
// log-log points, the fitted line, its slope beside the similarity dimension
// and the note on why they differ. The core gives every number and sentence;
// this file draws the chart on a canvas and translates the words.
"use strict";

const lab = {opener: null, pending: 0, shown: null, boxes: null, size: 0, across: 4, chartShown: false};

function labKind() { return generator.shown ? 1 : 0; }

// The chart from the core's numbers: its axes, the sizes fitted in red, the
// others in grey, the fitted line in blue, the window's colours; grown by
// `grow` whole, words and dots alike, for the class.
function drawLabChart(count, canvas = $("lab-grafica"), grow = 1) {
    const ratio = devicePixelRatio || 1;
    const box = canvas.getBoundingClientRect();
    canvas.width = Math.round(box.width * ratio);
    canvas.height = Math.round(box.height * ratio);
    const c = canvas.getContext("2d");
    c.setTransform(ratio * grow, 0, 0, ratio * grow, 0, 0);
    const [w, h] = [box.width / grow, box.height / grow];
    c.fillStyle = "#fff";
    c.fillRect(0, 0, w, h);
    c.font = '11px "Liberation Sans", sans-serif';
    const say = (context, text) => translate(context, text);
    const [x0, x1, xStep] = count.axes.x;
    const [y0, y1, yStep] = count.axes.y;
    const area = {left: 56, right: w - 16, top: 28, bottom: h - 64};
    const px = (x) => area.left + (x - x0) / (x1 - x0) * (area.right - area.left);
    const py = (y) => area.bottom - (y - y0) / (y1 - y0) * (area.bottom - area.top);
    c.fillStyle = "#000";
    c.textAlign = "center";
    c.fillText(withArgs(say("BoxCountLab", "%1, nivel %2: cajas de lado 1 a %3 píxeles"),
                        generator.shown ? generatorName() : figureName(state.core._mvFigure()),
                        String(count.level), String(count.side)), w / 2, 16);
    c.strokeStyle = "#d0d0d0";
    c.lineWidth = 1;
    for (const [from, to, step, vertical] of [[x0, x1, xStep, true], [y0, y1, yStep, false]]) {
        for (let v = Math.ceil(from / step - 1e-9) * step; v <= to + 1e-9; v += step) {
            c.beginPath();
            if (vertical) {
                c.moveTo(px(v), area.top);
                c.lineTo(px(v), area.bottom);
            } else {
                c.moveTo(area.left, py(v));
                c.lineTo(area.right, py(v));
            }
            c.stroke();
            c.fillText(coreNumber(v, vertical ? 1 : 0), vertical ? px(v) : area.left - 14, vertical ? area.bottom + 14 : py(v) + 4);
        }
    }
    c.strokeStyle = "#000";
    c.strokeRect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    c.fillText(say("BoxCountLab", "log(1/lado de la caja), en base 10"), (area.left + area.right) / 2, area.bottom + 30);
    c.save();
    c.translate(14, (area.top + area.bottom) / 2);
    c.rotate(-Math.PI / 2);
    c.fillText(say("BoxCountLab", "log(cajas con figura), en base 10"), 0, 0);
    c.restore();
    const dot = (x, y, size, colour) => {
        c.fillStyle = colour;
        c.beginPath();
        c.arc(x, y, size / 2, 0, 2 * Math.PI);
        c.fill();
    };
    for (const [x, y, used] of count.points)
        dot(px(x), py(y), used ? 9 : 7, used ? "rgb(200,0,0)" : "rgb(160,160,160)");
    const line = "rgb(0,0,160)";
    if (count.line.length === 2) {
        c.strokeStyle = line;
        c.lineWidth = 2;
        c.beginPath();
        c.moveTo(px(count.line[0][0]), py(count.line[0][1]));
        c.lineTo(px(count.line[1][0]), py(count.line[1][1]));
        c.stroke();
    }
    // The legend under the chart, in the window's order.
    const legend = [["rgb(160,160,160)", say("BoxCountLab", "otros tamaños"), false],
                    ["rgb(200,0,0)", say("BoxCountLab", "tamaños usados en el ajuste"), false],
                    [line, say("BoxCountLab", "recta ajustada"), true]];
    c.textAlign = "left";
    let x = area.left;
    for (const [colour, words, isLine] of legend) {
        if (isLine) {
            c.fillStyle = colour;
            c.fillRect(x, h - 15, 14, 2);
        } else {
            dot(x + 7, h - 14, 8, colour);
        }
        c.fillStyle = "#000";
        c.fillText(words, x + 18, h - 10);
        x += 18 + c.measureText(words).width + 16;
    }
    canvas.setAttribute("aria-label", $("lab-pendiente").textContent);
}

// The count of what is shown, made after the page has said it is counting:
// a count on the desktop's mask takes a moment.
function fillLab() {
    const asked = ++lab.pending;
    lab.shown = null;
    $("lab-pendiente").textContent = translate("BoxCountLab", "Contando cajas…");
    $("lab-nota").textContent = "";
    $("lab-cajas-texto").textContent = $("lab-paso").textContent = "";
    $("lab-menos").disabled = $("lab-mas").disabled = true;
    $("laboratorio").setAttribute("aria-busy", "true");
    setTimeout(() => {
        if (asked === lab.pending && $("laboratorio").open && state.core._mvLabCount(labKind()) > 0)
            speakLab();
    }, 30);
}

// The count last made, in the language spoken.
function speakLab() {
    const count = withString(language, (code) => coreJson(state.core._mvLab(code)));
    lab.shown = count;
    // The boxes across the figure kept from one count to the next, as the window's.
    lab.size = Math.min(count.side, Math.max(1, count.side / lab.across));
    showLabBoxes();
    $("lab-pendiente").textContent = spokenText(count.slope);
    $("lab-nota").textContent = spokenText(count.note);
    $("laboratorio").setAttribute("aria-busy", "false");
    drawLabChart(count);
}

function toggleLab() {
    const panel = $("laboratorio");
    if (panel.open)
        return closeLab();
    if (!projectedDrawn())
        return;
    lab.opener = document.activeElement;
    panel.show();
    fillLab();
    $("lab-cerrar").focus();
}

// The boxes of the size chosen on the figure, the table's row marked, and the
// way to the dimension without logarithms, as the core counts and says them.
function drawLabBoxes(canvas) {
    const core = state.core;
    const ratio = devicePixelRatio || 1;
    const device = Math.max(1, Math.round(canvas.getBoundingClientRect().width * ratio));
    const pointer = core._mvLabGrid(lab.size, device);
    if (!pointer)
        return;
    canvas.width = canvas.height = device;
    const pixels = new Uint8ClampedArray(core.HEAPU8.buffer, pointer, device * device * 4);
    canvas.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(pixels), device, device), 0, 0);
}

// The table of sizes and counts, the size shown marked; `around` rows at most
// about it, for the class.
function labBoxTable(boxes, around = Infinity) {
    const head = document.createElement("thead");
    head.append(tableRow([translate("BoxCountLab", "Lado de la caja"), translate("BoxCountLab", "Cajas con figura"),
                          translate("BoxCountLab", "Veces más")], "th"));
    const body = document.createElement("tbody");
    const at = boxes.rows.findIndex(([side]) => side === lab.size);
    const first = Math.max(0, Math.min(at - Math.floor(around / 2), boxes.rows.length - around));
    boxes.rows.forEach(([side, count, times], k) => {
        if (k < first || k >= first + around)
            return;
        const row = tableRow([`${side} px`, String(count), times === null ? "" : coreNumber(times, 2)], "td");
        row.dataset.size = side;
        if (side === lab.size) {
            row.className = "actual";
            row.setAttribute("aria-current", "true");
        }
        row.addEventListener("click", () => setLabBoxSize(side));
        body.append(row);
    });
    return [head, body];
}

function showLabBoxes() {
    const core = state.core;
    const canvas = $("lab-cajas");
    drawLabBoxes(canvas);
    const boxes = withString(language, (code) => coreJson(core._mvLabBoxes(lab.size, code)));
    lab.boxes = boxes;
    const sentence = withArgs(translate("BoxCountLab", "Cajas de %1 píxeles de lado: %2 de %3 tocan la figura."),
                              String(boxes.size), String(boxes.boxes), String(boxes.all));
    $("lab-cajas-texto").textContent = sentence;
    canvas.setAttribute("aria-label", sentence);
    $("lab-paso").textContent = spokenText(boxes.step);
    $("lab-mas").disabled = lab.size <= 1;
    $("lab-menos").disabled = lab.size >= lab.shown.side;
    const [head, body] = labBoxTable(boxes);
    $("lab-tabla").replaceChildren(head, body);
    // The size's row in the middle of the table's own frame, the panel left where it is.
    const marked = body.querySelector(".actual");
    if (marked)
        $("lab-marco").scrollTop = marked.offsetTop - $("lab-marco").clientHeight / 2;
    if (labClassOpen())
        fillLabClass();
}

// "+" halves the boxes' side (more boxes), "−" doubles it, as the window's
// buttons; a row of the table picks a size.
function setLabBoxSize(size) {
    if (!lab.shown || size < 1 || size > lab.shown.side || size === lab.size)
        return;
    lab.size = size;
    lab.across = lab.shown.side / size;
    showLabBoxes();
}

// F5 from the lab: the boxes on the figure over the whole screen, the sizes
// and counts about the one shown and the way without logarithms beside them,
// every word 4% of the screen's height; + and − halve and double the boxes,
// G turns to the log-log chart, Esc or F5 goes back.
function projectLab() {
    if (!lab.shown)
        return;
    lab.chartShown = false;
    const form = $("lab-clase");
    form.hidden = false;
    form.requestFullscreen().catch(() => {});
    form.focus();
    requestAnimationFrame(fillLabClass);
}

function labClassOpen() { return !$("lab-clase").hidden; }

function closeLabClass() {
    $("lab-clase").hidden = true;
    if (document.fullscreenElement)
        document.exitFullscreen().catch(() => {});
    $("lab-cerrar").focus();
}

function fillLabClass() {
    if (!lab.shown || !lab.boxes)
        return;
    $("lab-clase-titulo").textContent = withArgs(translate("BoxCountLab", "%1, nivel %2: cajas de lado 1 a %3 píxeles"),
        generator.shown ? generatorName() : figureName(state.core._mvFigure()), String(lab.shown.level), String(lab.shown.side));
    // The chart has its own title.
    $("lab-clase-titulo").hidden = lab.chartShown;
    $("lab-clase-cajas").hidden = lab.chartShown;
    $("lab-clase-lado").hidden = lab.chartShown;
    $("lab-clase-grafica").hidden = !lab.chartShown;
    $("lab-clase-texto").textContent = $("lab-cajas-texto").textContent;
    $("lab-clase-paso").textContent = lab.chartShown ? $("lab-pendiente").textContent : $("lab-paso").textContent;
    $("lab-clase-cajas").setAttribute("aria-label", $("lab-cajas-texto").textContent);
    $("lab-clase-grafica").setAttribute("aria-label", $("lab-pendiente").textContent);
    if (lab.chartShown) {
        const size = parseFloat(getComputedStyle($("lab-clase")).fontSize);
        drawLabChart(lab.shown, $("lab-clase-grafica"), size / 11);
        return;
    }
    drawLabBoxes($("lab-clase-cajas"));
    $("lab-clase-tabla").replaceChildren(...labBoxTable(lab.boxes, 5));
}

function onLabClassKey(event) {
    const keys = {"Escape": closeLabClass, "F5": closeLabClass, "+": () => setLabBoxSize(lab.size / 2),
                  "=": () => setLabBoxSize(lab.size / 2), "-": () => setLabBoxSize(lab.size * 2),
                  "g": () => { lab.chartShown = !lab.chartShown; fillLabClass(); }};
    const action = keys[event.key.length === 1 ? event.key.toLowerCase() : event.key];
    if (action) {
        event.preventDefault();
        action();
    }
}

function closeLab() {
    if (labClassOpen())
        closeLabClass();
    ++lab.pending;
    lab.shown = null;
    $("laboratorio").close();
    (lab.opener && document.contains(lab.opener) ? lab.opener : $("picture1")).focus();
    lab.opener = null;
}

// After every command: the lab follows the figure and level while it is open.
function followLab() {
    $("dimension").disabled = !projectedDrawn();
    if ($("laboratorio").open)
        fillLab();
}

function nameLab() {
    const tab = accessKey(translate("MeasuresWindow", "&Dimensión")).text;
    $("dimension").textContent = tab;
    $("lab-titulo").textContent = tab;
    // Named before a count too; once counted, by the sentence under it.
    if (!lab.shown)
        for (const id of ["lab-grafica", "lab-cajas", "lab-clase-cajas", "lab-clase-grafica"])
            $(id).setAttribute("aria-label", tab);
    $("lab-cerrar").textContent = pageWords().close;
    $("lab-proyectar").textContent = accessKey(translate("MeasuresWindow", "&Proyectar (F5)")).text;
    $("lab-mas").title = translate("BoxCountLab", "Cajas de lado la mitad");
    $("lab-menos").title = translate("BoxCountLab", "Cajas de lado el doble");
    $("lab-menos").setAttribute("aria-label", $("lab-menos").title);
    $("lab-mas").setAttribute("aria-label", $("lab-mas").title);
    if (lab.shown && $("laboratorio").open)
        speakLab();
}

function wireLab() {
    $("dimension").addEventListener("click", toggleLab);
    $("lab-cerrar").addEventListener("click", closeLab);
    $("lab-mas").addEventListener("click", () => setLabBoxSize(lab.size / 2));
    $("lab-proyectar").addEventListener("click", projectLab);
    $("lab-menos").addEventListener("click", () => setLabBoxSize(lab.size * 2));
}
