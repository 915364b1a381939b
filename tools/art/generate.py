#!/usr/bin/env python3
"""Redraws the art under assets/: `generate.py` for all of it, `generate.py icons maps` for some modules."""

import importlib
import sys
from pathlib import Path

sys.dont_write_bytecode = True


def main(names):
    here = Path(__file__).resolve()
    for name in names or sorted(file.stem for file in here.parent.glob("*.py") if file != here):
        module = importlib.import_module(name)
        # Modules without generate() only hold shared shapes.
        if hasattr(module, "generate"):
            module.generate()
            print(name)


if __name__ == "__main__":
    main(sys.argv[1:])
