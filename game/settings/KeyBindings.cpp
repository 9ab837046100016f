/*
 * Lays the player's stored key lists over a fixed table of actions and default keys. Lookups go
 * through Keys, so the conflict check in Bind, IsUnbound and ApplyTo agree on what is bound. Bind
 * and ResetToDefaults write lists through GameSettings, then raise onChanged with "Keys", the name
 * on which SettingsModule calls ApplyTo. No binding is cached here, so a change reaches the input
 * system only through ApplyTo.
 */
#include "game/settings/KeyBindings.h"

#include "game/settings/GameSettings.h"

#include "engine/input/InputSystem.h"
#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {

constexpr const char* kKeyPrefix = "Key.";

std::string Join(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& key : keys) out += (out.empty() ? "" : ",") + key;
    return out;
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::string item;
    for (const char c : text) {
        if (c == ',') {
            if (!item.empty()) out.push_back(item);
            item.clear();
        } else {
            item += c;
        }
    }
    if (!item.empty()) out.push_back(item);
    return out;
}

// Asks the store whether the entry exists, because an empty list is a valid value (unbound) and
// must not be taken for an action the player never changed.
bool Stored(std::string_view action) {
    engine::KeyValueStore* store = GameSettings::BoundStore();
    return store && store->HasKey(std::string(GameSettings::kKeyPrefix) + kKeyPrefix + std::string(action));
}

void Store(std::string_view action, const std::vector<std::string>& keys) {
    GameSettings::SetText(std::string(kKeyPrefix) + std::string(action), Join(keys));
}

}  // namespace

std::string KeyBindings::TraySlot(int n) { return "Tray" + std::to_string(n); }

const std::vector<ActionEntry>& KeyBindings::Actions() {
    static const std::vector<ActionEntry> actions = [] {
        std::vector<ActionEntry> a = {
            {engine::InputSystem::kMoveForward, "向前走", {"w", "up"}, {}},
            {engine::InputSystem::kMoveBack, "向后走", {"s", "down"}, {}},
            {engine::InputSystem::kMoveLeft, "向左走", {"a", "left"}, {}},
            {engine::InputSystem::kMoveRight, "向右走", {"d", "right"}, {}},
            {kInteract, "互动", {"e"}, {"pad a"}},
            {kSprint, "冲刺", {"left shift"}, {"pad ls", "pad lt"}},
            {kHide, "躲藏", {"h"}, {"pad x"}},
            {kPause, "暂停", {"escape"}, {"pad start"}},
            {kTrayNext, "下一个工具", {"]"}, {"pad rb"}},
            {kTrayPrevious, "上一个工具", {"["}, {"pad lb"}},
        };
        // The closing false clears remappable, so the digits 1 to 9 keep their slots whatever is
        // stored.
        for (int n = 1; n <= 9; ++n) a.push_back({TraySlot(n), "", {std::to_string(n)}, {}, false});
        return a;
    }();
    return actions;
}

// The pointer leads into the static table and stays valid after the call; an unknown action gives
// null.
const ActionEntry* KeyBindings::Find(std::string_view action) {
    for (const ActionEntry& entry : Actions())
        if (action == entry.action) return &entry;
    return nullptr;
}

std::vector<std::string> KeyBindings::Keys(std::string_view action) {
    const ActionEntry* entry = Find(action);
    if (!entry) return {};
    // An entry that exists but is empty splits to no keys, so an unbound action does not get its
    // defaults back.
    if (entry->remappable && Stored(action)) return Split(GameSettings::GetText(std::string(kKeyPrefix) + std::string(action)));
    return entry->keys;
}

KeyBindings::BindResult KeyBindings::Bind(std::string_view action, const std::string& key) {
    const ActionEntry* entry = Find(action);
    if (!entry || !entry->remappable || key.empty() || key == "escape" || key.rfind("pad ", 0) == 0) return {};
    BindResult result{true, {}};
    for (const ActionEntry& other : Actions()) {
        if (action == other.action) continue;
        std::vector<std::string> keys = Keys(other.action);
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
        if (!other.remappable) return {};  // the tray's digits stay theirs
        // Only this key goes: taking "w" from the forward action leaves it "up", while taking "e"
        // from Interact stores an empty list.
        std::erase(keys, key);
        Store(other.action, keys);
        result.tookFrom = other.action;
    }
    // Replaces the whole list, so an action with two default keys ends up with one.
    Store(action, {key});
    // Raised after the writes, so a listener that reads Keys sees both actions in their final
    // state.
    GameSettings::onChanged.Invoke("Keys");
    return result;
}

void KeyBindings::ResetToDefaults() {
    for (const ActionEntry& entry : Actions())
        if (entry.remappable) Store(entry.action, entry.keys);
    GameSettings::onChanged.Invoke("Keys");
}

// Pad buttons do not count: an action can be unbound here and still work on a gamepad.
bool KeyBindings::IsUnbound(std::string_view action) { return Keys(action).empty(); }

void KeyBindings::ApplyTo(engine::InputSystem& input) {
    for (const ActionEntry& entry : Actions()) {
        std::vector<std::string> keys = Keys(entry.action);
        keys.insert(keys.end(), entry.padButtons.begin(), entry.padButtons.end());
        input.SetActionKeys(entry.action, std::move(keys));
    }
}

std::string KeyBindings::KeyLabel(const std::string& key) {
    if (key == "up") return "↑";
    if (key == "down") return "↓";
    if (key == "left") return "←";
    if (key == "right") return "→";
    if (key == "left shift" || key == "right shift") return "Shift";
    if (key == "left ctrl" || key == "right ctrl") return "Ctrl";
    if (key == "left alt" || key == "right alt") return "Alt";
    std::string label = key;
    bool start = true;
    // Capitalizes each word, so "page up" reads "Page Up". The cast to unsigned char is needed
    // because toupper is undefined for negative char values.
    for (char& c : label) {
        if (start) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        start = c == ' ';
    }
    return label;
}

}  // namespace game
