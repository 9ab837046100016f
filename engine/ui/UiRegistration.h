#pragma once

namespace engine {

class TypeRegistry;

// Registers every UI component type (Canvas, RectTransform, Image, Text, Button, CanvasGroup,
// RectMask, ScrollRect, the layout groups) and the UI enums.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace engine
