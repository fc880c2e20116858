#!/usr/bin/env python3
"""Checks that every include and every area link follows the table of allowed dependencies.

The table is the one in docs/architecture.md between the "layers table" markers: one row per
area, lowest first, with the areas it may use. An area split into folders has a table of its
folders in the same form between the "<area> folders" markers. Checked:
  - src/<area>/**: an include "<other>/..." needs <other> in the area's row;
  - tests/<area>/** and bench/<area>_*: the same, plus "support/..." (the test kit);
  - the areas a src/<area>/ or tests/<area>/ CMakeLists.txt links (tovlin_<other>);
  - the table itself: an area uses only areas above its row, and cmake/Tovlin.cmake lists
    the areas in the table's order;
  - in an area split into folders, every file lies in one of its folders, and an include
    "<area>/<folder>/..." needs that folder in the including folder's row.
tests/support/ may use every area: it holds the stand-ins of all peers.

Usage: check_layers.py [ROOT]   (ROOT defaults to the checkout holding this script)
Exit status 0 when everything follows the table, 1 with one line per breach otherwise.
"""

import pathlib
import re
import sys

TABLE_FILE = "docs/architecture.md"
TABLE_BEGIN = "<!-- layers table: begin -->"
TABLE_END = "<!-- layers table: end -->"

# Known breaches allowed for now, as (area, used area): reason. Each one is to be removed.
TEMPORARILY_ALLOWED: dict = {}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
LINKED = re.compile(r"\btovlin_([a-z_]+)\b")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".inc"}
TEST_KIT = "support"


class TableError(Exception):
    pass


def read_table(root, begin=TABLE_BEGIN, end=TABLE_END):
    """The areas (or folders) in order, lowest first, and for each the set of those it may use."""
    path = root / TABLE_FILE
    try:
        text = path.read_text(encoding="utf-8")
    except OSError as e:
        raise TableError(f"{TABLE_FILE}: cannot read the layers table: {e.strerror}")
    if begin not in text or end not in text:
        raise TableError(f"{TABLE_FILE}: no table between {begin} and {end}")
    body = text.split(begin, 1)[1].split(end, 1)[0]
    order = []
    allowed = {}
    for line in body.splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not cells[0].startswith("`"):
            continue  # heading, rule or text
        area = cells[0].strip("`")
        uses = set(re.findall(r"`([a-z_]+)`", cells[1]))
        if area in allowed:
            raise TableError(f"{TABLE_FILE}: area {area} has two rows")
        for used in sorted(uses):
            if used not in allowed:
                raise TableError(f"{TABLE_FILE}: {area} may use {used}, which is not a lower area")
        order.append(area)
        allowed[area] = uses
    if not order:
        raise TableError(f"{TABLE_FILE}: the layers table has no rows")
    return order, allowed


def may_use(allowed, area, used):
    return used == area or used in allowed[area] or (area, used) in TEMPORARILY_ALLOWED


def sources(folder):
    if not folder.is_dir():
        return []
    return sorted(p for p in folder.rglob("*") if p.is_file() and p.suffix in SOURCE_SUFFIXES)


def check_includes(root, path, area, allowed, areas, extra, problems):
    try:
        lines = path.read_text(encoding="utf-8", errors="replace").splitlines()
    except OSError as e:
        problems.append(f"{path.relative_to(root)}: cannot read: {e.strerror}")
        return
    for number, line in enumerate(lines, 1):
        m = INCLUDE.match(line)
        if not m or "/" not in m.group(1):
            continue
        used = m.group(1).split("/", 1)[0]
        if used in extra or (used in areas and may_use(allowed, area, used)):
            continue
        if used not in areas:
            continue  # not an area: a header beside the file or of a library
        problems.append(f'{path.relative_to(root)}:{number}: {area} may not include "{m.group(1)}" '
                        f"(area {used}; {area} may use: {', '.join(sorted(allowed[area])) or 'nothing'})")


def check_links(root, cmake, area, allowed, areas, problems):
    if not cmake.is_file():
        return
    for number, line in enumerate(cmake.read_text(encoding="utf-8").splitlines(), 1):
        code = line.split("#", 1)[0]
        for used in LINKED.findall(code):
            base = used[:-len("_tests")] if used.endswith("_tests") else used
            if base not in areas or base == area:
                continue
            if not may_use(allowed, area, base):
                problems.append(f"{cmake.relative_to(root)}:{number}: {area} may not link tovlin_{base}")


def check_area_list(root, order, problems):
    cmake = root / "cmake" / "Tovlin.cmake"
    if not cmake.is_file():
        return
    m = re.search(r"set\(TOVLIN_ALL_AREAS([^)]*)\)", cmake.read_text(encoding="utf-8"))
    if not m:
        problems.append("cmake/Tovlin.cmake: no TOVLIN_ALL_AREAS list")
    elif m.group(1).split() != order:
        problems.append(f"cmake/Tovlin.cmake: TOVLIN_ALL_AREAS is {' '.join(m.group(1).split())}, "
                        f"the layers table says {' '.join(order)}")


def folder_tables(root, areas):
    """For each area split into folders: its folders in order and what each may use."""
    text = (root / TABLE_FILE).read_text(encoding="utf-8")
    out = {}
    for area in areas:
        begin, end = f"<!-- {area} folders: begin -->", f"<!-- {area} folders: end -->"
        if begin in text:
            out[area] = read_table(root, begin, end)
    return out


def check_folders(root, area, table, problems):
    order, allowed = table
    base = root / "src" / area
    for path in sources(base):
        rel = path.relative_to(base)
        folder = rel.parts[0] if len(rel.parts) > 1 else None
        if folder not in allowed:
            problems.append(f"{path.relative_to(root)}: lies in no folder of the {area} folders table")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            parts = m.group(1).split("/")
            if len(parts) < 3 or parts[0] != area:
                continue
            used = parts[1]
            if used != folder and used not in allowed[folder]:
                problems.append(f'{path.relative_to(root)}:{number}: {area}/{folder} may not include "{m.group(1)}" '
                                f"({folder} may use: {', '.join(sorted(allowed[folder])) or 'nothing'})")


def check(root):
    order, allowed = read_table(root)
    areas = set(order)
    folders = folder_tables(root, order)
    problems = []
    check_area_list(root, order, problems)
    for area_dir in sorted(p for p in (root / "src").glob("*") if p.is_dir()):
        area = area_dir.name
        if area not in areas:
            problems.append(f"src/{area}: not an area of the layers table in {TABLE_FILE}")
            continue
        for path in sources(area_dir):
            check_includes(root, path, area, allowed, areas, set(), problems)
        check_links(root, area_dir / "CMakeLists.txt", area, allowed, areas, problems)
        if area in folders:
            check_folders(root, area, folders[area], problems)
    for test_dir in sorted(p for p in (root / "tests").glob("*") if p.is_dir()):
        name = test_dir.name
        if name == TEST_KIT:
            continue
        if name not in areas:
            continue  # fixtures and other data
        for path in sources(test_dir):
            check_includes(root, path, name, allowed, areas, {TEST_KIT}, problems)
        check_links(root, test_dir / "CMakeLists.txt", name, allowed, areas, problems)
    for path in sorted((root / "bench").glob("*.cpp")) if (root / "bench").is_dir() else []:
        area = path.stem.split("_", 1)[0]
        if area not in areas:
            problems.append(f"{path.relative_to(root)}: a benchmark is named <area>_<topic>.cpp")
            continue
        check_includes(root, path, area, allowed, areas, {TEST_KIT}, problems)
    return problems


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    try:
        problems = check(root.resolve())
    except TableError as e:
        print(f"layers: {e}", file=sys.stderr)
        return 1
    for p in problems:
        print(f"layers: {p}", file=sys.stderr)
    if problems:
        print(f"layers: {len(problems)} breach(es) of the table in {TABLE_FILE}", file=sys.stderr)
        return 1
    for (area, used), why in sorted(TEMPORARILY_ALLOWED.items()):
        print(f"layers: temporarily allowed: {area} -> {used} ({why})")
    print("layers: every include and link follows the table")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
