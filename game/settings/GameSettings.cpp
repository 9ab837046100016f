/*
 * Reads and writes settings by name through one bound store, with the table in Entries as the
 * source of defaults and limits. Get and Set both find the entry and clamp, so table settings come
 * back within their limits, and Step and Fraction build on them. Listeners hear of a change after
 * the write, so they can read the new value back. The content note flag and the text values stay
 * outside the table and have their own paths.
 */
#include "game/settings/GameSettings.h"

#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cstdlib>
#include <set>

namespace game {
namespace {

// Not owned; whoever binds a store must keep it alive until another one or null is bound.
engine::KeyValueStore* gStore = nullptr;

[[maybe_unused]] const bool kResetRegistered = [] {
    engine::GameStatics::RegisterReset([] { GameSettings::Bind(nullptr); });
    return true;
}();

std::string KeyOf(std::string_view name) { return std::string(GameSettings::kKeyPrefix) + std::string(name); }

void WarnUnknown(std::string_view name) {
    static std::set<std::string, std::less<>> warned;
    if (warned.count(name) > 0) return;
    warned.emplace(name);
    engine::Log::Warning("GameSettings: no setting named '" + std::string(name) + "'");
}

int Clamp(const SettingEntry& entry, int value) {
    if (entry.kind == SettingKind::Choice) {
        // Starts from the first choice, so the list must not be empty. The strict comparison keeps
        // the earlier of two equally near values: with 30, 60, 0 a stored 45 gives 30.
        int best = entry.choices.front();
        for (const int choice : entry.choices)
            if (std::abs(choice - value) < std::abs(best - value)) best = choice;
        return best;
    }
    return std::clamp(value, entry.minValue, entry.maxValue);
}

}  // namespace

engine::Event<const std::string&> GameSettings::onChanged;

void GameSettings::Bind(engine::KeyValueStore* store) { gStore = store; }

engine::KeyValueStore* GameSettings::BoundStore() { return gStore; }

const std::vector<SettingEntry>& GameSettings::Entries() {
    using K = SettingKind;
    // Columns follow SettingEntry: name, kind, default, minimum, maximum, step, choices. A Choice
    // is limited by its list alone; Clamp and Step ignore its minimum, maximum and step.
    static const std::vector<SettingEntry> entries = {
        {kMasterVolume, K::Range, 100, 0, 100, 10, {}},
        {kMusicVolume, K::Range, 100, 0, 100, 10, {}},
        {kEffectsVolume, K::Range, 100, 0, 100, 10, {}},
        {kVoiceVolume, K::Range, 100, 0, 100, 10, {}},
        {kUiVolume, K::Range, 100, 0, 100, 10, {}},
        {kMuted, K::Toggle, 0, 0, 1, 1, {}},
        {kTouchSensitivity, K::Range, 100, 20, 300, 10, {}},
        {kMouseSensitivity, K::Range, 100, 20, 300, 10, {}},
        {kStickSensitivity, K::Range, 100, 20, 300, 10, {}},
        {kTouchInvertY, K::Toggle, 0, 0, 1, 1, {}},
        {kMouseInvertY, K::Toggle, 0, 0, 1, 1, {}},
        {kStickInvertY, K::Toggle, 0, 0, 1, 1, {}},
        {kFieldOfView, K::Range, 62, 50, 90, 4, {}},
        {kHeadBob, K::Range, 100, 0, 100, 25, {}},
        {kCameraShake, K::Range, 100, 0, 100, 25, {}},
        {kUiScale, K::Range, 100, 80, 110, 5, {}},
        {kControlSize, K::Range, 100, 70, 150, 10, {}},
        {kControlOpacity, K::Range, 100, 20, 100, 10, {}},
        {kLeftHanded, K::Toggle, 0, 0, 1, 1, {}},
        {kSubtitles, K::Toggle, 1, 0, 1, 1, {}},
        {kCaptions, K::Toggle, 1, 0, 1, 1, {}},
        {kReduceScare, K::Toggle, 0, 0, 1, 1, {}},
        {kFrameRateCap, K::Choice, 60, 0, 60, 0, {30, 60, 0}},
        {kPauseWhenUnfocused, K::Toggle, 1, 0, 1, 1, {}},
    };
    return entries;
}

const SettingEntry* GameSettings::Find(std::string_view name) {
    for (const SettingEntry& entry : Entries())
        if (name == entry.name) return &entry;
    return nullptr;
}

int GameSettings::Get(std::string_view name) {
    // Without saved data (tests, tools) the note counts as read: it asks once per install.
    if (name == kContentNoteSeen) return gStore ? gStore->GetInt(KeyOf(name), 0) : 1;
    const SettingEntry* entry = Find(name);
    if (!entry) {
        WarnUnknown(name);
        return 0;
    }
    if (!gStore) return entry->defaultValue;
    // Only the result is clamped and the store keeps what it holds: a field of view saved as 200
    // reads as 90.
    return Clamp(*entry, gStore->GetInt(KeyOf(name), entry->defaultValue));
}

void GameSettings::Set(std::string_view name, int value) {
    if (name == kContentNoteSeen) {
        // Read once per install: it must survive a crash right after.
        if (gStore) gStore->SetInt(KeyOf(name), value != 0 ? 1 : 0, engine::WriteMode::AtOnce);
        return;
    }
    const SettingEntry* entry = Find(name);
    if (!entry) {
        WarnUnknown(name);
        return;
    }
    const int clamped = Clamp(*entry, value);
    // Read before the write, since Get goes to the same store.
    const int before = Get(name);
    if (gStore) gStore->SetInt(KeyOf(name), clamped);
    if (clamped != before) onChanged.Invoke(std::string(name));
}

void GameSettings::Step(std::string_view name, int direction) {
    const SettingEntry* entry = Find(name);
    if (!entry) {
        WarnUnknown(name);
        return;
    }
    const int now = Get(name);
    const int sign = direction < 0 ? -1 : 1;
    switch (entry->kind) {
        // Set clamps at the edges: 100 + 10 on a volume becomes 100 again, and no event is raised.
        case SettingKind::Range: Set(name, now + sign * entry->step); break;
        case SettingKind::Toggle: Set(name, now != 0 ? 0 : 1); break;
        case SettingKind::Choice: {
            const auto& c = entry->choices;
            // Get returns a listed value, so the search finds it as long as each default is in its
            // list too.
            const auto at = std::find(c.begin(), c.end(), now) - c.begin();
            const auto count = static_cast<long>(c.size());
            // Adding count before the second remainder keeps the index from going negative: from
            // 30 at index 0, a step of -1 gives index 2, the value 0.
            Set(name, c[static_cast<std::size_t>(((at + sign) % count + count) % count)]);
            break;
        }
    }
}

void GameSettings::ResetToDefaults() {
    for (const SettingEntry& entry : Entries())
        if (gStore) gStore->SetInt(KeyOf(entry.name), entry.defaultValue);
    // One event with an empty name stands for all entries, so a listener must take it as a
    // possible change to any of them.
    onChanged.Invoke(std::string());
}

float GameSettings::Fraction(std::string_view name) { return static_cast<float>(Get(name)) / 100.0f; }

bool GameSettings::IsOn(std::string_view name) { return Get(name) != 0; }

std::string GameSettings::Language() { return GetText(kLanguage); }

void GameSettings::SetLanguage(const std::string& code) {
    if (code == Language()) return;
    SetText(kLanguage, code);
    // SetText raises nothing itself, so the event is sent here, after the new code can be read.
    onChanged.Invoke(kLanguage);
}

std::string GameSettings::GetText(std::string_view name) { return gStore ? gStore->GetString(KeyOf(name)) : std::string(); }

void GameSettings::SetText(std::string_view name, const std::string& value) {
    if (gStore) gStore->SetString(KeyOf(name), value);
}

}  // namespace game
