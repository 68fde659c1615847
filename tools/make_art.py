"""Runs `generate()` of every module in tools/textures or tools/sounds, or of those named."""

import argparse
import importlib
import sys
from pathlib import Path


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("kind", choices=["textures", "sounds"])
    parser.add_argument("modules", nargs="*")
    arguments = parser.parse_args()

    folder = Path(__file__).parent / arguments.kind
    names = sorted(file.stem for file in folder.glob("*.py"))
    if unknown := sorted(set(arguments.modules) - set(names)):
        parser.error(f"no generator named {', '.join(unknown)}; there are {', '.join(names)}")

    sys.path.insert(0, str(folder))
    for name in arguments.modules or names:
        importlib.import_module(name).generate()


main()
