"""The HUD's enemy proximity gauge (content/prefabs/hud/witch-indicator.json): what only the
scene knows, the two ends of the path it measures, the player and the enemy."""


def hud_overrides():
    return {"WitchIndicator": {"components": [{"type": "PathFinder", "origin": "/Player", "target": "/Neighbor"}]}}
