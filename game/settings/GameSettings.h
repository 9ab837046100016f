#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace game {

// How a setting is adjusted: a percentage or amount stepped within a range, an on/off switch, or
// one of a few listed values.
enum class SettingKind { Range, Toggle, Choice };

struct SettingEntry {
    const char* name;       // stored as kKeyPrefix + name
    SettingKind kind;
    int defaultValue;
    int minValue;           // Range and Toggle
    int maxValue;
    int step;               // Range: one press of - or +
    std::vector<int> choices;  // Choice: in the order the panel cycles them
};

// The player's settings, over the saved-data store under keys of their own ("Settings." + name),
// apart from every key of the game's progress (PreferenceManager). A static facade like
// PreferenceManager: values are integers (percentages for volumes, sensitivities and sizes,
// 0/1 for switches, degrees for the field of view) and read as their default until written; a
// stored value outside its range reads clamped. Writes are held until the store's next commit
// (pause, focus loss, quit). Every change raises onChanged with the setting's name ("" after a
// reset), and the settings module applies it at once.
class GameSettings {
public:
    GameSettings() = delete;

    static constexpr const char* kKeyPrefix = "Settings.";

    // Sound: percentages; 0 silences the category. Muted silences everything.
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    static constexpr const char* kEffectsVolume = "EffectsVolume";
    static constexpr const char* kVoiceVolume = "VoiceVolume";
    static constexpr const char* kUiVolume = "UiVolume";
    static constexpr const char* kMuted = "Muted";
    // Looking: percentages of the normal turn speed per device, and invert Y per device.
    static constexpr const char* kTouchSensitivity = "TouchSensitivity";
    static constexpr const char* kMouseSensitivity = "MouseSensitivity";
    static constexpr const char* kStickSensitivity = "StickSensitivity";
    static constexpr const char* kTouchInvertY = "TouchInvertY";
    static constexpr const char* kMouseInvertY = "MouseInvertY";
    static constexpr const char* kStickInvertY = "StickInvertY";
    // View: vertical field of view in degrees; head-bob and camera shake in percent, where 0
    // switches the effect off altogether.
    static constexpr const char* kFieldOfView = "FieldOfView";
    static constexpr const char* kHeadBob = "HeadBob";
    static constexpr const char* kCameraShake = "CameraShake";
    // Interface: UI scale in percent; on-screen control size and opacity in percent; mirrored
    // controls for the left hand.
    static constexpr const char* kUiScale = "UiScale";
    static constexpr const char* kControlSize = "ControlSize";
    static constexpr const char* kControlOpacity = "ControlOpacity";
    static constexpr const char* kLeftHanded = "LeftHanded";
    // Accessibility and comfort.
    static constexpr const char* kSubtitles = "Subtitles";
    static constexpr const char* kCaptions = "Captions";
    static constexpr const char* kReduceScare = "ReduceScare";
    // System: frame-rate cap (30, 60, or 0 = the display's rate) and pausing on focus loss.
    static constexpr const char* kFrameRateCap = "FrameRateCap";
    static constexpr const char* kPauseWhenUnfocused = "PauseWhenUnfocused";
    // Set once the first-launch content note has been read (not reset by ResetToDefaults).
    static constexpr const char* kContentNoteSeen = "ContentNoteSeen";
    // Text setting: the language code; empty until the first run picks one from the locale.
    static constexpr const char* kLanguage = "Language";

    static void Bind(engine::KeyValueStore* store);
    [[nodiscard]] static engine::KeyValueStore* BoundStore();

    [[nodiscard]] static const std::vector<SettingEntry>& Entries();
    [[nodiscard]] static const SettingEntry* Find(std::string_view name);

    // Unknown names read 0 and ignore writes, with one warning each.
    [[nodiscard]] static int Get(std::string_view name);
    // Clamped to the range (a Choice snaps to the nearest listed value); raises onChanged when
    // the value changed.
    static void Set(std::string_view name, int value);
    // One step of the panel's - / + (direction -1 / +1): Range moves by its step, Toggle flips,
    // Choice cycles through its values.
    static void Step(std::string_view name, int direction);
    // Every setting of Entries() back to its default (the language and the content note stay).
    static void ResetToDefaults();

    // Get / 100 for percentages; Get != 0 for switches.
    [[nodiscard]] static float Fraction(std::string_view name);
    [[nodiscard]] static bool IsOn(std::string_view name);

    [[nodiscard]] static std::string Language();
    static void SetLanguage(const std::string& code);

    // Text values of their own (key bindings): "Settings." + name; empty when never written.
    [[nodiscard]] static std::string GetText(std::string_view name);
    static void SetText(std::string_view name, const std::string& value);

    static engine::Event<const std::string&> onChanged;
};

}  // namespace game
