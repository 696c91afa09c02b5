#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Korvel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the shipped translation catalogues against the program's sources.

    check_catalogue.py LUPDATE SOURCES_LIST INCLUDE_DIR CATALOGUE...

lupdate reads the sources named in SOURCES_LIST (one path a line) into a fresh catalogue in a
temporary folder; each shipped CATALOGUE must then hold every one of its messages, finished
(a translation, not "unfinished"), and no message the sources no longer have ("obsolete" or
"vanished"). Every translation must use the same %1-style arguments as its source: a lost or
added argument would drop a figure or show a raw "%2". %L1 counts as %1 (the same argument in
the locale's digits). Exit status 0 when all hold, 1 with one line per fault otherwise.
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ARGUMENT = re.compile(r"%L?(\d{1,2})")


def messages(path):
    """{(context, source): (translation type, [translation texts])} of catalogue `path`."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = translation.findall("numerusform") or [translation]
            found[(name, message.findtext("source") or "")] = (
                translation.get("type", ""), [form.text or "" for form in forms])
    return found


def arguments(text):
    return sorted(set(ARGUMENT.findall(text)))


def faults(expected, shipped, name):
    for key in sorted(expected.keys() - shipped.keys()):
        yield f"{name}: no entry for {key[0]}: {key[1]!r}"
    for key, (kind, texts) in sorted(shipped.items()):
        context, source = key
        if key not in expected or kind in ("obsolete", "vanished"):
            yield f"{name}: {context}: {source!r} is no longer in the sources"
        elif kind == "unfinished" or not all(texts):
            yield f"{name}: {context}: {source!r} has no finished translation"
        else:
            for text in texts:
                if arguments(text) != arguments(source):
                    yield (f"{name}: {context}: {source!r} has arguments {arguments(source)}, "
                           f"its translation {text!r} {arguments(text)}")


def main(lupdate, sources_list, include_dir, *catalogues):
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-I", include_dir, "-locations", "none",
                        "@" + sources_list, "-ts", fresh], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        expected = messages(fresh)
    found = [fault for path in catalogues
             for fault in faults(expected, messages(path), os.path.basename(path))]
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
