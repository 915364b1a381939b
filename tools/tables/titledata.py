"""What the generators of title-data tables share."""

import json
import re
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets"


def string_ids(feature):
    """The ids of a feature's texts, by name."""
    text = (ASSETS / "strings" / f"{feature}.txt").read_text(encoding="utf-8")
    return {name: int(number) for number, name in re.findall(r"^\[(\d+) (\w+)\]", text, re.MULTILINE)}


def write_table(name, rows):
    """Writes a table with one row to a line."""
    lines = ",\n".join("  " + json.dumps(row) for row in rows)
    (ASSETS / "titledata" / f"{name}.json").write_text(f"[\n{lines}\n]\n", encoding="utf-8")
