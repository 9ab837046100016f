#!/usr/bin/env python3
"""Regenerates every generated content file: the house, doors, actors, levels, the interface
prefabs laid out from tables, the GamePlay scene, the splash and menu scenes and the storyboard
studio scenes, in the order they depend on each other.

    python3 tools/house/make_all.py           # write into content/
    python3 tools/house/make_all.py --check   # exit 1 (listing the files) when content/ is stale
"""

import filecmp
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import jsonout  # noqa: E402
import make_actors  # noqa: E402
import make_credits  # noqa: E402
import make_house  # noqa: E402
import make_levels  # noqa: E402
import make_menu  # noqa: E402
import make_scene  # noqa: E402
import make_story  # noqa: E402
import make_ui  # noqa: E402

STEPS = (make_house, make_actors, make_levels, make_ui, make_scene, make_credits, make_menu, make_story)


def generate():
    for step in STEPS:
        step.main()


def stale_files(out_root):
    stale = []
    for folder, _dirs, files in os.walk(os.path.join(out_root, "content")):
        for name in files:
            made = os.path.join(folder, name)
            rel = os.path.relpath(made, out_root)
            shipped = os.path.join(jsonout.REPO_ROOT, rel)
            if not os.path.exists(shipped) or not filecmp.cmp(made, shipped, shallow=False):
                stale.append(rel)
    return sorted(stale)


def main(argv):
    if "--check" not in argv:
        generate()
        return 0
    with tempfile.TemporaryDirectory() as tmp:
        jsonout.set_out_root(tmp)
        generate()
        stale = stale_files(tmp)
    for rel in stale:
        print(f"{rel}: out of date with tools/house (run python3 tools/house/make_all.py)")
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
