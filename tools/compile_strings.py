"""Usage: compile_strings.py OUT_DIR SOURCE...

Turns the files of assets/strings/ into the string table and one header of named ids for each file.
A row is a line `[ID Name]` followed by one `LANGUAGE text` line for each language.
"""
import json
import pathlib
import re
import sys

LANGUAGES = ("EN", "ID", "HI", "CHS", "CHT", "TH")


def read_rows(source):
    rows = []
    for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
        language, _, text = line.partition(" ")
        if head := re.fullmatch(r"\[(\d+) (\w+)\]", line.strip()):
            rows.append((head[2], {"Index": int(head[1])}))
        elif rows and language in LANGUAGES:
            rows[-1][1][language] = text
        elif line.strip() and not line.startswith("#"):
            sys.exit(f"{source}:{number}: neither a row head nor a text")
    return rows


def check(source, name, row, seen):
    for key in (name, row["Index"]):
        if key in seen:
            sys.exit(f"{source}: {key} is already in {seen[key]}")
        seen[key] = source.name
    missing = [language for language in LANGUAGES if not row.get(language, "").strip()]
    if missing:
        sys.exit(f"{source}: {name} has no text in {', '.join(missing)}")
    arguments = {frozenset(re.findall(r"\{(\d+)", row[language])) for language in LANGUAGES if language in row}
    if len(arguments) > 1:
        sys.exit(f"{source}: the languages of {name} differ in their placeholders")


def write_header(path, rows):
    ids = "".join(f"constexpr StringId {name}{{{row['Index']}}};\n" for name, row in rows)
    text = f'#pragma once\n\n#include "platform/base/StringId.h"\n\nnamespace Str {{\n{ids}}}\n'
    # An untouched header keeps its date, so rewording a text compiles nothing.
    if not path.exists() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)


def main(out, *sources):
    table, seen = [], {}
    for source in sources:
        rows = read_rows(source)
        for name, row in rows:
            check(source, name, row, seen)
            table.append(row)
        write_header(out / "strings" / f"{source.stem}.h", rows)
    table_path = out / "assets" / "Json" / "String.json"
    table_path.parent.mkdir(parents=True, exist_ok=True)
    table_path.write_text(json.dumps(sorted(table, key=lambda row: row["Index"]), ensure_ascii=False), encoding="utf-8")


main(*map(pathlib.Path, sys.argv[1:]))
