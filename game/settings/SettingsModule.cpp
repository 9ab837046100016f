/*
 * Carries values from GameSettings into the engine's modules and cameras. OnAdded applies
 * everything once and then listens for changes, which arrive in Apply by name; OnSceneLoaded
 * applies everything again, since a new scene brings its own cameras and audio sources. Modules
 * are looked up on each call, and one that is absent is skipped.
 */
#include "game/settings/SettingsModule.h"

#include "game/settings/GameSettings.h"
#include "game/settings/KeyBindings.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/graphics/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"

namespace game {

SettingsModule::SettingsModule(std::optional<std::vector<std::string>> locales) : locales_(std::move(locales)) {}

SettingsModule::~SettingsModule() {
    // The listener captures this, so it must be removed before the module is gone. Zero means none
    // was added.
    if (listener_ != 0) GameSettings::onChanged.Remove(listener_);
}

void SettingsModule::OnAdded(engine::Engine& engine) {
    engine_ = &engine;
    // Comes before Apply so that the first pass already uses the picked language, and before the
    // listener exists so that storing it does not call back into this module.
    PickFirstLanguage();
    Apply("");
    listener_ = GameSettings::onChanged.Add([this](const std::string& name) { Apply(name); });
}

void SettingsModule::OnSceneLoaded() {
    // Background music is tagged for the level screens; it plays at the music volume.
    for (engine::GameObject* object : engine_->scene().FindGameObjectsWithTag(kMusicTag))
        for (engine::AudioSource* source : object->GetComponents<engine::AudioSource>())
            source->SetCategory(engine::AudioCategory::Music);
    Apply("");
}

void SettingsModule::PickFirstLanguage() {
    auto* localization = engine_->GetModule<engine::Localization>();
    if (!localization || localization->Languages().empty()) return;
    const std::string stored = GameSettings::Language();
    // A stored code is kept only while the localization module still knows it; otherwise a
    // language is picked anew.
    if (!stored.empty() && localization->FindLanguage(stored)) return;
    // Locales given to the constructor replace the system's, even when that list is empty.
    const std::vector<std::string> locales = locales_ ? *locales_ : engine::Localization::SystemLocales();
    const std::string picked = engine::Localization::PickLanguage(locales, localization->Languages(),
                                                                  kOtherLocaleLanguage, kNoLocaleLanguage);
    GameSettings::SetLanguage(picked);
}

void SettingsModule::Apply(const std::string& name) {
    if (!engine_) return;
    const bool all = name.empty();
    if (all || name == GameSettings::kLanguage) {
        if (auto* localization = engine_->GetModule<engine::Localization>()) {
            const std::string code = GameSettings::Language();
            if (!code.empty()) (void)localization->SetLanguage(code);
        }
    }
    // Not filtered by name: any change sets all the volumes again, so a new audio setting needs no
    // extra condition here.
    if (auto* audio = engine_->GetModule<engine::AudioSystem>()) {
        using engine::AudioCategory;
        audio->SetMasterVolume(GameSettings::Fraction(GameSettings::kMasterVolume));
        audio->SetCategoryVolume(AudioCategory::Music, GameSettings::Fraction(GameSettings::kMusicVolume));
        audio->SetCategoryVolume(AudioCategory::Effects, GameSettings::Fraction(GameSettings::kEffectsVolume));
        audio->SetCategoryVolume(AudioCategory::Voice, GameSettings::Fraction(GameSettings::kVoiceVolume));
        audio->SetCategoryVolume(AudioCategory::Ui, GameSettings::Fraction(GameSettings::kUiVolume));
        audio->SetMuted(GameSettings::IsOn(GameSettings::kMuted));
        // A cap of 1 stands for no reduction.
        audio->SetStingerCap(GameSettings::IsOn(GameSettings::kReduceScare) ? kReducedStingerCap : 1.0f);
    }
    if (all || name == "Keys") {
        if (auto* input = engine_->GetModule<engine::InputSystem>()) KeyBindings::ApplyTo(*input);
    }
    if (all || name == GameSettings::kFieldOfView) {
        // The player's own view and the overlay cameras on the same rig (the guide arrow's), so
        // they keep lining up; cut-in and picture-in-picture cameras keep theirs.
        if (engine::Camera* main = engine::Camera::Main(engine_->scene())) {
            engine::GameObject* rig = main->gameObject()->parent();
            const auto fov = static_cast<float>(GameSettings::Get(GameSettings::kFieldOfView));
            // Starts at the main camera's parent so that sibling cameras are reached as well; a
            // camera without a parent is its own root. The loop then visits all descendants with
            // an explicit stack, in no order that matters, as each camera gets the same value.
            std::vector<engine::GameObject*> stack{rig ? rig : main->gameObject()};
            while (!stack.empty()) {
                engine::GameObject* object = stack.back();
                stack.pop_back();
                for (engine::Camera* camera : object->GetComponents<engine::Camera>()) camera->fieldOfView = fov;
                for (engine::GameObject* child : object->children()) stack.push_back(child);
            }
        }
    }
    if (all || name == GameSettings::kUiScale) {
        if (auto* ui = engine_->GetModule<engine::UiSystem>()) ui->SetUiScale(GameSettings::Fraction(GameSettings::kUiScale));
    }
}

}  // namespace game
