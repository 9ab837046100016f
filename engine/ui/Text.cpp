/*
 * Holds a text and its style, marks the layout for a rebuild when the content changes, and copies
 * both into a draw command with sizes in pixels.
 */
#include "engine/ui/Text.h"

#include "engine/core/TypeBuilder.h"

namespace engine {

Text::Text() { color = Color{0.196f, 0.196f, 0.196f, 1.0f}; }

void Text::Reflect(TypeBuilder<Text>& type) {
    ReflectGraphic<Text>(type);
    type.Field("text", &Text::text_)
        .Field("fontSize", &Text::fontSize)
        .Field("bold", &Text::bold)
        .Field("alignment", &Text::alignment)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    rebuildPending_ = true;
}

void Text::OnEnable() { rebuildPending_ = true; }

void Text::RebuildLayout() {
    // Cleared before the listeners run, so a SetText from one of them marks a new rebuild instead
    // of being lost.
    rebuildPending_ = false;
    onLayoutRebuilt.Invoke();
}

void Text::FillDrawCommand(UiDrawCommand& command, float pixelsPerUnit) const {
    command.kind = UiDrawCommand::Kind::Text;
    command.text = text_;
    command.fontSize = static_cast<float>(fontSize) * pixelsPerUnit;
    // Zero when bestFit is off; otherwise 12 units at 2 pixels per unit give 24.
    command.minFontSize = bestFit ? static_cast<float>(minFontSize) * pixelsPerUnit : 0.0f;
    command.bold = bold;
    command.alignment = alignment;
}

}  // namespace engine
