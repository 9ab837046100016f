"""Set pieces added to the generated content, one module per family of pieces.

Every module in this package is picked up (in name order); each may define any of:

    level_pieces(n)   -> list of objects added under level n's template root
    level_fields(n)   -> dict of LevelData fields that override the level table's values
    replaces_end(n)   -> True when the module gives level n its win (every level needs one:
                         make_levels.py stops on a level no module claims)
    scene_pieces()    -> list of permanent objects added to the GamePlay scene
    hud_children()    -> list of objects added under the HUD instance of the GamePlay scene
    hud_overrides()   -> dict of HUD template overrides (relative path -> entry)
    player_children() -> list of objects added under the player's camera rig
    enemy_children()  -> list of objects added under the enemy
    level_scene_children(n) -> list of objects added to level n's template in the GamePlay scene
                         (for pieces that reach permanent scene objects, the HUD or the doors, by
                         path; their ids must be unique in the scene)
    enemy_components()   -> list of components added to (or merged into) the scene's enemy
    player_overrides()   -> dict of player template overrides (relative path -> entry)
    scene_templates()    -> list of templates of the GamePlay scene (copied at run time)
    furniture_overrides() -> dict of inner-house furniture overrides (relative path -> entry)
    inventory_fields()   -> dict of fields of the scene's Inventory component
    inventory_children() -> list of objects added under the scene's Inventory object
    hint_manager_fields() -> dict of fields of the scene's HintManager component

A module keeps to its own family, so pieces of different families live in different files.
When one object carries pieces of several families, each module gives its part under the same
"id": the parts are merged into one object (components and children appended in module order;
any other key may be given by several modules only with the same value; a component marked
"merge": true sets its fields on the other part's component of that type instead). A part whose id
names an object nested in another module's piece joins that object the same way. HUD overrides
of one path from several modules merge the same way.
"""

import importlib
import pkgutil

_modules = None


def modules():
    global _modules
    if _modules is None:
        names = sorted(m.name for m in pkgutil.iter_modules(__path__) if not m.name.startswith("_"))
        _modules = [importlib.import_module(f"{__name__}.{name}") for name in names]
    return _modules


def _fold_merged_components(entry, where):
    """Components marked "merge": true set their fields on the object's first other component of
    that type (a field both give must have the same value)."""
    components = entry.get("components", [])
    if not any(c.get("merge") for c in components):
        return
    kept = [c for c in components if not c.get("merge")]
    for part in (c for c in components if c.get("merge")):
        fields = {k: v for k, v in part.items() if k != "merge"}
        target = next((c for c in kept if c.get("type") == fields["type"]), None)
        if target is None:
            raise ValueError(f"pieces: fields for a {fields['type']} that '{entry.get('id')}' does not have ({where})")
        for key, value in fields.items():
            if key in target and target[key] != value:
                raise ValueError(f"pieces: {fields['type']}.{key} of '{entry.get('id')}' set differently by two "
                                 f"modules ({where})")
            target[key] = value
    entry["components"] = kept


def _merge_into(base, part, owner, where):
    for key, value in part.items():
        if key in ("components", "children"):
            base[key] = [*base.get(key, []), *value]
        elif key == "overrides":
            base.setdefault(key, {}).update(value)
        elif key not in base:
            base[key] = value
        elif base[key] != value:
            raise ValueError(f"pieces: {owner} gives '{part['id']}' a {key} that another module gives "
                             f"differently ({where})")


def _collect_lists(hook, *args):
    out = []
    by_id = {}
    for module in modules():
        fn = getattr(module, hook, None)
        if fn is None:
            continue
        for entry in fn(*args) or []:
            ident = entry.get("id")
            if ident is not None and ident in by_id:
                _merge_into(by_id[ident], entry, module.__name__, f"{hook}{args}")
                continue
            entry = dict(entry)
            if ident is not None:
                by_id[ident] = entry
            out.append(entry)
    out = _merge_into_nested(out, f"{hook}{args}")
    for entry in out:
        _fold_all(entry, f"{hook}{args}")
    return out


def _merge_into_nested(entries, where):
    """A top-level part whose id names an object nested in another module's piece joins that
    object (so a family can add its part to a child of another family's piece)."""
    nested = {}

    def index(entry):
        for child in entry.get("children", []):
            if "id" in child:
                nested.setdefault(child["id"], child)
            index(child)
    for entry in entries:
        index(entry)
    kept = []
    for entry in entries:
        target = nested.get(entry.get("id"))
        if target is None or target is entry:
            kept.append(entry)
            continue
        _merge_into(target, entry, "a part", where)
    return kept


def _fold_all(entry, where):
    _fold_merged_components(entry, where)
    for child in entry.get("children", []):
        _fold_all(child, where)


def _collect_dicts(hook, *args):
    out = {}
    for module in modules():
        fn = getattr(module, hook, None)
        if fn is None:
            continue
        for key, value in (fn(*args) or {}).items():
            if key not in out:
                out[key] = value
            elif isinstance(out[key], dict) and isinstance(value, dict) and hook == "hud_overrides":
                # Two families' parts of one HUD object: merged like set pieces sharing an id.
                merged = dict(out[key])
                _merge_into(merged, {"id": key, **value}, module.__name__, hook)
                merged.pop("id", None)
                out[key] = merged
            else:
                raise ValueError(f"pieces: {module.__name__}.{hook} sets '{key}' that another module sets too")
    return out


def level_pieces(n):
    return _collect_lists("level_pieces", n)


def level_fields(n):
    return _collect_dicts("level_fields", n)


def replaces_end(n):
    return any(getattr(m, "replaces_end", lambda _n: False)(n) for m in modules())


def scene_pieces():
    return _collect_lists("scene_pieces")


def hud_children():
    return _collect_lists("hud_children")


def hud_overrides():
    return _collect_dicts("hud_overrides")


def player_children():
    return _collect_lists("player_children")


def enemy_children():
    return _collect_lists("enemy_children")


def inventory_fields():
    return _collect_dicts("inventory_fields")


def inventory_children():
    return _collect_lists("inventory_children")


def hint_manager_fields():
    return _collect_dicts("hint_manager_fields")


def level_scene_children(n):
    return _collect_lists("level_scene_children", n)


def enemy_components():
    return _collect_lists("enemy_components")


def player_overrides():
    return _collect_dicts("player_overrides")


def scene_templates():
    return _collect_lists("scene_templates")


def furniture_overrides():
    return _collect_dicts("furniture_overrides")
