#!/usr/bin/env python3
"""Puts the page's folder together: the page's own files, the fonts, the
translations as i18n.js, the icons and the service worker with the list of
every file and a version that changes with any of them.

Usage: assemble.py SOURCE_DIR OUT_DIR
(OUT_DIR already holds core.js, built by emscripten.)
"""
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

PAGE_FILES = ["index.html", "style.css", "page.js", "measures.js", "generator.js", "projector.js", "sheet.js", "worksheet.js", "lab.js", "levels.js", "chaos.js", "maps.js", "share.js", "words.js", "manifest.webmanifest", "icon.svg"]
# The QR code encoder the share dialog and the projector draw with: the npm
# package pinned in web/qr/package-lock.json, installed by scripts/install-deps.
QR_ENCODER = Path("web/qr/node_modules/qrcode-generator/dist/qrcode.js")
FONTS = ["LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf", "LiberationSerif-Regular.ttf",
         "LiberationSerif-Italic.ttf"]
FONT_DIRS = [Path("/usr/share/fonts/truetype/liberation"), Path("/usr/share/fonts/truetype/liberation2")]
# The contexts of the desktop's translations that the page shows.
PARTS = ["core", "window"]
CONTEXTS = ["Figura", "Explicacion", "Pagina", "Ventana", "Lector", "ConstructionPlayer", "LanguageMenu",
            "CanvasWidget", "MainWindow", "Medidas", "MeasureActions", "MeasuresWindow", "MeasureTableModel", "BoxCountLab", "LevelsView",
            "Generador", "GeneratorWindow", "GeneratorAction", "ProjectorActions", "ProjectorView", "Saving", "FigureActions", "FigureDialogs",
            "HojaDeTrabajo", "HojaDelGenerador", "Enlace", "LevelCaption", "ChaosWindow", "ChaosAction", "JuegoDelCaos", "Mapas"]


def main(source, out):
    source, out = Path(source), Path(out)
    page = source / "web" / "page"
    for name in PAGE_FILES:
        shutil.copyfile(page / name, out / name)
    encoder = source / QR_ENCODER
    if not encoder.exists():
        sys.exit(f"assemble.py: {QR_ENCODER} is missing; scripts/install-deps installs it (npm ci in web/qr)")
    # Its licence is the comment at its top, which the copy keeps.
    shutil.copyfile(encoder, out / "qrcode.js")
    (out / "fonts").mkdir(exist_ok=True)
    for name in FONTS:
        found = next((d / name for d in FONT_DIRS if (d / name).exists()), None)
        if found is None:
            sys.exit(f"assemble.py: the font {name} is missing (Debian's fonts-liberation has it)")
        shutil.copyfile(found, out / "fonts" / name)
    licence = Path("/usr/share/doc/fonts-liberation/copyright")
    if licence.exists():
        shutil.copyfile(licence, out / "fonts" / "LICENSE")
    subprocess.run([sys.executable, str(source / "web" / "tools" / "ts_to_js.py"), str(out / "i18n.js"),
                    str(source / "translations"), *PARTS, "--", *CONTEXTS], check=True)
    for size in (192, 512):
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(out / f"icon-{size}.png"),
                        str(page / "icon.svg")], check=True)
    files = sorted(str(p.relative_to(out)) for p in out.rglob("*") if p.is_file() and p.name != "sw.js")
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", "morvela-" + digest.hexdigest()[:16])
    worker = worker.replace('["@FILES@"]', json.dumps(["./"] + files))
    (out / "sw.js").write_text(worker, encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
