#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// How a write reaches the disk.
enum class WriteMode {
    Held,   // kept in memory until the next commit (Save, Close, or any AtOnce write)
    AtOnce  // committed before the setter returns, together with every held write
};

// What Open found on disk.
enum class StoreOpenResult {
    Opened,             // an existing store was read, or a new one was created
    RecoveredFromDamage,// the file on disk was damaged; it was moved aside and a new store made
    ReadOnly,           // the file was read but cannot be written (permissions, a read-only
                        // mount): it is kept as it is, writes stay in memory, Save retries
    Unavailable         // no file could be used (not even read); the store runs from memory and
                        // retries on Save; the file, if any, is kept as it is
};

enum class StoreValueKind { Integer, Text };

// Persistent key/value store on one SQLite file (WAL journal, full sync on commit).
//
// Keys are byte-exact texts (any UTF-8, the empty text included). A key holds either a
// 32-bit signed integer or a text; key and text together hold at most kMaxEntryBytes. An entry
// on disk over that size is left in the file and not read (one warning names it). Every read sees every earlier write of
// the same run at once, committed or not. Held writes are committed by Save (the engine
// calls it on pause, focus loss and quit) and by Close; a crash loses only held writes.
// A failed commit is logged and its writes stay held for the next try.
//
// Single-threaded: use from the main thread only.
class KeyValueStore {
public:
    static constexpr std::size_t kMaxEntryBytes = 16u << 20;

    KeyValueStore();
    ~KeyValueStore();  // closes, committing held writes
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Opens the store file at PATH, creating missing folders and the file. A file that is not
    // a database, fails its quick check or has another layout is moved aside (renamed with a
    // time stamp, together with its -wal, -shm and -journal files; never deleted), one warning
    // names both paths, and the store starts empty. A file that cannot be read or written
    // (permissions, a read-only mount, a lock) is not damage: it is never moved, one line says
    // what is wrong, and the game runs from memory (from the file's values when it could read
    // them). A store that was already open is closed first (committing its held writes).
    [[nodiscard]] StoreOpenResult Open(const std::filesystem::path& path);

    // Commits held writes and releases the file. Reads afterwards give defaults.
    void Close();

    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] const std::filesystem::path& Path() const;

    // The stored value, or DEFAULTVALUE when KEY is missing or holds the other kind (then one
    // warning per key says so: the saved data is not what the game expects there).
    [[nodiscard]] std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    // What KEY holds, without a warning; nullopt when missing.
    [[nodiscard]] std::optional<StoreValueKind> KindOf(std::string_view key) const;

    // Overwrites KEY (whatever kind it held before).
    void SetInt(std::string_view key, std::int32_t value, WriteMode mode = WriteMode::Held);
    void SetString(std::string_view key, std::string_view value, WriteMode mode = WriteMode::Held);

    // Removes every key; later reads give defaults. Held: it reaches the disk with the next
    // commit (Save, Close or an AtOnce write).
    void DeleteAll();

    // Commits every held write in one transaction. Returns false (after logging an error that
    // names the file) when the commit failed; the writes then stay held.
    bool Save();

    // True while some write has not reached the disk yet.
    [[nodiscard]] bool HasHeldWrites() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
