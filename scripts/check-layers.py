#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every #include of the sources points down the layers (docs/architecture.md).

    scripts/check-layers.py [--qt-include-dirs DIR,DIR...] [SOURCE_DIR]
    scripts/check-layers.py --self-test [--qt-include-dirs ...]

A file's layer is its top folder. A quoted include names a file by its path from the source folder ("match/Match.h"); one
without a folder is a neighbour in the same folder. Angle-bracket includes are checked only
for Qt: a layer says which Qt modules it may use. The Qt module of a header is found in Qt's
own include folders (CMake hands them over), so no list of Qt's classes is kept here.

Exits 0 when every include is allowed, 1 with one line per crossing otherwise.
"""

import os
import re
import sys
import tempfile

# Which layers each layer may include, and how much of Qt it may use:
# "none" (not even through a header of another layer), "no-widgets" or "any".
LAYERS = {
    "platform": {"includes": ["platform"], "qt": "no-widgets"},
    "rules": {"includes": ["rules", "platform"], "qt": "none"},
    "match": {"includes": ["match", "rules", "platform"], "qt": "no-widgets"},
    "widgets": {"includes": ["widgets", "rules", "platform"], "qt": "any"},
    # The picture store and the drawing of every picture, which all the screens show.
    "art": {"includes": ["art", "widgets", "rules", "platform"], "qt": "any"},
    "table": {"includes": ["table", "art", "widgets", "match", "rules", "platform"], "qt": "any"},
    "scores": {"includes": ["scores", "art", "widgets", "match", "rules", "platform"],
               "qt": "any"},
    "shell": {"includes": ["shell", "scores", "table", "art", "widgets", "match", "rules",
                           "platform"], "qt": "any"},
    # Beside the layers: they may use all of the program, and nothing of one another.
    "tools": {"includes": ["tools", "shell", "scores", "table", "art", "widgets", "match",
                           "rules", "platform"], "qt": "any"},
    "bench": {"includes": ["bench", "shell", "scores", "table", "art", "widgets", "match",
                           "rules", "platform"], "qt": "any"},
    "tests": {"includes": ["tests", "shell", "scores", "table", "art", "widgets", "match",
                           "rules", "platform"], "qt": "any"},
}

SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def layer_of(path):
    """The layer of a source path ("widgets/Controls.cpp" -> "widgets")."""
    return path.split("/", 1)[0] if "/" in path else ""




def widget_headers(qt_dirs):
    """Every header name of Qt Widgets, from its include folder."""
    for folder in qt_dirs:
        if os.path.basename(os.path.normpath(folder)) == "QtWidgets":
            return set(os.listdir(folder))
    raise SystemExit("check-layers: no QtWidgets folder among " + ";".join(qt_dirs))


def sources(root):
    """Every C++ source under root, as paths relative to it; build trees are skipped."""
    found = []
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        if relative == ".":
            subfolders[:] = [d for d in subfolders
                             if not d.startswith((".", "build")) and
                             not os.path.exists(os.path.join(root, d, "CMakeCache.txt"))]
            continue
        found += [os.path.join(relative, f).replace(os.sep, "/") for f in files
                  if f.endswith(SOURCE_SUFFIXES)]
    return sorted(found)


def read_includes(root, path):
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    quoted, angled = [], []
    for kind, name in INCLUDE.findall(text):
        if kind == "<":
            angled.append(name)
        else:
            quoted.append(name if "/" in name else os.path.dirname(path) + "/" + name)
    return quoted, angled


def check(root, qt_dirs):
    """The crossings in the tree at root, one line each."""
    widgets = widget_headers(qt_dirs)
    files = sources(root)
    includes = {path: read_includes(root, path) for path in files}

    def is_qt(name):
        return name.startswith("Q") or name.startswith("qt")

    # Whether a file brings in Qt, itself or through the project's headers it includes.
    qt_through = {}

    def uses_qt(path, seen=()):
        if path not in qt_through:
            if path in seen or path not in includes:
                return False
            quoted, angled = includes[path]
            qt_through[path] = any(is_qt(a) for a in angled) or any(
                uses_qt(q, seen + (path,)) for q in quoted)
        return qt_through[path]

    problems = []
    for path in files:
        layer = layer_of(path)
        rules = LAYERS.get(layer)
        if rules is None:
            problems.append(f"{path}: the folder '{layer or '.'}' is no layer")
            continue
        quoted, angled = includes[path]
        for target in quoted:
            if layer_of(target) not in rules["includes"]:
                problems.append(f"{path} ({layer}) includes {target} ({layer_of(target)})")
            elif rules["qt"] == "none" and uses_qt(target):
                problems.append(f"{path} ({layer}) includes {target}, which brings in Qt")
        for name in angled:
            if rules["qt"] == "none" and is_qt(name):
                problems.append(f"{path} ({layer}) includes <{name}>: no Qt here")
            elif rules["qt"] == "no-widgets" and (
                    name in widgets or name.startswith("QtWidgets/")):
                problems.append(f"{path} ({layer}) includes <{name}>: no widgets here")
    return problems


# A tree that keeps every rule, and one change to it for each case: (what, file, its text,
# whether the checker must find a crossing).
GOOD_TREE = {
    "platform/Random.h": "#include <random>\n",
    "platform/Clock.h": "#include <QObject>\n",
    "widgets/PictureBox.h": "#include <QWidget>\n#include \"platform/Clock.h\"\n",
    "rules/Hand.h": "#include \"platform/Random.h\"\n#include <array>\n",
    "match/Match.h": "#include \"rules/Hand.h\"\n#include \"platform/Clock.h\"\n#include <QString>\n",
    "art/PictureStore.h": "#include <QPixmap>\n#include \"rules/Hand.h\"\n",
    "table/DiceTable.h": "#include \"match/Match.h\"\n#include \"widgets/PictureBox.h\"\n"
                          "#include \"art/PictureStore.h\"\n",
    "scores/ScoresScreen.h": "#include \"art/PictureStore.h\"\n#include \"match/Match.h\"\n",
    "shell/App.h": "#include \"table/DiceTable.h\"\n#include \"scores/ScoresScreen.h\"\n"
                   "#include \"art/PictureStore.h\"\n",
    "tests/core/Driver.h": "#include \"shell/App.h\"\n",
    "tests/core/test_app.cpp": "#include \"Driver.h\"\n",
}
CASES = [
    ("the good tree", None, None, False),
    ("the rules on the table", "rules/Round.cpp", "#include \"table/DiceTable.h\"\n", True),
    ("Qt in the rules", "rules/Round.cpp", "#include <QString>\n", True),
    ("Qt in the rules through platform", "platform/Random.h", "#include <QtGlobal>\n", True),
    ("a widget in platform", "platform/Sound.h", "#include <QLabel>\n", True),
    ("platform on the match", "platform/Sound.h", "#include \"match/Match.h\"\n", True),
    ("the match on the table", "match/Turns.cpp", "#include \"table/DiceTable.h\"\n", True),
    ("a widget in the match", "match/Turns.cpp", "#include <QWidget>\n", True),
    ("the match on the art", "match/Turns.cpp", "#include \"art/PictureStore.h\"\n", True),
    ("the table on the shell", "table/DiceTable.cpp", "#include \"shell/App.h\"\n", True),
    ("the table on the scores", "table/DiceTable.cpp", "#include \"scores/ScoresScreen.h\"\n",
     True),
    ("the scores on the table screen", "scores/ScoresScreen.cpp",
     "#include \"table/DiceTable.h\"\n", True),
    ("the widget kit on the art", "widgets/ScreenParts.h", "#include \"art/PictureStore.h\"\n",
     True),
    ("the widget kit on a screen", "widgets/PictureBox.cpp", "#include \"table/DiceTable.h\"\n",
     True),
    ("the art on a screen", "art/DiceArt.cpp", "#include \"table/DiceTable.h\"\n", True),
    ("the art on the match", "art/DiceArt.cpp", "#include \"match/Match.h\"\n", True),
    ("the art on the widget kit", "art/DiceArt.cpp", "#include \"widgets/PictureBox.h\"\n",
     False),
    ("platform on the widget kit", "platform/Sound.cpp", "#include \"widgets/Controls.h\"\n",
     True),
    ("the program on its tests", "shell/App.cpp", "#include \"tests/core/Driver.h\"\n", True),
    ("a tool on a test", "tools/render.cpp", "#include \"tests/core/Driver.h\"\n", True),
    ("a folder that is no layer", "extras/Thing.cpp", "#include <vector>\n", True),
    ("the widget kit in its own folder", "widgets/ScreenParts.cpp",
     "#include <QLabel>\n#include \"platform/Clock.h\"\n", False),
    ("a neighbour without a folder", "tests/core/test_more.cpp", "#include \"Driver.h\"\n",
     False),
]


def self_test(qt_dirs):
    """Runs the checker over the good tree and each broken one; true when it tells them apart."""
    widget_headers(qt_dirs)
    failures = 0
    for what, path, text, crossing in CASES:
        with tempfile.TemporaryDirectory() as root:
            tree = dict(GOOD_TREE)
            if path:
                tree[path] = tree.get(path, "") + text
            for name, body in tree.items():
                os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
                with open(os.path.join(root, name), "w", encoding="utf-8") as f:
                    f.write(body)
            problems = check(root, qt_dirs)
        if bool(problems) != crossing:
            failures += 1
            print(f"FAIL {what}: " + ("; ".join(problems) if problems else "no crossing found"))
        else:
            print(f"ok   {what}" + (f": {problems[0]}" if problems else ""))
    return failures == 0


def default_qt_dirs():
    for base in ("/usr/include/x86_64-linux-gnu/qt6", "/usr/include/aarch64-linux-gnu/qt6",
                 "/usr/include/qt6"):
        if os.path.isdir(os.path.join(base, "QtWidgets")):
            return [os.path.join(base, "QtWidgets")]
    return []


def main(argv):
    args = argv[1:]
    qt_dirs = None
    if "--qt-include-dirs" in args:
        i = args.index("--qt-include-dirs")
        qt_dirs = [d for d in re.split(r"[,;]", args[i + 1]) if d]
        del args[i:i + 2]
    qt_dirs = qt_dirs or default_qt_dirs()
    if args and args[0] == "--self-test":
        return 0 if self_test(qt_dirs) else 1
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    problems = check(os.path.abspath(root), qt_dirs)
    for line in problems:
        print(line)
    if not problems:
        print(f"check-layers: {len(sources(os.path.abspath(root)))} files, every include points down")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
