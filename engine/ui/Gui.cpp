/*
 * Turns DrawTexture calls into image draw commands and hands them to the UiSystem that BeginPass
 * stored, until EndPass clears it.
 */
#include "engine/ui/Gui.h"

#include "engine/core/Log.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Not owned; null means that no pass is open.
UiSystem* currentPass = nullptr;

void Add(const Rect& rect, std::shared_ptr<const Texture2D> texture, std::string_view name, const Color& color) {
    if (!currentPass) {
        // The flag is static, so only the first stray call logs.
        static bool warned = false;
        if (!warned) Log::Warning("gui: DrawTexture outside the GUI pass is ignored");
        warned = true;
        return;
    }
    UiDrawCommand command;
    command.kind = UiDrawCommand::Kind::Image;
    command.rect = rect;
    command.color = color;
    command.texture = std::move(texture);
    command.sprite = std::string(name);
    currentPass->AddGuiCommand(std::move(command));
}

}  // namespace

void Gui::DrawTexture(const Rect& rect, const std::shared_ptr<Texture2D>& texture, const Color& color) {
    // A null texture returns before Add, so it draws nothing and logs nothing, even outside the
    // pass.
    if (!texture) return;
    Add(rect, texture, texture->assetName(), color);
}

void Gui::DrawTexture(const Rect& rect, std::string_view textureName, const Color& color) { Add(rect, nullptr, textureName, color); }

void Gui::BeginPass(UiSystem& ui) { currentPass = &ui; }
void Gui::EndPass() { currentPass = nullptr; }
bool Gui::InPass() { return currentPass != nullptr; }

}  // namespace engine
