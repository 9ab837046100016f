/*
 * Fills the given type registry with the UI's enums and then its component types, each under a
 * text name. It keeps no state of its own, and a UI component or enumerator added elsewhere needs
 * an entry here to be registered by this function.
 */
#include "engine/ui/UiRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonShortcut.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ActiveSwitch.h"
#include "engine/ui/Slider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.AddEnum<CanvasScaleMode>("CanvasScaleMode", {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    // The numbers repeat the declaration order of FillMethod, None 0 to Radial360 3. Inserting an
    // enumerator in the middle without renumbering here would pair the later names with the wrong
    // values.
    registry.AddEnum<FillMethod>("FillMethod", {{"None", 0}, {"Horizontal", 1}, {"Vertical", 2}, {"Radial360", 3}});
    // Numbered row by row from the top, three to a row: MiddleRight is row 1, column 2, so 1 * 3 +
    // 2 = 5.
    registry.AddEnum<Alignment>("Alignment", {{"UpperLeft", 0},
                                              {"UpperCenter", 1},
                                              {"UpperRight", 2},
                                              {"MiddleLeft", 3},
                                              {"MiddleCenter", 4},
                                              {"MiddleRight", 5},
                                              {"LowerLeft", 6},
                                              {"LowerCenter", 7},
                                              {"LowerRight", 8}});
    registry.AddEnum<ScrollMovement>("ScrollMovement", {{"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}});
    registry.Add<RectTransform>("RectTransform");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<RectMask>("RectMask");
    registry.Add<Image>("Image");
    registry.Add<Text>("Text");
    registry.Add<Button>("Button");
    registry.Add<ButtonShortcut>("ButtonShortcut");
    registry.Add<ScrollRect>("ScrollRect");
    registry.Add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Add<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Add<ActiveSwitch>("ActiveSwitch");
    registry.Add<Slider>("Slider");
}

}  // namespace engine
