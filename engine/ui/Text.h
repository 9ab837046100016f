#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

template <class T>
class TypeBuilder;

// UTF-8 text laid out in the element's rectangle ("\n" breaks lines; the renderer wraps and
// measures). Its layout is rebuilt in the UI layout pass after the content changed or the text
// became live; onLayoutRebuilt runs then. Writing the current content again marks nothing, so a
// listener that rewrites the text settles.
class Text final : public Graphic {
public:
    static void Reflect(TypeBuilder<Text>& type);

    Text();

    int fontSize = 14;  // canvas units
    bool bold = false;
    Alignment alignment = Alignment::UpperLeft;
    // Shrinks the font, down to minFontSize, until the text fits its rectangle (texts whose
    // length depends on the language or the level).
    bool bestFit = false;
    int minFontSize = 12;  // canvas units
    // Runs in the layout pass each time the layout is rebuilt.
    Event<> onLayoutRebuilt;

    [[nodiscard]] const std::string& text() const { return text_; }
    void SetText(std::string text);
    [[nodiscard]] bool LayoutRebuildPending() const { return rebuildPending_; }

    // Layout pass: clears the mark, then runs the listeners.
    void RebuildLayout();

    void OnEnable() override;
    void FillDrawCommand(UiDrawCommand& command, float pixelsPerUnit) const override;

private:
    std::string text_;
    bool rebuildPending_ = true;
};

}  // namespace engine
