"""Makes the sounds of data/sounds: runs `generate()` of every module in this folder, or of those named."""

import importlib
import pkgutil
import sys
from pathlib import Path


def main(wanted):
    names = [module.name for module in pkgutil.iter_modules([str(Path(__file__).parent)])
             if not module.ispkg and not module.name.startswith("_")]
    unknown = set(wanted) - set(names)
    if unknown:
        sys.exit(f"No generator named {', '.join(sorted(unknown))}; there are {', '.join(names)}")
    for name in wanted or names:
        importlib.import_module(name).generate()


main(sys.argv[1:])
