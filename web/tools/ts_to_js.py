#!/usr/bin/env python3
"""Turns the program's .ts translations into page/i18n.js for the browser.

Usage: ts_to_js.py OUT.js TRANSLATIONS_DIR PART... -- CONTEXT...

Only the contexts the page shows are kept. A script rather than JSON, so that
the page reads it opened straight from its folder as well as from a server.
"""
import json
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# Spanish, the sources' language, has only its plurals translated.
LANGUAGES = ["es", "ca", "gl", "eu", "en"]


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
                    # A plural keeps its forms, singular first, for the page to choose by n.
                    text = [f.text for f in forms] if forms else translation.text
                    if text and translation.get("type") not in ("unfinished", "vanished", "obsolete"):
                        words[f"{name}\u0004{message.findtext('source')}"] = text
        table[language] = words
    # Every message the page asks for by its words must be there: a message
    # renamed in the program would otherwise stay Spanish on the page alone.
    asked = re.compile(r'translate(?:Plural)?\(\s*"([^"]+)",\s*"((?:[^"\\]|\\.)*)"')
    for script in sorted((Path(__file__).resolve().parent.parent / "page").glob("*.js")):
        for context, source in asked.findall(script.read_text(encoding="utf-8")):
            if f"{context}\u0004{json.loads(chr(34) + source + chr(34))}" not in table["en"]:
                sys.exit(f"{script.name}: no translation of \"{source}\" in the context {context}; "
                         "use the program's own words")
    Path(out).write_text("// Made from translations/*.ts by web/tools/ts_to_js.py; do not edit.\n"
                         "self.MORVELA_WORDS = " + json.dumps(table, ensure_ascii=False, sort_keys=True) + ";\n",
                         encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
