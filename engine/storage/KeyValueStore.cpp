/*
 * Keeps integer and text entries in memory and saves them to one SQLite table; reads are served
 * from the values map and never touch the file. Writes go into values and held together, and
 * Commit sends held to the file in one transaction, emptying it only on success. Connect brings
 * the file in: TryConnect checks and reads it, MoveAside renames a damaged one away, and held
 * writes are laid over what was read. While the file cannot be reached or written, each Commit
 * with something to save tries Connect again, until Close.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <set>
#include <system_error>
#include <variant>

namespace engine {
namespace {

// Stored as the file's user_version. A file with another number is judged damaged and moved aside,
// so raising this without a conversion step would start players from defaults.
constexpr int kSchemaVersion = 1;
constexpr int kApplicationId = 0x48485331;  // "HHS1": tells our files from other databases
// How long a call waits on another connection's lock before it gives up; the calling thread is
// blocked for that time.
constexpr int kBusyTimeoutMs = 1000;
// Writes above the entry cap are refused up front (one would fail every later commit); the
// connection's length limit, a little above it for the record header, keeps larger entries
// found on disk out of memory once read.
constexpr std::size_t kMaxEntryBytes = KeyValueStore::kMaxEntryBytes;
constexpr int kRowLimit = static_cast<int>(kMaxEntryBytes + 4096);

// Compared verbatim with the stored schema text, so it must stay in SQLite's normal form
// (no IF NOT EXISTS, leading keywords upper case).
constexpr const char* kCreateTableSql =
    "CREATE TABLE entries (key TEXT NOT NULL PRIMARY KEY, value NOT NULL CHECK ("
    "typeof(value) = 'text' OR "
    "(typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))) WITHOUT ROWID";

using Value = std::variant<std::int32_t, std::string>;
using ValueMap = std::map<std::string, Value, std::less<>>;

struct StatementDeleter {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

struct ConnectionDeleter {
    // sqlite3_open_v2 usually hands out a handle even when it fails, and that handle has to be
    // closed too.
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionDeleter>;

// Resets a shared statement however the step that uses it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    // The reset ends the statement's run so that it can be stepped again. Clearing the bindings
    // drops pointers into strings that SQLite was told not to copy and that may be gone soon.
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement_;
};

// Decides what happens to the file: Damaged gets it moved aside and replaced, Unavailable leaves
// it where it is.
enum class Verdict { Ok, Damaged, Unavailable };

struct Check {
    Verdict verdict = Verdict::Ok;
    std::string reason;
};

// Copies the message into the result, so the connection may be closed right afterwards.
Check Failure(int code, sqlite3* db, bool fileExisted) {
    // The low byte is the primary code. The extended code 779 (a corrupt index) gives 11,
    // SQLITE_CORRUPT, and counts as damage; 266 (a failed read) gives 10, SQLITE_IOERR, and does
    // not.
    const int primary = code & 0xff;
    std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // Only content we cannot read as ours counts as damage; a locked or busy file, a full
    // disk, a file we may not open (permissions, a read-only mount) or an I/O fault must never
    // cost the player a healthy store.
    (void)fileExisted;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {damaged ? Verdict::Damaged : Verdict::Unavailable, std::move(reason)};
}

int Prepare(sqlite3* db, const char* sql, Statement& out) {
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    out.reset(raw);
    return code;
}

// Runs fixed SQL that returns at most one interesting row and keeps its first column as text.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    Statement statement;
    int code = Prepare(db, sql, statement);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
        out = text ? text : "";
        return SQLITE_OK;
    }
    // No row at all is also a success and leaves the caller's text untouched, which is how a fresh
    // file ends up with an empty table text in ReadEntries.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int QueryInt(sqlite3* db, const char* sql, std::int64_t& out) {
    Statement statement;
    int code = Prepare(db, sql, statement);
    if (code != SQLITE_OK) return code;
    code = sqlite3_step(statement.get());
    if (code == SQLITE_ROW) {
        out = sqlite3_column_int64(statement.get(), 0);
        return SQLITE_OK;
    }
    // As in QueryText, a query without rows keeps the number the caller started with.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// Takes the bytes with their length, so zeros inside a text survive. The pointer is fetched before
// the size, the order SQLite asks for; a null pointer gives an empty string.
std::string ColumnBytes(sqlite3_stmt* statement, int column) {
    const auto* data = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return data ? std::string(data, static_cast<std::size_t>(size)) : std::string();
}

// Resolution is one second, so two calls can give the same text; MoveAside adds a counter for that
// case.
std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    std::filesystem::path result = path;
    // The += operator extends the file name itself: "save.db" becomes "save.db-wal", where / would
    // have named a child of it.
    result += suffix;
    return result;
}

// The names SQLite gives to the files beside a database: write-ahead log, its shared-memory index
// and rollback journal. They have to travel with the main file.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// The report can run to hundreds of lines under a "*** in database main ***" heading; the
// log line keeps the first real one.
std::string FirstProblem(const std::string& report) {
    std::size_t start = 0;
    while (start < report.size()) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        const std::string line = report.substr(start, end - start);
        // A heading line and empty lines are skipped, and " ..." marks that more text followed the
        // line that is kept.
        if (!line.empty() && line.rfind("***", 0) != 0) return end < report.size() ? line + " ..." : line;
        start = end + 1;
    }
    // Reached when no line qualifies, for example a report made of headings alone; it is then kept
    // whole.
    return report;
}

// Looks at the file before SQLite does: opening a file that is not a database beside a -wal
// makes SQLite rebuild the -shm, and the damaged set should be moved aside as found.
Check CheckHeader(const std::filesystem::path& path) {
    std::error_code ec;
    // A missing file passes, and so does an empty one below: SQLite treats both as a new database,
    // which ReadEntries then fills with the table.
    if (!std::filesystem::exists(path, ec)) return {};
    // A folder or a device under the store's name also counts as damage, so it is renamed out of
    // the way like a broken file.
    if (!std::filesystem::is_regular_file(path, ec)) return {Verdict::Damaged, "not a regular file"};
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size == 0) return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Verdict::Unavailable, std::string("cannot read the file: ") + std::strerror(errno)};
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its terminating zero
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    // 100 bytes is the smallest database header.
    if (size < 100 || !in || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return {Verdict::Damaged, "file is not a database"};
    return {};
}

// "file:" URI of PATH opened as immutable: read as it stands, without the -wal and -shm files a
// read-only folder cannot hold.
std::string ImmutableUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        // These three have a meaning in a URI and would cut the path short or start an escape. For
        // '#', byte 0x23, the two hex digits are 2 and 3, giving "%23".
        if (c == '%' || c == '?' || c == '#') {
            static constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
            uri += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

// While db is set, the file is writable and all five statements are prepared; a failed or
// read-only connection is dropped again. Commit depends on this when it uses the statements
// without testing them.
struct KeyValueStore::Impl {
    std::filesystem::path path;
    bool wanted = false;  // Open was called and Close was not: keep trying to reach the file
    Connection db;
    Statement upsert;
    Statement deleteAll;
    Statement begin;
    Statement commit;
    Statement rollback;
    ValueMap values;     // what reads see
    ValueMap held;       // writes not yet committed, last write per key
    bool heldClear = false;  // a DeleteAll not yet committed; applies before `held`
    std::set<std::string, std::less<>> kindWarned;  // keys read as the other kind, warned once

    [[nodiscard]] std::string Label() const { return "store " + path.string(); }

    // Statements go before the connection: sqlite3_close_v2 puts off the real close while a
    // statement is still alive, which would keep the file open.
    void Disconnect() {
        upsert.reset();
        deleteAll.reset();
        begin.reset();
        commit.reset();
        rollback.reset();
        db.reset();
    }

    Check TryConnect(ValueMap& disk, std::string& readOnly);
    Check ReadEntries(ValueMap& disk, bool fileExisted, bool readOnly);
    Check ReadValues(ValueMap& disk, bool fileExisted);
    Check TakeRow(sqlite3_stmt* row, ValueMap& disk) const;
    void WarnKind(std::string_view key, const Value& held, const char* wanted);
    bool MoveAside(std::filesystem::path& target, std::string& error);
    StoreOpenResult Connect();
    bool Commit();
};

// Opens the file, proves it is ours and reads it into disk. A non-empty readOnly on return means
// the values were read but no connection is kept.
Check KeyValueStore::Impl::TryConnect(ValueMap& disk, std::string& readOnly) {
    std::error_code ec;
    const bool fileExisted = std::filesystem::exists(path, ec);
    readOnly.clear();
    if (fileExisted) {
        // What the file system allows is not damage: a file we may not read is left alone, one
        // we may read but not write (nor its folder, where the journal goes) is read only.
        if (::access(path.c_str(), R_OK) != 0) return {Verdict::Unavailable, std::string("cannot read the file: ") + std::strerror(errno)};
        const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
        // The folder matters as much as the file, because SQLite creates its companion files
        // there. The error text doubles as the flag for read-only mode.
        if (::access(path.c_str(), W_OK) != 0 || ::access(folder.c_str(), W_OK) != 0) readOnly = std::strerror(errno);
    }
    if (Check header = CheckHeader(path); header.verdict != Verdict::Ok) return header;

    sqlite3* raw = nullptr;
    // Read-only mode also leaves out the create flag, so nothing new appears in a folder we may
    // not write.
    int code = sqlite3_open_v2(path.c_str(), &raw, readOnly.empty() ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY,
                               nullptr);
    // Takes ownership before the code is looked at, so every early return below closes the handle.
    Connection connection(raw);
    if (code == SQLITE_OK && !readOnly.empty()) {
        // A WAL database opens read-only only where its -shm can be made; without a -wal to
        // replay, the file as it stands is the whole store.
        std::string probe;
        // A query is needed to find out, since opening alone does not read the database. If a -wal
        // exists, the immutable route is skipped: it would ignore changes that are only in that
        // log.
        if (QueryText(connection.get(), "PRAGMA quick_check(1)", probe) != SQLITE_OK &&
            !std::filesystem::exists(WithSuffix(path, "-wal"), ec)) {
            connection.reset();
            code = sqlite3_open_v2(ImmutableUri(path).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
            connection.reset(raw);
        }
    }
    if (code != SQLITE_OK) return Failure(code, connection.get(), fileExisted);
    sqlite3* handle = connection.get();
    // From here on SQLite returns detailed codes, so comparisons with a primary code have to mask
    // with 0xff first.
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, kRowLimit);
    // Until the file is known to be ours, closing must not fold a WAL into it: a damaged
    // file and its companions are moved aside exactly as found.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);

    // ReadEntries and ReadValues work on db, so the connection is handed over before the checks
    // are finished; handle still points to the same one.
    db = std::move(connection);
    Check check = ReadEntries(disk, fileExisted, !readOnly.empty());
    // A read-only store has given everything it can once it is read. Dropping it leaves db null,
    // which makes later commits call Connect again and notice changed permissions.
    if (check.verdict != Verdict::Ok || !readOnly.empty()) {
        Disconnect();
        return check;
    }
    // Now the file is known to be ours, so the normal folding of the log on close is wanted again.
    sqlite3_db_config(handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return check;
}

// Checks come first and changes after: nothing in the file is altered before it is known to be
// fresh or ours.
Check KeyValueStore::Impl::ReadEntries(ValueMap& disk, bool fileExisted, bool readOnly) {
    sqlite3* handle = db.get();
    std::string quick;
    // Only the first row is read. An intact database reports the single row "ok"; anything else is
    // taken as a description of the damage.
    int code = QueryText(handle, "PRAGMA quick_check", quick);
    if (code != SQLITE_OK) return Failure(code, handle, fileExisted);
    if (quick != "ok") return {Verdict::Damaged, "quick check failed: " + FirstProblem(quick)};

    std::int64_t objects = 0;
    std::int64_t version = 0;
    std::int64_t applicationId = 0;
    std::string tableSql;
    code = QueryInt(handle, "SELECT count(*) FROM sqlite_schema", objects);
    if (code == SQLITE_OK) code = QueryInt(handle, "PRAGMA user_version", version);
    if (code == SQLITE_OK) code = QueryInt(handle, "PRAGMA application_id", applicationId);
    if (code == SQLITE_OK)
        code = QueryText(handle, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'entries'",
                         tableSql);
    if (code != SQLITE_OK) return Failure(code, handle, fileExisted);

    // A new file has 0 objects, version 0 and identifier 0. Ours has exactly 1 object, because a
    // WITHOUT ROWID table needs no separate schema entry for its primary key index. Adding an
    // index or table would change that count and make existing stores look foreign.
    const bool fresh = objects == 0 && version == 0 && applicationId == 0;
    const bool ours = objects == 1 && version == kSchemaVersion && applicationId == kApplicationId &&
                      tableSql == kCreateTableSql;
    if (!fresh && !ours) return {Verdict::Damaged, "not this game's store layout"};
    if (readOnly) return fresh ? Check{} : ReadValues(disk, fileExisted);

    std::string journal;
    code = QueryText(handle, "PRAGMA journal_mode = WAL", journal);
    if (code != SQLITE_OK) return Failure(code, handle, fileExisted);
    if (journal != "wal") Log::Warning(Label() + ": journal mode is " + journal + ", not wal");
    // With FULL, SQLite syncs the log at each commit, so a finished save survives a power cut as
    // far as the disk honours the sync.
    code = sqlite3_exec(handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return Failure(code, handle, fileExisted);

    if (fresh) {
        // Constant SQL only: the pragmas cannot take bound parameters, so their numbers are
        // compile-time constants written here.
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTableSql +
                                   "; PRAGMA application_id = " + std::to_string(kApplicationId) +
                                   "; PRAGMA user_version = " + std::to_string(kSchemaVersion) +
                                   "; COMMIT;";
        // One transaction covers the table and both numbers. If they could land separately, a
        // crash in between would leave a file that is neither fresh nor ours and would be moved
        // aside next time.
        code = sqlite3_exec(handle, create.c_str(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            // The message is taken before the rollback, which would replace it on the connection.
            Check failure = Failure(code, handle, fileExisted);
            if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
            return failure;
        }
    }

    code = Prepare(handle, "INSERT OR REPLACE INTO entries (key, value) VALUES (?1, ?2)", upsert);
    if (code == SQLITE_OK) code = Prepare(handle, "DELETE FROM entries", deleteAll);
    if (code == SQLITE_OK) code = Prepare(handle, "BEGIN IMMEDIATE", begin);
    if (code == SQLITE_OK) code = Prepare(handle, "COMMIT", commit);
    if (code == SQLITE_OK) code = Prepare(handle, "ROLLBACK", rollback);
    if (code != SQLITE_OK) return Failure(code, handle, fileExisted);
    return ReadValues(disk, fileExisted);
}

// Checks the types again although the table has a CHECK clause, since the file may have been
// written with checks switched off. An integer of 2147483648, for example, is reported as damage
// and not cut to 32 bits.
Check KeyValueStore::Impl::TakeRow(sqlite3_stmt* row, ValueMap& disk) const {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) return {Verdict::Damaged, "an entry's key is not text"};
    std::string key = ColumnBytes(row, 0);
    const int type = sqlite3_column_type(row, 1);
    if (type == SQLITE_INTEGER) {
        const std::int64_t number = sqlite3_column_int64(row, 1);
        if (number < INT32_MIN || number > INT32_MAX)
            return {Verdict::Damaged, "entry \"" + key + "\" holds an integer outside 32 bits"};
        disk.insert_or_assign(std::move(key), Value(static_cast<std::int32_t>(number)));
    } else if (type == SQLITE_TEXT) {
        disk.insert_or_assign(std::move(key), Value(ColumnBytes(row, 1)));
    } else {
        return {Verdict::Damaged, "entry \"" + key + "\" holds neither an integer nor a text"};
    }
    return {};
}

// Tries one scan over the whole table first and goes key by key only when an entry is too large,
// so the usual case costs a single query.
Check KeyValueStore::Impl::ReadValues(ValueMap& disk, bool fileExisted) {
    sqlite3* handle = db.get();
    Statement select;
    int code = Prepare(handle, "SELECT key, value FROM entries", select);
    if (code != SQLITE_OK) return Failure(code, handle, fileExisted);
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (Check row = TakeRow(select.get(), disk); row.verdict != Verdict::Ok) return row;
    }
    if (code == SQLITE_DONE) return {};
    if ((code & 0xff) != SQLITE_TOOBIG) return Failure(code, handle, fileExisted);

    // Some entry is over the size cap: read them one at a time and leave those out.
    disk.clear();
    Statement keys;
    Statement one;
    code = Prepare(handle, "SELECT key FROM entries", keys);
    if (code == SQLITE_OK) code = Prepare(handle, "SELECT key, value FROM entries WHERE key = ?1", one);
    if (code != SQLITE_OK) return Failure(code, handle, fileExisted);
    // This query reads keys only, so an oversized value does not stop it. Each key is then looked
    // up separately, which confines a too-big failure to its own entry.
    while ((code = sqlite3_step(keys.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(keys.get(), 0) != SQLITE_TEXT) return {Verdict::Damaged, "an entry's key is not text"};
        const std::string key = ColumnBytes(keys.get(), 0);
        // Declared after key, so it is destroyed first and the binding is cleared while the bytes
        // it points to still exist.
        StatementUse use(one.get());
        sqlite3_bind_text64(one.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        const int step = sqlite3_step(one.get());
        if (step == SQLITE_ROW) {
            if (Check row = TakeRow(one.get(), disk); row.verdict != Verdict::Ok) return row;
        } else if ((step & 0xff) == SQLITE_TOOBIG) {
            // The entry is absent from memory, so reads give the default. A later write under the
            // same key replaces it in the file, and a committed DeleteAll removes it.
            Log::Warning(Label() + ": entry \"" + key.substr(0, 64) + "\" is over the limit of " +
                         std::to_string(kMaxEntryBytes >> 20) + " MB; it is left in the file and not read");
        } else if (step != SQLITE_DONE) {
            return Failure(step, handle, fileExisted);
        }
    }
    // An oversized key cannot be read even alone, so there is no way to step past it, and the
    // whole file counts as damaged.
    if ((code & 0xff) == SQLITE_TOOBIG)
        return {Verdict::Damaged, "an entry's key is over the limit of " + std::to_string(kMaxEntryBytes >> 20) + " MB"};
    if (code != SQLITE_DONE) return Failure(code, handle, fileExisted);
    return {};
}

// Renames the store and its companions under a new shared name and returns that name in target. On
// false the main file was not moved and error says why.
bool KeyValueStore::Impl::MoveAside(std::filesystem::path& target, std::string& error) {
    const std::filesystem::path folder = path.parent_path();
    const std::string stem = path.stem().string();
    const std::string extension = path.extension().string();
    const std::string stamp = LocalStamp();
    std::error_code ec;
    // Renaming onto an existing file would replace it, so the search goes on until the name and
    // its companion names are free. For "save.db" it tries "save.damaged-STAMP.db", then
    // "save.damaged-STAMP-2.db".
    for (int attempt = 1;; ++attempt) {
        std::string name = stem + ".damaged-" + stamp;
        if (attempt > 1) name += "-" + std::to_string(attempt);
        target = folder / (name + extension);
        bool taken = std::filesystem::exists(target, ec);
        for (const char* suffix : kCompanionSuffixes)
            taken = taken || std::filesystem::exists(WithSuffix(target, suffix), ec);
        if (!taken) break;
    }
    // The main file goes first: if this fails, the companions have not been touched and the set is
    // still together.
    std::filesystem::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // The companions belong to the damaged file; left behind, SQLite would replay a stale
    // WAL into the new store.
    for (const char* suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(path, suffix);
        if (!std::filesystem::exists(companion, ec)) continue;
        std::filesystem::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) Log::Warning(Label() + ": could not move " + companion.string() + " aside: " + ec.message());
    }
    return true;
}

// Used by Open and again by Commit while db is null, so it must cope with writes that are already
// held.
StoreOpenResult KeyValueStore::Impl::Connect() {
    std::error_code ec;
    const std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        Log::Error(Label() + ": cannot create folder " + folder.string() + " (" + ec.message() +
                   "); keeping data in memory and retrying on save");
        return StoreOpenResult::Unavailable;
    }

    StoreOpenResult result = StoreOpenResult::Opened;
    ValueMap disk;
    std::string readOnly;
    Check check = TryConnect(disk, readOnly);
    if (check.verdict == Verdict::Damaged) {
        std::filesystem::path target;
        std::string error;
        if (!MoveAside(target, error)) {
            Log::Error(Label() + " is damaged (" + check.reason + ") and could not be moved aside (" +
                       error + "); keeping data in memory and retrying on save");
            return StoreOpenResult::Unavailable;
        }
        Log::Warning(Label() + " is damaged (" + check.reason + "); moved it to " + target.string() +
                     " and starting from defaults");
        result = StoreOpenResult::RecoveredFromDamage;
        // Reading may have taken in some rows before it met the damage; they must not mix with the
        // new store.
        disk.clear();
        // The second try normally finds no file and creates one. There is no third: if this one
        // reports damage too, it is treated as unavailable below.
        check = TryConnect(disk, readOnly);
    }
    if (check.verdict != Verdict::Ok) {
        const bool exists = std::filesystem::exists(path, ec);
        Log::Error(Label() + ": cannot open (" + check.reason + ")" + (exists ? "; the file is kept as it is" : "") +
                   "; keeping data in memory and retrying on save");
        return StoreOpenResult::Unavailable;
    }

    // Reads so far saw only this run's writes (nothing was on disk for them); lay them over
    // what the file holds.
    ValueMap merged = heldClear ? ValueMap{} : std::move(disk);
    for (const auto& [key, value] : held) merged.insert_or_assign(key, value);
    // Held writes stay in held, since they are not on disk yet. With a=1 and b=2 in the file and
    // b=5 held, values becomes a=1, b=5; with a pending DeleteAll it is b=5 alone.
    values = std::move(merged);
    if (!readOnly.empty()) {
        Log::Error(Label() + " can be read but not written (" + readOnly +
                   "); the file is kept as it is, playing from its saved values, changes stay in memory");
        return StoreOpenResult::ReadOnly;
    }
    return result;
}

// Writes everything held in one transaction, so the file has either all of it or none. Returns
// true when there is nothing to do, even with no store open.
bool KeyValueStore::Impl::Commit() {
    if (held.empty() && !heldClear) return true;
    if (!db) {
        // Without an Open there is no path to retry, so the writes simply stay held.
        if (!wanted) {
            Log::Error("store: cannot save " + std::to_string(held.size()) + " writes: no store is open");
            return false;
        }
        const StoreOpenResult reached = Connect();
        if (reached == StoreOpenResult::Unavailable || reached == StoreOpenResult::ReadOnly) return false;
    }
    sqlite3* handle = db.get();
    // From here code carries the state of the whole sequence: each step runs only if the one
    // before ended in SQLITE_DONE, and the first other code skips to the failure branch.
    int code = SQLITE_OK;
    {
        StatementUse use(begin.get());
        code = sqlite3_step(begin.get());
    }
    // The delete has to precede the writes, because held contains only what was set after
    // DeleteAll.
    if (code == SQLITE_DONE && heldClear) {
        StatementUse use(deleteAll.get());
        code = sqlite3_step(deleteAll.get());
    }
    for (auto it = held.begin(); code == SQLITE_DONE && it != held.end(); ++it) {
        const auto& [key, value] = *it;
        StatementUse use(upsert.get());
        // SQLITE_STATIC means SQLite keeps the pointer without copying. That holds here because
        // held does not change during the loop and the bindings are cleared at the end of each
        // round.
        sqlite3_bind_text64(upsert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            sqlite3_bind_int(upsert.get(), 2, *number);
        } else {
            const auto& text = std::get<std::string>(value);
            sqlite3_bind_text64(upsert.get(), 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        }
        code = sqlite3_step(upsert.get());
    }
    if (code == SQLITE_DONE) {
        StatementUse use(commit.get());
        code = sqlite3_step(commit.get());
    }
    if (code != SQLITE_DONE) {
        // Copied before the rollback, which would overwrite the connection's message.
        const std::string reason = sqlite3_errmsg(handle);
        // Autocommit is on when no transaction is open: BEGIN itself failed, or SQLite already
        // rolled back by itself. A ROLLBACK would then be an error.
        if (!sqlite3_get_autocommit(handle)) {
            StatementUse use(rollback.get());
            sqlite3_step(rollback.get());
        }
        Log::Error(Label() + ": could not save " + std::to_string(held.size()) + " held writes (" + reason +
                   "); keeping them for the next save");
        return false;
    }
    // Cleared only after the commit succeeded. On each failure path the writes and the pending
    // delete remain for the next attempt.
    held.clear();
    heldClear = false;
    return true;
}

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}

KeyValueStore::~KeyValueStore() { Close(); }

StoreOpenResult KeyValueStore::Open(const std::filesystem::path& path) {
    // Has to come before the path changes, because Close commits the previous store's writes to
    // impl_->path.
    Close();
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // Made absolute so that a later change of working folder does not send a retry to another
    // place.
    impl_->path = ec ? path : absolute;
    // Set before connecting and kept even if that fails, which is what lets later commits try
    // again.
    impl_->wanted = true;
    return impl_->Connect();
}

void KeyValueStore::Close() {
    Impl& impl = *impl_;
    // Returns without clearing, so values set before the first Open stay held and are laid over
    // the file when it is opened.
    if (!impl.wanted) return;
    // The last chance to save; for a store that was never reached this includes one more Connect.
    if (!impl.Commit())
        Log::Error(impl.Label() + ": closing with " + std::to_string(impl.held.size()) +
                   " unsaved writes; they are lost");
    impl.Disconnect();
    impl.values.clear();
    impl.held.clear();
    impl.heldClear = false;
    impl.kindWarned.clear();
    impl.wanted = false;
}

// False for a read-only or unreachable store as well, although reads and writes in memory still
// work then.
bool KeyValueStore::IsOpen() const { return impl_->db != nullptr; }

const std::filesystem::path& KeyValueStore::Path() const { return impl_->path; }

void KeyValueStore::Impl::WarnKind(std::string_view key, const Value& stored, const char* wanted) {
    // Without this a value read every frame would fill the log. SetInt and SetString remove the
    // key again, so a mismatch after a new write is reported afresh.
    if (kindWarned.contains(key)) return;
    kindWarned.emplace(key);
    const bool text = std::holds_alternative<std::string>(stored);
    Log::Warning(Label() + ": \"" + std::string(key.substr(0, 64)) + "\" holds " + (text ? "a text" : "an integer") +
                 " where " + wanted + " is read; using the default");
}

// No conversion takes place: a stored text "5" read as an integer gives the default and one
// warning.
std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    if (const auto* number = std::get_if<std::int32_t>(&it->second)) return *number;
    impl_->WarnKind(key, it->second, "an integer");
    return defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::string(defaultValue);
    if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    impl_->WarnKind(key, it->second, "a text");
    return std::string(defaultValue);
}

bool KeyValueStore::HasKey(std::string_view key) const { return impl_->values.contains(key); }

std::optional<StoreValueKind> KeyValueStore::KindOf(std::string_view key) const {
    const auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return std::holds_alternative<std::int32_t>(it->second) ? StoreValueKind::Integer : StoreValueKind::Text;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value, WriteMode mode) {
    // Only the key can be too large here; SetString counts the key and the text together.
    if (key.size() > kMaxEntryBytes) {
        Log::Error(impl_->Label() + ": refused a key of " + std::to_string(key.size()) + " bytes: too long to store");
        return;
    }
    impl_->values.insert_or_assign(std::string(key), Value(value));
    // A second write to the same key replaces the first, so only the latest value reaches the
    // file.
    impl_->held.insert_or_assign(std::string(key), Value(value));
    impl_->kindWarned.erase(std::string(key));
    // Commits everything held, not just this key. The result is not passed on: a failure is logged
    // and the write stays held for the next save.
    if (mode == WriteMode::AtOnce) impl_->Commit();
}

void KeyValueStore::SetString(std::string_view key, std::string_view value, WriteMode mode) {
    // Refused before either map changes, so the previous value stays readable and the oversized
    // text cannot make each later commit fail.
    if (key.size() + value.size() > kMaxEntryBytes) {
        Log::Error(impl_->Label() + ": refused the text for key \"" + std::string(key.substr(0, 64)) + "\": " +
                   std::to_string(value.size()) + " bytes is too long to store");
        return;
    }
    impl_->values.insert_or_assign(std::string(key), Value(std::string(value)));
    impl_->held.insert_or_assign(std::string(key), Value(std::string(value)));
    impl_->kindWarned.erase(std::string(key));
    if (mode == WriteMode::AtOnce) impl_->Commit();
}

// Takes effect for reads at once but reaches the file only with the next commit. Earlier held
// writes are dropped because the delete would remove them anyway: set a, delete all, set b ends as
// one DELETE followed by writing b.
void KeyValueStore::DeleteAll() {
    impl_->values.clear();
    impl_->held.clear();
    impl_->heldClear = true;
}

bool KeyValueStore::Save() { return impl_->Commit(); }

// A DeleteAll counts even with no writes after it, since the file still holds the old entries.
bool KeyValueStore::HasHeldWrites() const { return !impl_->held.empty() || impl_->heldClear; }

}  // namespace engine
