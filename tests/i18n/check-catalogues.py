#!/usr/bin/env python3
"""Checks the committed catalogues against the sources, so that no text reaches a user
untranslated.

usage: check-catalogues.py LUPDATE LRELEASE SOURCES_LIST ROOT EN_TS RU_TS

Each catalogue is copied to a temporary folder and brought up to date there by lupdate,
run on the same sources as `update_translations` (but with the texts' places), then
compiled by lrelease. It fails, naming each text with its place, while
  - the English catalogue misses a text of the sources, or holds one unfinished or empty;
  - the Russian catalogue misses a text with a count, or one of its three forms;
  - lrelease reports an unfinished or untranslated text.
Texts the sources no longer have are listed but do not fail: update_translations drops
them. Exit 0 when all is well, 1 otherwise.
"""

import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

MESSAGE = re.compile(r"<message( numerus=\"yes\")?>(.*?)</message>", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)


def text_of(xml):
    # <byte value="xd"/> is lupdate's way of writing a carriage return.
    return html.unescape(re.sub(r'<byte value="x([0-9a-fA-F]+)"/>',
                                lambda m: chr(int(m.group(1), 16)), xml))


def messages(ts_path, root):
    """(context, source, comment) -> {forms, unfinished, places} for every message."""
    with open(ts_path, encoding="utf-8") as f:
        ts = f.read()
    found = {}
    for context in CONTEXT.finditer(ts):
        name = text_of(context.group(1))
        for m in MESSAGE.finditer(context.group(2)):
            body = m.group(2)
            source = text_of(re.search(r"<source>(.*?)</source>", body, re.S).group(1))
            comment = re.search(r"<comment>(.*?)</comment>", body, re.S)
            translation = re.search(r"<translation( type=\"(\w+)\")?>(.*?)</translation>",
                                    body, re.S)
            kind = translation.group(2) if translation else "unfinished"
            content = translation.group(3) if translation else ""
            if m.group(1):
                forms = [text_of(f) for f in re.findall(r"<numerusform>(.*?)</numerusform>",
                                                        content, re.S)]
            else:
                forms = [text_of(content)]
            places = [
                "%s:%s" % (os.path.relpath(os.path.join(os.path.dirname(ts_path), file), root),
                           line)
                for file, line in re.findall(r'<location filename="(.*?)" line="(\d+)"/>', body)
            ]
            key = (name, source, text_of(comment.group(1)) if comment else "")
            found[key] = {"forms": forms, "unfinished": kind in ("unfinished", "vanished"),
                          "places": places, "numerus": bool(m.group(1))}
    return found


def describe(key, entry):
    where = ", ".join(entry["places"]) or "no place recorded"
    return "  %s: \"%s\"%s  (%s)" % (key[0], key[1], " [%s]" % key[2] if key[2] else "", where)


def check(label, lupdate, lrelease, sources, root, committed, options, form_count, work):
    copy = os.path.join(work, os.path.basename(committed))
    shutil.copyfile(committed, copy)
    run = subprocess.run([lupdate, "-source-language", "ru", "-no-obsolete", "-locations",
                          "absolute"] + options + ["-I", root, "@" + sources, "-ts", copy],
                         capture_output=True, text=True)
    if run.returncode != 0:
        print("%s: lupdate failed:\n%s%s" % (label, run.stdout, run.stderr))
        return False
    current = messages(copy, root)
    before = messages(committed, root)
    problems = []
    for key, entry in sorted(current.items()):
        if key not in before:
            problems.append(("missing (a new text: run update_translations and translate it)",
                             key, entry))
        elif entry["unfinished"] or any(not form.strip() for form in entry["forms"]) or \
                (entry["numerus"] and len(entry["forms"]) != form_count):
            problems.append(("unfinished or empty", key, entry))
    ok = not problems
    for why, key, entry in problems:
        print("%s: %s\n%s" % (label, why, describe(key, entry)))
    for key in sorted(set(before) - set(current)):
        print("%s: no longer in the sources (update_translations drops it)\n  %s: \"%s\"" %
              (label, key[0], key[1]))
    release = subprocess.run([lrelease, copy, "-qm", copy + ".qm"], capture_output=True,
                             text=True)
    report = release.stdout + release.stderr
    generated = re.search(r"\((\d+) finished and (\d+) unfinished\)", report)
    ignored = re.search(r"Ignored (\d+) untranslated", report)
    if release.returncode != 0 or not generated or int(generated.group(2)) > 0 or ignored:
        print("%s: lrelease reports texts without a translation:\n%s" % (label, report))
        ok = False
    print("%s: %d texts, %s" % (label, len(current), "complete" if ok else "INCOMPLETE"))
    return ok


def main():
    if len(sys.argv) != 7:
        print(__doc__)
        return 2
    lupdate, lrelease, sources, root, en_ts, ru_ts = sys.argv[1:]
    root = os.path.realpath(root)
    with tempfile.TemporaryDirectory() as work:
        english = check("English catalogue", lupdate, lrelease, sources, root, en_ts, [], 2, work)
        plurals = check("Russian plurals catalogue", lupdate, lrelease, sources, root, ru_ts,
                        ["-pluralonly"], 3, work)
    return 0 if english and plurals else 1


if __name__ == "__main__":
    sys.exit(main())
