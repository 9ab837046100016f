#pragma once

#include "engine/core/EngineModule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

// Applies the player's settings (GameSettings) to the engine, at once when one changes and again
// for each new scene: the language of every text, the interface size, the sound volumes per
// category and the field of view of the player's camera. On the first run (no language stored)
// it picks the language from the system's locales and stores it.
//
// Add it after the runtime's modules, with GameSettings bound to the store.
class SettingsModule final : public engine::EngineModule {
public:
    // Locales to pick the first language from; the system's when not given.
    explicit SettingsModule(std::optional<std::vector<std::string>> locales = std::nullopt);
    ~SettingsModule() override;
    SettingsModule(const SettingsModule&) = delete;
    SettingsModule& operator=(const SettingsModule&) = delete;

    // The language of a fresh install when no system locale names one of ours.
    static constexpr const char* kNoLocaleLanguage = "zh";
    // The language of a fresh install whose locale names none of ours.
    static constexpr const char* kOtherLocaleLanguage = "en";

    // With "reduce scare intensity", a stinger plays at most this loud.
    static constexpr float kReducedStingerCap = 0.35f;
    // The tag of background-music objects (their sources join the music category).
    static constexpr const char* kMusicTag = "BGsound";

    void OnAdded(engine::Engine& engine) override;
    void OnSceneLoaded() override;

    // Applies one setting by name, or every one for "".
    void Apply(const std::string& name);

private:
    void PickFirstLanguage();

    engine::Engine* engine_ = nullptr;
    std::optional<std::vector<std::string>> locales_;
    uint64_t listener_ = 0;
};

}  // namespace game
