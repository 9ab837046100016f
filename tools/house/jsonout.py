"""Shared output of the content generators: JSON with vectors kept on one line, and the folder
that generated files go to (the repository root, or another root for the up-to-date check)."""

import json
import os
import re

REPO_ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
_out_root = REPO_ROOT


def set_out_root(path):
    global _out_root
    _out_root = path


def content_path(*parts):
    """A path under <out root>/content, its folder created."""
    path = os.path.join(_out_root, "content", *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def dumps(data):
    text = json.dumps(data, ensure_ascii=False, indent=1)
    # Vectors and short lists of numbers on one line.
    text = re.sub(r"\[\s*(-?[\d.eE]+(?:,\s*-?[\d.eE]+)*)\s*\]",
                  lambda m: "[" + ", ".join(v.strip() for v in m.group(1).split(",")) + "]", text)
    return text + "\n"


def write(path, data):
    import looks  # noqa: E402  (looks reads REPO_ROOT from here)
    looks.dress(data)
    with open(path, "w", encoding="utf-8") as out:
        out.write(dumps(data))
