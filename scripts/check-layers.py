#!/usr/bin/env python3
"""Fails when code under src/ includes a header from a higher folder.

The folders from the bottom up; this list is the one place the order is
written down (CMakeLists.txt builds the folders in this order and this
script checks that it does). A folder includes its own headers and those of
lower levels only; folders that share a level do not include each other.
src/main.cpp sits with app. Only src/platform/ includes the third-party
engine headers.

    python3 scripts/check-layers.py
"""
import pathlib
import re
import sys

LEVELS = [
    ["platform"],
    ["game"],
    ["localization"],
    ["profile"],  # reads its texts through localization
    ["time"],
    ["services"],  # the bridge waits for the clock
    ["ragdoll"],
    ["vehicle"],
    ["hazards"],
    ["run"],
    ["live", "menus"],
    ["app"],
]

# Headers of the engine's libraries, which only src/platform/ may include.
ENGINE_HEADERS = re.compile(r"(SDL|GL/|AL/|box2d/|sqlite3|curl/|openssl/|sndfile|stb_)")

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LEVEL_OF = {folder: i for i, level in enumerate(LEVELS) for folder in level}


def folder_of(path):
    parts = path.relative_to(SRC).parts
    return parts[0] if len(parts) > 1 else "app"


def check_includes():
    problems = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        rel = path.relative_to(ROOT)
        here = folder_of(path)
        if here not in LEVEL_OF:
            problems.append(f"{rel}: folder src/{here}/ is not in the layer order of scripts/check-layers.py")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, header = match.groups()
            if quote == "<":
                if here != "platform" and ENGINE_HEADERS.match(header):
                    problems.append(f"{rel}:{number}: <{header}> is an engine header; only src/platform/ includes those")
                continue
            there = header.split("/")[0]
            if there == here or "/" not in header:
                continue
            if there not in LEVEL_OF:
                problems.append(f"{rel}:{number}: \"{header}\" is in no known folder")
            elif LEVEL_OF[there] >= LEVEL_OF[here]:
                relation = "a folder of the same level" if LEVEL_OF[there] == LEVEL_OF[here] else "a higher folder"
                problems.append(f"{rel}:{number}: src/{here}/ includes \"{header}\" from {relation}")
    return problems


def check_build_order():
    """CMakeLists.txt's game folders, lowest first, must follow LEVELS."""
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    match = re.search(r"foreach\(mod IN ITEMS ([^)]*)\)", text)
    if not match:
        return ["CMakeLists.txt: no 'foreach(mod IN ITEMS ...)' list of game folders found"]
    listed = match.group(1).split()
    expected = [folder for level in LEVELS[1:] for folder in level]
    if sorted(listed) != sorted(expected):
        return [f"CMakeLists.txt lists the game folders {listed}; the layer order has {expected}"]
    levels = [LEVEL_OF[folder] for folder in listed]
    if levels != sorted(levels):
        return [f"CMakeLists.txt builds the game folders in the order {listed}, not lowest first"]
    return []


def main():
    problems = check_includes() + check_build_order()
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        print(f"check-layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    order = " < ".join(", ".join(level) for level in LEVELS)
    print(f"check-layers: every include follows {order}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
