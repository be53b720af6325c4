#!/usr/bin/env python3
"""Turns the program's .ts translations into page/i18n.js for the browser.

Usage: ts_to_js.py OUT.js TRANSLATIONS_DIR PART... -- CONTEXT...

Only the contexts the page shows are kept. A script rather than JSON, so that
the page reads it opened straight from its folder as well as from a server.
"""
import json
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

LANGUAGES = ["ca", "gl", "eu", "en"]


def main(argv):
    out, folder, *rest = argv
    split = rest.index("--")
    parts, contexts = rest[:split], set(rest[split + 1:])
    table = {}
    for language in LANGUAGES:
        words = {}
        for part in parts:
            root = ET.parse(Path(folder) / f"{part}_{language}.ts").getroot()
            for context in root.iter("context"):
                name = context.findtext("name")
                if name not in contexts:
                    continue
                for message in context.iter("message"):
                    translation = message.find("translation")
                    forms = translation.findall("numerusform")
                    text = forms[0].text if forms else translation.text
                    if text and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
                        words[f"{name}\u0004{message.findtext('source')}"] = text
        table[language] = words
    Path(out).write_text("// Made from translations/*.ts by web/tools/ts_to_js.py; do not edit.\n"
                         "self.MORVELA_WORDS = " + json.dumps(table, ensure_ascii=False, sort_keys=True) + ";\n",
                         encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
