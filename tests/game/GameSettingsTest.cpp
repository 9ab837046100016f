/*
 * Checks that settings survive in the store and reach the systems they control. The first tests
 * work on the stored values alone: clamping, stepping, defaults and change notices. The later ones
 * add the settings module, which carries values on to the localization, UI scale, camera and
 * audio, both at once and when a scene is loaded. Progress data shares the same store and must
 * outlive a reset.
 */
#include "tests/game/SettingsFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/core/Scene.h"

#include <string>

namespace {

using game::GameSettings;
using game::PreferenceManager;

class GameSettingsTest : public settings_testing::SettingsFixture {};

TEST_F(GameSettingsTest, StoresEverySettingUnderItsOwnKeyClampedAndResetsWithoutTouchingProgress) {
    // Progress values are written first so that the end of the test can show the reset left them
    // alone.
    PreferenceManager::setLevelLockingIndex(7);
    PreferenceManager::SetHintsNum(3);
    for (const game::SettingEntry& entry : GameSettings::Entries()) {
        EXPECT_EQ(GameSettings::Get(entry.name), entry.defaultValue) << entry.name;
        // Picks a legal value that differs from the default: the first choice or the minimum, or
        // the maximum if that happens to be the default.
        const int other = entry.kind == game::SettingKind::Choice ? entry.choices.front() : entry.minValue;
        GameSettings::Set(entry.name, other == entry.defaultValue ? entry.maxValue : other);
        EXPECT_NE(GameSettings::Get(entry.name), entry.defaultValue) << entry.name;
        EXPECT_TRUE(store_->HasKey(std::string("Settings.") + entry.name)) << entry.name;
    }
    GameSettings::Set(GameSettings::kMasterVolume, 250);
    EXPECT_EQ(GameSettings::Get(GameSettings::kMasterVolume), 100);
    // 50 is 10 away from 60 but 20 away from 30.
    GameSettings::Set(GameSettings::kFrameRateCap, 50);
    EXPECT_EQ(GameSettings::Get(GameSettings::kFrameRateCap), 60);  // the nearest choice
    // This write goes past Set and its clamping, so Get has to limit the value to 90 itself.
    store_->SetInt("Settings.FieldOfView", 500);                    // written by hand or an old build
    EXPECT_EQ(GameSettings::Get(GameSettings::kFieldOfView), 90);

    // A new run reads what was stored.
    ASSERT_TRUE(store_->Save());
    OpenStore();
    EXPECT_EQ(GameSettings::Get(GameSettings::kMasterVolume), 100);
    // Still the 0 that the loop above stored as the non-default value.
    EXPECT_EQ(GameSettings::Get(GameSettings::kSubtitles), 0);

    int changes = 0;
    // Counts only notices with an empty name: a reset sends one of these for the whole set. The
    // listener captures a local by reference, so it must be removed before the test returns.
    const auto id = GameSettings::onChanged.Add([&](const std::string& name) { changes += name.empty() ? 1 : 0; });
    GameSettings::ResetToDefaults();
    GameSettings::onChanged.Remove(id);
    EXPECT_EQ(changes, 1);
    for (const game::SettingEntry& entry : GameSettings::Entries())
        EXPECT_EQ(GameSettings::Get(entry.name), entry.defaultValue) << entry.name;
    EXPECT_EQ(PreferenceManager::getLevelLockingIndex(), 7);
    EXPECT_EQ(PreferenceManager::GetHintsNum(), 3);
}

TEST_F(GameSettingsTest, StepMovesARangeFlipsASwitchAndCyclesAChoice) {
    GameSettings::Step(GameSettings::kMasterVolume, -1);
    EXPECT_EQ(GameSettings::Get(GameSettings::kMasterVolume), 90);
    // Subtitles are on by default, so +1 flips them to 0 instead of stopping at the upper end.
    GameSettings::Step(GameSettings::kSubtitles, +1);
    EXPECT_EQ(GameSettings::Get(GameSettings::kSubtitles), 0);
    // 60 -> display (0) -> 30 -> 60
    GameSettings::Step(GameSettings::kFrameRateCap, +1);
    EXPECT_EQ(GameSettings::Get(GameSettings::kFrameRateCap), 0);
    GameSettings::Step(GameSettings::kFrameRateCap, +1);
    EXPECT_EQ(GameSettings::Get(GameSettings::kFrameRateCap), 30);
    GameSettings::Step(GameSettings::kFrameRateCap, -1);
    EXPECT_EQ(GameSettings::Get(GameSettings::kFrameRateCap), 0);
}

TEST_F(GameSettingsTest, TheFirstRunPicksTheLanguageFromTheLocalesAndAChoiceOverridesItFromThenOn) {
    // The locales are tried in order, so the English one wins over the Chinese one behind it.
    AddSettings({"C", "en_GB.UTF-8", "zh_CN.UTF-8"});
    EXPECT_EQ(GameSettings::Language(), "en");
    EXPECT_EQ(localization_->Language(), "en");
    // Display accepts text in either language and returns it in the current one: Chinese to
    // English here, English to Chinese below.
    EXPECT_EQ(localization_->Display("暂停"), "Pause");

    GameSettings::SetLanguage("zh");  // from the settings panel
    EXPECT_EQ(localization_->Language(), "zh");
    EXPECT_EQ(localization_->Display("Retry"), "重试");
    EXPECT_EQ(store_->GetString("Settings.Language"), "zh");

    // A later run on the English system keeps the choice.
    localization_->SetLanguage("en");
    Eng().AddModule(std::make_unique<game::SettingsModule>(std::vector<std::string>{"en_US.UTF-8"}));
    EXPECT_EQ(localization_->Language(), "zh");
}

TEST_F(GameSettingsTest, UiScaleAndFieldOfViewApplyLiveAndToEachNewScene) {
    Eng().SetSceneBuilder([](const std::string&, engine::Scene& scene) {
        engine::GameObject* camera = scene.CreateGameObject("Camera");
        camera->SetTag("MainCamera");
        // The builder's own value is 60, so the 80 read after the load must have been applied by
        // the settings.
        camera->AddComponent<engine::Camera>()->fieldOfView = 60.0f;
        return true;
    });
    AddSettings();
    EXPECT_FLOAT_EQ(ui_->UiScale(), 1.0f);
    // The setting is a percentage: 110 becomes a factor of 1.1.
    GameSettings::Set(GameSettings::kUiScale, 110);
    EXPECT_FLOAT_EQ(ui_->UiScale(), 1.1f);

    GameSettings::Set(GameSettings::kFieldOfView, 80);
    ASSERT_TRUE(Eng().LoadSceneNow("Level"));
    auto* camera = World().Find("Camera")->GetComponent<engine::Camera>();
    EXPECT_FLOAT_EQ(camera->fieldOfView, 80.0f);
    // No new load this time: the camera already in the scene has to follow.
    GameSettings::Set(GameSettings::kFieldOfView, 55);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 55.0f);
}

TEST_F(GameSettingsTest, VolumesApplyLiveAndBackgroundMusicPlaysAtTheMusicVolume) {
    // The cast is unchecked and relies on the fixture having built its audio system on the null
    // backend.
    auto* backend = static_cast<engine::NullAudioBackend*>(&audio_->backend());
    audio_->library().Register(engine::AudioClip::FromSamples("tone", 1, 100, std::vector<std::int16_t>(100, 1000)).clip);
    Eng().SetSceneBuilder([](const std::string&, engine::Scene& scene) {
        engine::GameObject* music = scene.CreateGameObject("Music");
        music->SetTag("BGsound");
        auto* loop = music->AddComponent<engine::AudioSource>();
        loop->SetLoop(true);
        loop->SetClipName("tone");
        scene.CreateGameObject("Door")->AddComponent<engine::AudioSource>()->SetClipName("tone");
        return true;
    });
    AddSettings();
    GameSettings::Set(GameSettings::kMusicVolume, 0);
    GameSettings::Set(GameSettings::kMasterVolume, 50);
    ASSERT_TRUE(Eng().LoadSceneNow("Level"));
    auto* music = World().Find("Music")->GetComponent<engine::AudioSource>();
    auto* door = World().Find("Door")->GetComponent<engine::AudioSource>();
    // The builder sets no category, so the settings must have marked the tagged source as music.
    EXPECT_EQ(music->category(), engine::AudioCategory::Music);
    music->Play();
    door->SetLoop(true);
    door->Play();
    Step();
    EXPECT_FLOAT_EQ(backend->HeardGain(music->voice()), 0.0f);
    // The heard gain is master times category: 0.5 x 0 = 0 for the music, 0.5 x 1 = 0.5 for the
    // door, whose effects volume is still at its default.
    EXPECT_FLOAT_EQ(backend->HeardGain(door->voice()), 0.5f);
    GameSettings::Set(GameSettings::kEffectsVolume, 0);
    GameSettings::Set(GameSettings::kMusicVolume, 100);
    // No frame is stepped after the two changes, so voices already playing must be updated within
    // Set itself.
    EXPECT_FLOAT_EQ(backend->HeardGain(door->voice()), 0.0f);
    EXPECT_FLOAT_EQ(backend->HeardGain(music->voice()), 0.5f);
    // Muting silences the music although its volumes of 50 and 100 are left as they were.
    GameSettings::Set(GameSettings::kMuted, 1);
    EXPECT_FLOAT_EQ(backend->HeardGain(music->voice()), 0.0f);
}

}  // namespace
