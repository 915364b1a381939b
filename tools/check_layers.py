"""Fails when a file of src/ includes a folder that is not below its own, or a library that belongs behind platform/."""
import pathlib
import re
import sys

BASE = {"platform", "records", "strings"}
CORE = BASE | {"core", "backend"}
MAY_INCLUDE = {
    "platform": set(),
    "records": {"platform"},
    "local": BASE,
    "core": CORE,
    "backend": CORE,
    "battle": CORE,
    "economy": CORE | {"battle"},
    "arena": CORE | {"battle", "economy"},
    "lobby": CORE | {"battle", "economy", "arena"},
    "effects": CORE | {"battle", "economy"},
    "app": CORE | {"battle", "economy", "arena", "lobby", "effects", "local"},
}
MAY_USE_LIBRARIES = {"platform", "local", "app"}


def faults_of(path):
    layer = path.parts[1]
    text = path.read_text(encoding="utf-8")
    for folder in re.findall(r'^#include "(\w+)/', text, re.M):
        if folder != layer and folder not in MAY_INCLUDE[layer]:
            yield f"{path}: {layer}/ may not include {folder}/"
    if layer not in MAY_USE_LIBRARIES:
        for header in re.findall(r"^#include <(.*[./].*)>", text, re.M):
            yield f"{path}: <{header}> belongs behind platform/"


faults = [fault for path in sorted(pathlib.Path("src").rglob("*.*")) for fault in faults_of(path)]
sys.exit("\n".join(faults) or None)
