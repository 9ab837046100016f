// Fuzz target: the saved-data store's reader. An input that starts like an SQLite file is the
// store file itself (seeds: stores the game wrote); the store opens it, reads every entry as
// both kinds and closes, and must neither crash nor report a healthy-looking read of a file it
// then cannot use. Any other input is a list of writes (key, kind, value, at once or held,
// with reopens between) checked against a model: every read gives the last write, before and
// after a reopen.

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <variant>

namespace {

namespace fs = std::filesystem;

fs::path gDir;

void Setup() {
    engine::Log::SetConsoleEnabled(false);
    gDir = fs::temp_directory_path() / ("hh-fuzz-store-" + std::to_string(::getpid()));
    fs::create_directories(gDir);
    std::atexit([] {
        std::error_code ec;
        fs::remove_all(gDir, ec);
    });
}

void Clear() {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(gDir, ec)) fs::remove_all(e.path(), ec);
}

constexpr char kMagic[] = "SQLite format 3";

void ReadFileInput(const uint8_t* data, size_t size) {
    const fs::path path = gDir / "save.db";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::KeyValueStore store;
    const engine::StoreOpenResult opened = store.Open(path);
    for (const char* key : {"Level1", "LevelLocked", "HINTS", "", "StoryBoard", "FreeHintTime", "Settings.Language"}) {
        (void)store.GetInt(key, -1);
        (void)store.GetString(key, "none");
    }
    // A store that opened must take a write and give it back after a reopen.
    if (opened == engine::StoreOpenResult::Opened || opened == engine::StoreOpenResult::RecoveredFromDamage) {
        store.SetInt("fuzz.check", 42, engine::WriteMode::AtOnce);
        store.Close();
        engine::KeyValueStore again;
        if (again.Open(path) != engine::StoreOpenResult::Opened || again.GetInt("fuzz.check", 0) != 42) std::abort();
    }
}

// Writes decoded from the bytes: op (1 byte), key length (1), key, then for texts a value length
// (2) and the value.
void WriteOps(const uint8_t* data, size_t size) {
    const fs::path path = gDir / "save.db";
    using Value = std::variant<std::int32_t, std::string>;
    std::map<std::string, Value> current;  // what the store must read now, and after a reopen
    auto store = std::make_unique<engine::KeyValueStore>();
    if (store->Open(path) != engine::StoreOpenResult::Opened) std::abort();
    size_t at = 0;
    auto take = [&](size_t n) -> const uint8_t* {
        if (at + n > size) return nullptr;
        const uint8_t* p = data + at;
        at += n;
        return p;
    };
    while (at < size) {
        const uint8_t* op = take(1);
        const uint8_t* keyLength = take(1);
        if (!op || !keyLength) break;
        const uint8_t* keyBytes = take(*keyLength % 24);
        if (!keyBytes) break;
        const std::string key(reinterpret_cast<const char*>(keyBytes), *keyLength % 24);
        const bool atOnce = (*op & 0x10) != 0;
        const engine::WriteMode mode = atOnce ? engine::WriteMode::AtOnce : engine::WriteMode::Held;
        switch (*op % 5) {
            case 0: {
                const uint8_t* v = take(4);
                if (!v) break;
                std::int32_t number;
                std::memcpy(&number, v, 4);
                store->SetInt(key, number, mode);
                current[key] = number;
                break;
            }
            case 1: {
                const uint8_t* n = take(2);
                if (!n) break;
                const size_t length = (static_cast<size_t>(n[0]) | (static_cast<size_t>(n[1]) << 8)) % 600;
                const uint8_t* v = take(length);
                if (!v) break;
                const std::string text(reinterpret_cast<const char*>(v), length);
                store->SetString(key, text, mode);
                current[key] = text;
                break;
            }
            case 2:
                if (!store->Save()) std::abort();
                break;
            case 3:  // a new process (closing commits the held writes)
                store.reset();
                store = std::make_unique<engine::KeyValueStore>();
                if (store->Open(path) != engine::StoreOpenResult::Opened) std::abort();
                break;
            default:
                store->DeleteAll();
                current.clear();
                break;
        }
        for (const auto& [k, v] : current) {
            if (const auto* number = std::get_if<std::int32_t>(&v)) {
                if (store->KindOf(k) != engine::StoreValueKind::Integer || store->GetInt(k, 0) != *number) std::abort();
            } else if (store->KindOf(k) != engine::StoreValueKind::Text || store->GetString(k) != std::get<std::string>(v)) {
                std::abort();
            }
        }
    }
    store.reset();
    engine::KeyValueStore reopened;
    if (reopened.Open(path) != engine::StoreOpenResult::Opened) std::abort();
    for (const auto& [k, v] : current) {
        const bool same = std::holds_alternative<std::int32_t>(v)
                              ? reopened.GetInt(k, 0) == std::get<std::int32_t>(v) && reopened.KindOf(k) == engine::StoreValueKind::Integer
                              : reopened.GetString(k) == std::get<std::string>(v) && reopened.KindOf(k) == engine::StoreValueKind::Text;
        if (!same) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (gDir.empty()) Setup();
    Clear();
    if (size >= sizeof kMagic && std::memcmp(data, kMagic, sizeof kMagic) == 0) {
        ReadFileInput(data, size);
    } else {
        WriteOps(data, size);
    }
    return 0;
}
