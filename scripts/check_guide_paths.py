#!/usr/bin/env python3
"""Checks that every path the guide writes in backticks exists in the checkout.

A backticked word is taken for a path when it has no space, placeholder or call in it and
either ends in "/" (a folder) or names a file by its ending (".h", ".cpp", ".qml", ".*", …).
It is looked for from the checkout's root, then under src/ (the areas' own spelling,
"client/lcu_socket.h"), then under src/ui/ ("qml/…"); a name without a folder anywhere in
src/, tests/, bench/ and scripts/. "*" matches as in a shell.

Usage: check_guide_paths.py [ROOT] [GUIDE]   (defaults: this checkout, docs/architecture.md)
Exit status 0 when every path exists, 1 with one line per missing path otherwise.
"""

import pathlib
import re
import sys

ENDINGS = (".h", ".cpp", ".inc", ".qml", ".js", ".py", ".sh", ".txt", ".md", ".png", ".tsv", ".json",
           ".cmake", ".supp", ".*")
TOKEN = re.compile(r"`([^`\n]+)`")
BASES = ("", "src/", "src/ui/")
SEARCHED = ("src", "tests", "bench", "scripts")


def is_path(word):
    if any(c in word for c in " <>():,$=") or word.startswith(("-", ".")) or "::" in word:
        return False
    return word.endswith("/") or word.endswith(ENDINGS)


def exists(root, word):
    pattern = word.rstrip("/")
    if "/" not in pattern:
        return any(next(iter((root / folder).rglob(pattern)), None) for folder in SEARCHED)
    for base in BASES:
        if any(True for _ in root.glob(base + pattern)):
            return True
    return False


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    guide = root / (argv[2] if len(argv) > 2 else "docs/architecture.md")
    missing = []
    for number, line in enumerate(guide.read_text(encoding="utf-8").splitlines(), 1):
        for word in TOKEN.findall(line):
            if is_path(word) and not exists(root, word):
                missing.append(f"{guide.relative_to(root)}:{number}: `{word}` is not in the checkout")
    for m in missing:
        print(f"guide: {m}", file=sys.stderr)
    if missing:
        print(f"guide: {len(missing)} path(s) the guide names are missing", file=sys.stderr)
        return 1
    print("guide: every path the guide names exists")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
