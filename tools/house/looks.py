"""How the generated content looks: the procedural surface of each shell colour, and the
catalog models that dress named props (content/models/manifest.json, "props").

dress(data) adds a ModelRenderer per model to every object whose name the manifest's props
table lists. The object keeps its box, collider and stand-in mesh: the model only draws, and
without the model cache the box draws as before. A prop entry:

    "Sofa": {"model": "sofa", "yaw": 90}                       one model stretched into the box
    "KitchenCounter": {"model": ["cabinet", "sink", "stove"]}   a row along the box's long side
    "BasementBoxes": {"model": "carton", "grid": [2, 3, 2]}     a grid of cells, models in turn
    "Bed": {"model": "bed", "box": [[-1, -0.3, -1.2], [1, 0.7, 1.2]]}
        a box of its own: metres from the object's pivot, in its axes (before its scale)
    "AppleTreeCrown": {"hides": "tree"}                         draws nothing, hides its stand-in
                                                                while that model is available
    "DiningTable": [{"model": "table"}, {"model": "chair", "box": ...}, ...]   several entries
Optional: "fit" ("Stretch" or "Contain"), "color" and "emissive" (tints), "hideStandIns".
A key "Parent/Child" dresses only the objects named Child whose parent is named Parent (for
generic names such as a character's "Model").
"""

import json
import os

from jsonout import REPO_ROOT

MANIFEST = os.path.join(REPO_ROOT, "content", "models", "manifest.json")

# Shell colour name -> procedural texture and metres per repeat (world-tiled). The colour the
# box keeps multiplies the texture; textured surfaces draw near white so the picture shows.
SURFACES = {
    "grass": ("grass", 4.0, "#B8C0B0"),
    "path": ("paving", 2.0, "#C8C4BC"),
    "floor": ("wood_floor", 2.0, "#E0D8D0"),
    "tiles": ("kitchen_tiles", 2.4, "#E8E8E8"),
    "concrete": ("concrete", 4.0, "#D0D0D0"),
    "wall": ("plaster", 2.0, "#E0DCD4"),
    "outer": ("siding", 2.5, "#C8CCD0"),
    "ceiling": ("ceiling", 2.4, "#D8D4CC"),
    "roof": ("roof", 3.0, "#C8C8D0"),
    "fence": ("fence", 2.0, "#C0B8B0"),
    "hedge": ("hedge", 2.0, "#C8D8C0"),
    "pool": ("pool_tiles", 2.0, "#B0C8D0"),
    "water": ("water", 4.0, "#B0D0E0"),
    "stair": ("dark_wood_floor", 1.5, "#D8D0C8"),
    "wood": ("wood_panel", 1.5, "#D8D0C8"),
    "dark": ("dark_wood_floor", 1.5, "#807070"),
    "metal": ("metal", 1.5, "#D0D4D8"),
    "stone": ("stone_wall", 2.0, "#D0D0D0"),
    "white": ("plaster", 1.0, "#F0F0EC"),
    "fridge": ("fridge_door", 0.0, "#F4F4F0"),  # the door's own picture, on its faces' uvs
}

_props = None


def surface(colour):
    """The MeshRenderer fields of a shell colour: its texture, tiling and tint (none for a
    colour with no surface of its own)."""
    entry = SURFACES.get(colour)
    if entry is None:
        return {}
    texture, tiling, tint = entry
    out = {"color": tint, "texture": "procedural/" + texture}
    if tiling > 0:
        out["textureTiling"] = tiling
    return out


def props():
    global _props
    if _props is None:
        with open(MANIFEST, encoding="utf-8") as f:
            manifest = json.load(f)
        models = manifest.get("models", {})
        _props = manifest.get("props", {})
        for name, value in _props.items():
            for entry in (value if isinstance(value, list) else [value]):
                for model in _models_of(entry):
                    if model not in models:
                        raise ValueError(f"{MANIFEST}: prop '{name}' names model '{model}', which the manifest has not")
    return _props


def _models_of(entry):
    if "hides" in entry:
        return [entry["hides"]]
    m = entry["model"]
    return m if isinstance(m, list) else [m]


def _r(v):
    return [round(float(c), 4) for c in v]


def renderers(obj, entry):
    """The ModelRenderer components that dress `obj` as `entry` says."""
    scale = obj.get("transform", {}).get("scale", [1, 1, 1])
    if "hides" in entry:
        return [{"type": "ModelRenderer", "model": entry["hides"], "size": [0, 0, 0]}]
    models = _models_of(entry)
    if "box" in entry:
        lo, hi = entry["box"]
    else:
        lo = [-s / 2 for s in scale]
        hi = [s / 2 for s in scale]
    grid = entry.get("grid")
    if grid is None:
        grid = [1, 1, 1]
        if len(models) > 1:  # a row along the longer horizontal side
            if hi[0] - lo[0] >= hi[2] - lo[2]:
                grid = [len(models), 1, 1]
            else:
                grid = [1, 1, len(models)]
    cell = [(hi[a] - lo[a]) / grid[a] for a in range(3)]
    out = []
    n = 0
    for ix in range(grid[0]):
        for iy in range(grid[1]):
            for iz in range(grid[2]):
                index = (ix, iy, iz)
                centre = [lo[a] + cell[a] * (index[a] + 0.5) for a in range(3)]
                r = {"type": "ModelRenderer", "model": models[n % len(models)],
                     "center": _r([centre[a] / scale[a] for a in range(3)]),
                     "size": _r([cell[a] / scale[a] for a in range(3)])}
                for key in ("yaw", "fit", "color", "emissive", "hideStandIns"):
                    if key in entry:
                        r[key] = entry[key]
                out.append(r)
                n += 1
    return out


def dress(data):
    """Adds the models of the manifest's props to every object of `data` named there."""
    table = props()

    def visit(obj, parent=None):
        if not isinstance(obj, dict):
            return
        name = obj.get("name")
        if parent is not None and f"{parent}/{name}" in table:
            name = f"{parent}/{name}"
        if name in table and "template" not in obj:
            components = obj.setdefault("components", [])
            if not any(c.get("type") == "ModelRenderer" for c in components):
                value = table[name]
                for entry in (value if isinstance(value, list) else [value]):
                    components.extend(renderers(obj, entry))
        for child in obj.get("children", []):
            visit(child, obj.get("name"))

    if "object" in data:
        visit(data["object"])
    for obj in data.get("objects", []) + data.get("templates", []):
        visit(obj)
    return data
