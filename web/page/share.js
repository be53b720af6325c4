// The page's address after "#" holds what the page shows (the core writes and
// reads it: shown/share_link.h), so that the address is the figure: a link
// opens it on another screen, and Back and Forward walk its changes.
// "Compartir" copies the link and shows it as a QR code; Q on the projector
// puts the code beside the figure for a class to scan.
"use strict";

const share = {
    shown: "",        // the fragment of what the page shows
    written: "",      // the fragment last put in the address
    timer: 0,         // a view's change waiting to be written
    reading: false,   // a link is being opened: its own redraws write nothing
};
// A drag or a pinch changes the view many times a second, more than the
// browser lets a page rewrite its address: the last view is written once the
// view rests this long.
const kAddressRest = 200;

function sharedKind() { return generator.shown ? 1 : 0; }
function sharesSomething() { return generator.shown || state.core._mvDrawn() === 1; }

function shownFragment() {
    return withString(language, (code) => coreString(state.core._mvShareFragment(sharedKind(), code)));
}

function addressOf(fragment) { return `${location.pathname}${location.search}#${fragment}`; }

function writeAddress() {
    clearTimeout(share.timer);
    if (share.written !== share.shown)
        history.replaceState(null, "", addressOf(share.shown));
    share.written = share.shown;
}

// After every redraw and change of language: another kind, figure, level or
// level before is a step of its own for Back; a zoom, a drag, a language or an
// edit of the generator takes the place of the step it is in.
function followAddress() {
    if (share.reading || !state.core)
        return;
    $("compartir").disabled = !sharesSomething();
    if (!sharesSomething())
        return;
    const fragment = shownFragment();
    if (fragment === share.shown)
        return;
    // A refused link's line stays until the page shows something else.
    $("enlace-estado").textContent = "";
    const newStep = share.shown !== "" &&
        withString(share.shown, (a) => withString(fragment, (b) => state.core._mvShareNewStep(a, b))) === 1;
    if (newStep) {
        writeAddress();
        history.pushState(null, "", addressOf(fragment));
        share.shown = share.written = fragment;
    } else {
        share.shown = fragment;
        clearTimeout(share.timer);
        share.timer = setTimeout(writeAddress, kAddressRest);
    }
}

// A fragment shown: the address's on opening the page, on Back and Forward
// and on a link followed within the page. One the core refuses changes
// nothing and is said in one line.
function openAddress(fragment = location.hash.slice(1)) {
    if (fragment === "" || fragment === share.shown)
        return;
    const read = withString(fragment, (f) => coreJson(state.core._mvShareRead(f)));
    if (read.refusal) {
        $("enlace-estado").textContent = spokenText(read.refusal);
        return;
    }
    $("enlace-estado").textContent = "";
    share.reading = true;
    try {
        if (read.language && read.language !== language) {
            speak(read.language);
            $("idioma").value = read.language;
        }
        if (read.kind === 1) {
            if (!generator.shown)
                enterGenerator();
            stopConstruction();
            state.core._mvShareTakeGenerator();
            generator.refusal = "";
            showGenerator();
            followLab();
        } else {
            choose(read.figure);
            command(() => {
                state.core._mvRedrawAt(read.figure, read.level);
                state.core._mvShowPrevious(read.previous ? 1 : 0);
            });
            $("anterior").checked = read.previous;
        }
        state.core._mvShareTakeView();
        redraw();
        projectorRedraw();
    } finally {
        share.reading = false;
    }
    // What the address says now, written again as the page writes it.
    clearTimeout(share.timer);
    share.shown = share.written = location.hash.slice(1);
    followAddress();
}

// The link as a QR code: dark modules on white with the quiet zone of four
// modules around, `module` pixels to a module, its top left at (x, y).
// Returns its side in pixels.
function drawQr(context, link, module, x = 0, y = 0, correction = "M") {
    const code = qrCode(link, correction);
    const count = code.getModuleCount();
    const side = (count + 8) * module;
    context.fillStyle = "#fff";
    context.fillRect(x, y, side, side);
    context.fillStyle = "#000";
    for (let row = 0; row < count; ++row)
        for (let column = 0; column < count; ++column)
            if (code.isDark(row, column))
                context.fillRect(x + (column + 4) * module, y + (row + 4) * module, module, module);
    return side;
}

// The bundled encoder's code for a link, of the smallest size that holds it:
// at the medium correction, or the low one, which takes fewer modules.
function qrCode(link, correction = "M") {
    const code = qrcode(0, correction);
    code.addData(link);
    code.make();
    return code;
}

// Modules across the code, its quiet zone included.
function qrModules(link, correction = "M") { return qrCode(link, correction).getModuleCount() + 8; }

// The page's own address, without what it shows: the short one a class types.
function pageAddress() { return location.href.split("#")[0]; }
function shortAddress() { return `${location.host}${location.pathname}`.replace(/\/index\.html$/, "/"); }

function sharedLink() {
    return withString(pageAddress(), (a) => withString(language, (code) =>
        coreJson(state.core._mvShareLink(a, sharedKind(), code))));
}

// "Compartir": the link copied and shown, with its code to scan.
function openShare() {
    const made = sharedLink();
    const words = pageWords();
    const canvas = $("compartir-qr");
    $("compartir-enlace").value = made.link || "";
    canvas.hidden = !made.link;
    if (!made.link) {
        $("compartir-nota").textContent = spokenText(made.refusal);
    } else {
        const module = Math.max(2, Math.floor(Math.min(320, innerHeight * 0.45) / qrModules(made.link)));
        canvas.width = canvas.height = qrModules(made.link) * module;
        drawQr(canvas.getContext("2d"), made.link, module);
        $("compartir-nota").textContent = "";
        copyLink(made.link, words);
    }
    $("compartir-dialogo").showModal();
    $("compartir-enlace").select();
}

function copyLink(link, words = pageWords()) {
    const said = (text) => { $("compartir-nota").textContent = text; };
    if (!navigator.clipboard)
        return said(words.copyByHand);
    navigator.clipboard.writeText(link).then(() => said(words.copied), () => said(words.copyByHand));
}

// The projector's code, beside the figure: each module at least a hundredth
// of the screen's height, read from the back of a room; a long link (a pupil's
// generator) takes the low correction to fit, and only one too long for that
// gets smaller modules. The short address goes under it.
function projectorQrColumn() {
    if (!projector.qr || !projectedDrawn())
        return null;
    const made = sharedLink();
    if (!made.link)
        return null;
    const h = projector.height;
    const margin = Math.round(h * kProjectorMargin);
    const text = Math.round(state.core._mvpTextPixels(h));
    const wanted = Math.ceil(h / 100);
    const room = h - 2 * margin - 2 * text;
    const correction = Math.floor(room / qrModules(made.link, "M")) >= wanted ? "M" : "L";
    const modules = qrModules(made.link, correction);
    const module = Math.max(1, Math.min(wanted, Math.floor(room / modules)));
    const side = modules * module;
    return {link: made.link, correction, module, side, margin, text, width: side + 2 * margin};
}

function drawProjectorQr(column) {
    if (!column)
        return;
    const canvas = $("proyeccion");
    const context = canvas.getContext("2d");
    const back = state.core._mvpBackground();
    const ink = state.core._mvpInk();
    const left = canvas.width - column.width;
    context.fillStyle = `rgb(${back >> 16},${(back >> 8) & 255},${back & 255})`;
    context.fillRect(left, 0, column.width, canvas.height);
    const top = Math.round((canvas.height - column.side - 2 * column.text) / 2);
    drawQr(context, column.link, column.module, left + column.margin, top, column.correction);
    context.fillStyle = `rgb(${ink >> 16},${(ink >> 8) & 255},${ink & 255})`;
    context.textAlign = "center";
    context.textBaseline = "top";
    let size = column.text;
    const address = shortAddress();
    context.font = `${size}px "Liberation Sans"`;
    // The address as wide as the code at most.
    while (size > 8 && context.measureText(address).width > column.side) {
        size -= 1;
        context.font = `${size}px "Liberation Sans"`;
    }
    context.fillText(address, left + column.width / 2, top + column.side + column.text / 2);
    context.textAlign = "start";
}

function speakShare() {
    const words = pageWords();
    $("compartir").textContent = words.share;
    $("compartir-titulo").textContent = words.share;
    $("compartir-copiar").textContent = words.copy;
    $("compartir-cerrar").textContent = words.close;
    $("compartir-qr").setAttribute("aria-label", words.qrCode);
    $("compartir-enlace").setAttribute("aria-label", words.link);
}

function wireShare() {
    $("compartir").addEventListener("click", openShare);
    $("compartir-copiar").addEventListener("click", () => {
        $("compartir-enlace").select();
        copyLink($("compartir-enlace").value);
    });
    $("compartir-cerrar").addEventListener("click", () => $("compartir-dialogo").close());
    addEventListener("hashchange", () => openAddress());
    addEventListener("popstate", () => openAddress());
}
