"""Menu pieces of the gameplay scene: the loading screen's description (LevelDescription on the
HUD's waiting background), which names the level the Home, Retry or Next button is loading."""


def hud_overrides():
    description = {"id": "loading-description", "name": "DescriptionText", "layer": "UI",
                   "components": [
                       {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                        "anchoredPosition": [0, -90], "sizeDelta": [1000, 150]},
                       {"type": "Text", "text": "", "fontSize": 30, "alignment": "MiddleCenter",
                        "color": "#D8DCE8FF", "raycastTarget": False, "bestFit": True, "minFontSize": 16}]}
    return {"waitingBg": {"components": [{"type": "LevelDescription", "DescriptionText": "@loading-description"}],
                          "children": [description]}}
