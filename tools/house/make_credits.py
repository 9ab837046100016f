#!/usr/bin/env python3
"""Writes content/prefabs/ui/credits-panel.json: the Menu's Credits panel, its lines taken from
content/models/credits.json (which hushhouse-import-models writes from the model catalogs).

The panel's root stays active and holds the CreditsPanel component; its "Window" child is the
full-screen panel, hidden until the Menu's Credits button calls CreditsPanel.Open.

Run from the repository root:  python3 tools/house/make_all.py (it runs every generator in order)
"""

import json
import os

from jsonout import REPO_ROOT, content_path, write

CREDITS = os.path.join(REPO_ROOT, "content", "models", "credits.json")
LINE_HEIGHT = 30


def lines():
    with open(CREDITS, encoding="utf-8") as f:
        credits = json.load(f)
    out = ["Furniture and character models (Creative Commons Attribution):", ""]
    catalog = None
    for c in credits["models"]:
        if c["catalog"] != catalog:
            catalog = c["catalog"]
            if len(out) > 2:
                out.append("")
            out.append(f"{catalog} - {c['license']}")
        out.append(f"    {c['title']} by {c['creator']}")
    if credits.get("publicDomain"):
        out += ["", "Public-domain models (CC0), with thanks:"]
        for c in credits["publicDomain"]:
            out.append(f"    {c['title']} by {c['creator']} ({c['catalog']})")
    out += ["", "Interface font: WenQuanYi Micro Hei.",
            "Everything else - code, level design, textures, icons and sounds - is the game's own."]
    return out


def rect(lo, hi, pos=(0, 0), size=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(lo), "anchorMax": list(hi),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot is not None:
        r["pivot"] = list(pivot)
    return r


def panel():
    close = {"name": "CloseButton", "layer": "UI", "components": [
        rect((1, 1), (1, 1), (-16, -16), (72, 72), (1, 1)),
        {"type": "Image", "sprite": "procedural/ui_plate_red", "color": "#FFFFFFFF"},
        {"type": "Button", "onClick": [{"target": "@credits-panel", "method": "Close", "component": "CreditsPanel"}]}],
        "children": [{"name": "Icon", "layer": "UI", "components": [
            rect((0.15, 0.15), (0.85, 0.85)),
            {"type": "Image", "sprite": "procedural/icon_close", "color": "#FFFFFFFF", "raycastTarget": False}]}]}
    content = {"id": "credits-content", "name": "Content", "layer": "UI", "components": [
        rect((0, 1), (1, 1), (0, 0), (0, LINE_HEIGHT * (len(lines()) + 4)), (0.5, 1))],
        "children": [{"id": "credits-list", "name": "List", "layer": "UI", "components": [
            rect((0, 0), (1, 1)),
            {"type": "Text", "text": "", "fontSize": 22, "alignment": "UpperLeft", "color": "#E8E4DAFF"}]}]}
    viewport = {"id": "credits-viewport", "name": "Viewport", "layer": "UI", "components": [
        rect((0, 0), (1, 1), (0, -30), (-60, -150)),
        {"type": "RectMask"},
        {"type": "Image", "color": "#00000001"},
        {"type": "ScrollRect", "content": "@credits-content", "viewport": "@credits-viewport",
         "horizontal": False, "vertical": True}],
        "children": [content]}
    box = {"name": "Box", "layer": "UI", "components": [
        rect((0.08, 0.06), (0.92, 0.94)),
        {"type": "Image", "sprite": "procedural/ui_plate", "color": "#FFFFFFF5"}],
        "children": [
            {"name": "Title", "layer": "UI", "components": [
                rect((0, 1), (1, 1), (0, -20), (0, 60), (0.5, 1)),
                {"type": "Text", "text": "Credits", "fontSize": 40, "bold": True, "alignment": "MiddleCenter",
                 "color": "#FFFFFFFF"}]},
            viewport, close]}
    window = {"id": "credits-window", "name": "Window", "layer": "UI", "active": False, "components": [
        rect((0, 0), (1, 1)),
        {"type": "Image", "color": "#000000C8"}],
        "children": [box]}
    return {"object": {"id": "credits-panel", "name": "CreditsPanel", "layer": "UI", "components": [
        rect((0, 0), (1, 1)),
        {"type": "CreditsPanel", "lines": lines(), "list": "@credits-list", "content": "@credits-content",
         "window": "@credits-window", "lineHeight": LINE_HEIGHT}],
        "children": [window]}}


def main():
    write(content_path("prefabs", "ui", "credits-panel.json"), panel())


if __name__ == "__main__":
    main()
