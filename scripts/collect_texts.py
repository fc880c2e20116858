#!/usr/bin/env python3
"""The UI text table: key list, quoted texts and the generated C++ sources.

  collect_texts.py keys DOCS        writes tests/fixtures/foundation/l10n_keys.txt
                                    (key and placeholder signature, in index order)
  collect_texts.py collect DOCS     prints, per key, the texts the design documents quote
                                    (tab-separated: key, English, Hungarian, note)
  collect_texts.py review DOCS      prints the keys whose texts in l10n_texts.tsv differ from
                                    the quoted ones (a quoted text that is not the first
                                    choice shows as a conflict to settle by hand)
  collect_texts.py generate         checks src/foundation/l10n_texts.tsv against the
                                    fixture and writes l10n_keys.inc, l10n_texts.inc,
                                    l10n_senses.inc and l10n_texts_linux.inc

DOCS is the folder of the design documents (Markdown); one of them holds the key list.
The TSV holds one key a line: key, English, Hungarian and an optional sense; "\\n" stands for
a line break. Keys with the same English text have the same Hungarian text, except a key whose
sense (a short label of the other meaning or screen it uses the English in) sets it apart;
the tests check this on the generated table. src/foundation/l10n_texts_linux.tsv (key,
English, Hungarian) words the texts that name macOS places for the other builds; its keys
must be in the main table, with the same placeholders.
"""
import collections
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
FIXTURE = ROOT / "tests/fixtures/foundation/l10n_keys.txt"
TSV = ROOT / "src/foundation/l10n_texts.tsv"
KEYS_INC = ROOT / "src/foundation/l10n_keys.inc"
TEXTS_INC = ROOT / "src/foundation/l10n_texts.inc"
SENSES_INC = ROOT / "src/foundation/l10n_senses.inc"
LINUX_TSV = ROOT / "src/foundation/l10n_texts_linux.tsv"
LINUX_INC = ROOT / "src/foundation/l10n_texts_linux.inc"

# The specifiers the texts use: %@, %d (with l/ll, width, zero padding), %.1f, %%, positional %1$@.
SPEC_RE = re.compile(r"%(?:(\d+)\$)?0?\d*(?:\.\d+)?(?:ll|l)?([@diuf%])")


def signature(text):
    """Argument positions and kinds: "1@ 2d"; "%%" takes none."""
    used = {}
    seq = 0
    for m in SPEC_RE.finditer(text):
        kind = m.group(2)
        if kind == "%":
            continue
        if m.group(1):
            pos = int(m.group(1))
        else:
            seq += 1
            pos = seq
        kind = {"@": "@", "f": "f"}.get(kind, "d")
        used[pos] = kind
    return " ".join("%d%s" % (p, used[p]) for p in sorted(used))


def read_docs(folder):
    folder = pathlib.Path(folder)
    return {p.name: p.read_text(encoding="utf-8").splitlines() for p in sorted(folder.glob("*.md"))}


def key_document(docs):
    return next(lines for lines in docs.values() if any(l.startswith("Keys 0–99:") for l in lines))


def key_list(docs):
    keys = []
    for line in key_document(docs):
        m = re.match(r"^Keys (\d+)–(\d+): (.*)\.$", line)
        if m:
            part = re.findall(r"`(\w+)`", m.group(3))
            assert len(part) == int(m.group(2)) - int(m.group(1)) + 1, m.group(0)[:40]
            keys += part
    assert len(keys) == 1026 and len(set(keys)) == 1026, len(keys)
    return keys


def given_texts(docs, keys):
    """The rows `key`: "English"; "Hungarian" beside the key list."""
    given = {}
    for line in key_document(docs):
        m = re.search(r'`(\w+)`: "(.*)", a line break, "(.*)"; "(.*)", a line break, "(.*)"$', line)
        if m:
            given[m.group(1)] = (m.group(2) + "\n" + m.group(3), m.group(4) + "\n" + m.group(5))
            continue
        m = re.search(r'`(\w+)`: "([^"]*)"; "([^"]*)"', line)
        if m and m.group(1) in keys:
            assert given.get(m.group(1), (m.group(2), m.group(3))) == (m.group(2), m.group(3)), m.group(1)
            given[m.group(1)] = (m.group(2), m.group(3))
    return given


def quoted_texts(docs, keys):
    """Every text quoted right after a key's name elsewhere: {key: [(en, hu or None, where)]}."""
    found = collections.defaultdict(list)
    keyset = set(keys)
    after = re.compile(r'`(\w+)`([^`"\n|]{0,8}|\s*\|\s*)"([^"\n]*)"')
    hu_after = re.compile(r'^\s*(?:[;,]\s*(?:in\s+)?Hungarian:?\s*|[;,]\s*(?="[^"]*"\)))"([^"\n]*)"')
    for name, lines in docs.items():
        header = []
        for no, line in enumerate(lines, 1):
            where = "%s:%d" % (name, no)
            if line.startswith("|"):
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                if all(re.fullmatch(r":?-+:?", c) for c in cells if c):
                    continue
                if not header:
                    header = cells
                    continue
                if any(h.startswith("Hungarian") for h in header) and any(h.startswith("English") for h in header):
                    en_col = next(i for i, h in enumerate(header) if h.startswith("English"))
                    hu_col = next(i for i, h in enumerate(header) if h.startswith("Hungarian"))
                    km = [re.fullmatch(r"`(\w+)`", c) for c in cells]
                    for c in km:
                        if c and c.group(1) in keyset and len(cells) > max(en_col, hu_col):
                            en = re.fullmatch(r'"(.*)"', cells[en_col])
                            hu = re.fullmatch(r'"(.*)"', cells[hu_col])
                            if en:
                                found[c.group(1)].append((en.group(1), hu.group(1) if hu else None, where))
                    continue
            else:
                header = []
            for m in after.finditer(line):
                key = m.group(1)
                if key not in keyset:
                    continue
                hu = hu_after.match(line[m.end():])
                found[key].append((m.group(3), hu.group(1) if hu else None, where))
            # ... `key` in the language ("English", Hungarian "Hungarian")
            for m in re.finditer(r'`(\w+)`[^`"\n]{0,40}"([^"\n]*)"\s*[,;]\s*(?:in\s+)?Hungarian:?\s*"([^"\n]*)"', line):
                if m.group(1) in keyset:
                    found[m.group(1)].append((m.group(2), m.group(3), where))
    return found


def cmd_keys(folder):
    docs = read_docs(folder)
    keys = key_list(docs)
    given = given_texts(docs, keys)
    FIXTURE.parent.mkdir(parents=True, exist_ok=True)
    with open(FIXTURE, "w", encoding="utf-8") as f:
        for k in keys:
            sig = signature(given[k][0]) if k in given else ""
            f.write("%s\t%s\n" % (k, sig) if sig else k + "\n")


def cmd_collect(folder):
    docs = read_docs(folder)
    keys = key_list(docs)
    given = given_texts(docs, keys)
    quoted = quoted_texts(docs, keys)
    for k in keys:
        if k in given:
            en, hu = given[k]
            others = sorted({q[0] for q in quoted.get(k, []) if q[0] != en})
            note = "given" + ("; elsewhere: " + " | ".join(others) if others else "")
        else:
            cands = collections.Counter(q[0] for q in quoted.get(k, []))
            hus = collections.Counter(q[1] for q in quoted.get(k, []) if q[1])
            en = cands.most_common(1)[0][0] if cands else ""
            hu = hus.most_common(1)[0][0] if hus else ""
            note = "; ".join("%s x%d [%s]" % (t, n, ",".join(sorted({q[2] for q in quoted[k] if q[0] == t})))
                             for t, n in cands.most_common()) or "none"
        print("\t".join([k, esc(en), esc(hu), note]))


def cmd_review(folder):
    docs = read_docs(folder)
    keys = key_list(docs)
    given = given_texts(docs, keys)
    quoted = quoted_texts(docs, keys)
    rows = read_tsv()
    for k in keys:
        en, hu = rows.get(k, ("", ""))
        if k in given:
            if (en, hu) != given[k]:
                print("%s\tgiven text changed" % k)
            continue
        ens = sorted({q[0] for q in quoted.get(k, [])})
        hus = sorted({q[1] for q in quoted.get(k, []) if q[1]})
        if not ens:
            print("%s\twritten: %s | %s" % (k, esc(en), esc(hu)))
        elif en not in ens:
            print("%s\tEnglish not quoted anywhere: %s" % (k, esc(en)))
        elif len(ens) > 1:
            print("%s\tother quotes: %s" % (k, " | ".join(e for e in ens if e != en)))
        if hus and hu not in hus:
            print("%s\tHungarian differs from the quoted %s" % (k, " | ".join(hus)))


def read_tsv():
    return read_table()[0]


def read_table():
    """{key: (English, Hungarian)} and {key: sense} for the keys that carry one."""
    rows = {}
    senses = {}
    for no, line in enumerate(TSV.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) not in (3, 4) or (len(parts) == 4 and not parts[3].strip()):
            sys.exit("%s:%d: want key, English, Hungarian and an optional sense" % (TSV.name, no))
        if parts[0] in rows:
            sys.exit("%s:%d: repeated key %s" % (TSV.name, no, parts[0]))
        rows[parts[0]] = (unesc(parts[1]), unesc(parts[2]))
        if len(parts) == 4:
            senses[parts[0]] = unesc(parts[3])
    return rows, senses


def read_linux(rows):
    """{key: (English, Hungarian)} of the other builds' wording, checked against `rows`."""
    out = {}
    for no, line in enumerate(LINUX_TSV.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        name = "%s:%d" % (LINUX_TSV.name, no)
        if len(parts) != 3 or not parts[1] or not parts[2]:
            sys.exit(name + ": want key, English and Hungarian")
        key, en, hu = parts[0], unesc(parts[1]), unesc(parts[2])
        if key in out:
            sys.exit("%s: repeated key %s" % (name, key))
        if key not in rows:
            sys.exit("%s: %s is not in %s" % (name, key, TSV.name))
        for text, main in ((en, rows[key][0]), (hu, rows[key][1])):
            if signature(text) != signature(main):
                sys.exit("%s: %s takes other placeholders than in %s" % (name, key, TSV.name))
        out[key] = (en, hu)
    return out


def esc(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def unesc(text):
    return re.sub(r"\\(.)", lambda m: {"n": "\n", "t": "\t", "\\": "\\"}[m.group(1)], text)


def cpp(text):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def cmd_generate():
    fixture = [l.split("\t") for l in FIXTURE.read_text(encoding="utf-8").splitlines()]
    keys = [f[0] for f in fixture]
    rows, senses = read_table()
    unknown = [k for k in rows if k not in keys]
    if unknown:
        sys.exit("unknown keys: " + ", ".join(unknown))
    missing = [k for k in keys if k not in rows or not rows[k][0] or not rows[k][1]]
    if missing:
        print("keys without both texts: %d" % len(missing), file=sys.stderr)
    with open(KEYS_INC, "w", encoding="utf-8") as f:
        f.write("// Generated by scripts/collect_texts.py: the text keys in index order.\n")
        for k in keys:
            f.write("TOVLIN_L10N_KEY(%s)\n" % k)
    with open(TEXTS_INC, "w", encoding="utf-8") as f:
        f.write("// Generated by scripts/collect_texts.py from l10n_texts.tsv: key, Hungarian, English.\n")
        for k in keys:
            if k in rows and rows[k][0] and rows[k][1]:
                en, hu = rows[k]
                f.write("TOVLIN_L10N_TEXT(%s, %s, %s)\n" % (k, cpp(hu), cpp(en)))
    linux = read_linux(rows)
    with open(LINUX_INC, "w", encoding="utf-8") as f:
        f.write("// Generated by scripts/collect_texts.py from l10n_texts_linux.tsv: key, Hungarian, English\n"
                "// of the texts that name macOS places, as the other builds word them.\n")
        for k in keys:
            if k in linux:
                en, hu = linux[k]
                f.write("TOVLIN_L10N_TEXT(%s, %s, %s)\n" % (k, cpp(hu), cpp(en)))
    with open(SENSES_INC, "w", encoding="utf-8") as f:
        f.write("// Generated by scripts/collect_texts.py from l10n_texts.tsv: the keys whose English text\n"
                "// has a sense of its own, so their Hungarian may differ from other keys with that English.\n")
        for k in keys:
            if k in senses:
                f.write("TOVLIN_L10N_SENSE(%s, %s)\n" % (k, cpp(senses[k])))


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "keys":
        cmd_keys(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "collect":
        cmd_collect(sys.argv[2])
    elif len(sys.argv) == 3 and sys.argv[1] == "review":
        cmd_review(sys.argv[2])
    elif len(sys.argv) == 2 and sys.argv[1] == "generate":
        cmd_generate()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
