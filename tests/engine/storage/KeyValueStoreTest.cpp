/*
 * Exercises a key-value store kept in an SQLite file, comparing what the writing object answers
 * with what a second object on the same file finds. Writes are held in memory until a save, an
 * at-once write or the end of the store object commits them, and the tests lean on that order. Raw
 * bytes and SQL from a separate connection put the file into states the store's own calls would
 * not produce. Kills and file permissions are tried in forked children, which report back by exit
 * status or pipe. The fixture checks at the end that exactly the announced number of errors was
 * logged.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;
using engine::KeyValueStore;
using engine::LogLevel;
using engine::StoreOpenResult;
using engine::WriteMode;

// A file that cannot be opened reads as an empty string, so comparing it with non-empty expected
// bytes fails without a separate existence check.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream closes on return, so the bytes are handed to the system before the caller opens the
// file again.
void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on the file through a second, independent connection.
void RunSql(const fs::path& path, const char* sql) {
    // sqlite3_open creates a missing file, which the foreign database case relies on: it runs this
    // in an empty folder.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied before sqlite3_free releases it, and the connection is closed before
    // the result is asserted, so a failed statement leaves nothing open. The fatal assert leaves
    // this helper, not the calling test.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

// Gives each test a private folder, a store path inside it and a log capture. Stores are opened by
// the tests themselves, since many of them must prepare the file first.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hh-store-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so the string must be writable and holds the
        // real folder name only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "save.db";
    }
    void TearDown() override {
        // An error that a test did not announce fails it here, even when its own checks passed.
        // The count starts again whenever a test clears the capture.
        EXPECT_EQ(log_.CountLevel(LogLevel::Error), expectedErrors_) << ::testing::PrintToString(log_.Texts());
        std::error_code ec;
        // The overload with an error code reports a failed clean-up through ec, which is ignored,
        // so it does not throw out of the teardown.
        fs::remove_all(dir_, ec);
    }

    // A fresh store object on the same file, as a new process would see it.
    std::unique_ptr<KeyValueStore> Reopen() {
        // A caller that uses the result within one expression destroys the store at the end of
        // that statement, so its connection does not linger into the next step.
        auto store = std::make_unique<KeyValueStore>();
        EXPECT_EQ(store->Open(path_), StoreOpenResult::Opened);
        return store;
    }

    fs::path dir_;
    // Tests may point this elsewhere below dir_. Reopen follows the new value, and teardown still
    // removes the file along with the folder.
    fs::path path_;
    engine::LogCapture log_;
    // Set by a test that provokes errors on purpose, to the total the capture should hold at
    // teardown.
    int expectedErrors_ = 0;
};

TEST_F(KeyValueStoreTest, ReadsGiveTheValueOfTheRightKindOrTheDefault) {
    struct Case {
        const char* name;
        std::function<void(KeyValueStore&)> write;
        std::optional<std::int32_t> asInt;     // nullopt: the default is read
        std::optional<std::string> asString;
    };
    // Each case uses the same key "k". The kinds stay apart with no conversion: the text "12"
    // reads as 12 characters of text would, through GetString, while GetInt gives the default.
    // Zero and empty text are real values and must not be taken for a missing key.
    const Case cases[] = {
        {"missing", [](KeyValueStore&) {}, std::nullopt, std::nullopt},
        {"int", [](KeyValueStore& s) { s.SetInt("k", 5); }, 5, std::nullopt},
        {"zero int", [](KeyValueStore& s) { s.SetInt("k", 0); }, 0, std::nullopt},
        {"lowest int", [](KeyValueStore& s) { s.SetInt("k", INT32_MIN); }, INT32_MIN, std::nullopt},
        {"highest int", [](KeyValueStore& s) { s.SetInt("k", INT32_MAX); }, INT32_MAX, std::nullopt},
        {"digits text", [](KeyValueStore& s) { s.SetString("k", "12"); }, std::nullopt, "12"},
        {"empty text", [](KeyValueStore& s) { s.SetString("k", ""); }, std::nullopt, ""},
        {"text over int", [](KeyValueStore& s) { s.SetInt("k", 3); s.SetString("k", "x"); }, std::nullopt, "x"},
        {"int over text", [](KeyValueStore& s) { s.SetString("k", "x"); s.SetInt("k", 3); }, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the "missing" rule and the overwrite cases could be met by a value left
        // from an earlier case.
        fs::remove(path_);
        // The defaults -7 and "dflt" are not stored by any case, so a default can be told from a
        // value. It runs twice per case: on the writing store before the save, then on a reopened
        // one.
        auto check = [&](const KeyValueStore& store) {
            EXPECT_EQ(store.GetInt("k", -7), c.asInt.value_or(-7));
            EXPECT_EQ(store.GetString("k", "dflt"), c.asString.value_or("dflt"));
            EXPECT_EQ(store.HasKey("k"), c.asInt.has_value() || c.asString.has_value());
        };
        {
            KeyValueStore store;
            ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
            c.write(store);
            check(store);
            ASSERT_TRUE(store.Save());
        }
        check(*Reopen());
    }
}

TEST_F(KeyValueStoreTest, EmptyKeyIsAnOrdinaryKeyDistinctFromOthers) {
    // Built by count because a plain literal would end at the zero byte and give the empty key
    // instead.
    const std::string nul(1, '\0');
    {
        // No Save is called in this block. The entries are found after reopening because the store
        // commits its held writes when it is destroyed.
        KeyValueStore store;
        ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
        EXPECT_FALSE(store.HasKey(""));
        store.SetString("", "hammer;key");
        store.SetString(" ", "space");
        store.SetInt(nul, 4);
        EXPECT_EQ(store.GetString(""), "hammer;key");
    }
    auto store = Reopen();
    EXPECT_EQ(store->GetString("", "dflt"), "hammer;key");
    EXPECT_EQ(store->GetString(" ", "dflt"), "space");
    EXPECT_EQ(store->GetInt(nul, -1), 4);
    // The empty key holds a text, so reading it as an integer gives the default, and the integer
    // under the zero-byte key does not leak into it.
    EXPECT_EQ(store->GetInt("", -1), -1);
}

TEST_F(KeyValueStoreTest, TextsAndKeysOfAnyContentAreKeptExactly) {
    std::string big;
    // The running number makes the chunks differ, so a lost or swapped piece would change the
    // text. Chunks are added until the size reaches at least 3,000,000 bytes; the first one is 10
    // bytes long in UTF-8.
    for (int i = 0; big.size() < 3'000'000; ++i) big += "钥匙" + std::to_string(i) + "|\t\n";
    // The SQL-like key and the quoted text must travel as data and not as part of a statement. The
    // entry with zero bytes gives its length of 4 explicitly, or the text would stop after "a".
    const std::pair<std::string, std::string> entries[] = {
        {"cjk", "隐藏的房子：钥匙在厨房的抽屉里"},
        {"房间", "key in CJK"},
        {"emoji", "\xF0\x9F\x94\x91 four-byte"},
        {"nul inside", std::string("a\0b\0", 4)},
        {"'; DROP TABLE entries; --", "\"quoted\" 'text' ?1 %s"},
        {"big", big},
    };
    {
        KeyValueStore store;
        // Missing folders are created.
        path_ = dir_ / "nested" / "deeper" / "save.db";
        ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
        for (const auto& [key, text] : entries) store.SetString(key, text);
        ASSERT_TRUE(store.Save());
    }
    auto store = Reopen();
    for (const auto& [key, text] : entries) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store->GetString(key, "dflt"), text);
    }
}

TEST_F(KeyValueStoreTest, HeldWritesAreReadAtOnceButReachTheFileOnlyOnSave) {
    KeyValueStore store;
    ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
    store.SetInt("Level1", 4);
    EXPECT_EQ(store.GetInt("Level1"), 4);
    EXPECT_TRUE(store.HasHeldWrites());
    // The second store opens the file while the first is still open with a held write, so it can
    // see only what was committed.
    EXPECT_FALSE(Reopen()->HasKey("Level1"));

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasHeldWrites());
    EXPECT_EQ(Reopen()->GetInt("Level1"), 4);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // WAL mode is recorded in the database file, so a fresh connection reports the mode the store
    // chose. The length -1 makes SQLite read the statement up to its end mark.
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The text belongs to the statement and is gone after sqlite3_finalize, so it is compared
    // first.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A child process writes and then dies by SIGKILL, so no destructor or Save runs.
TEST_F(KeyValueStoreTest, AtOnceWritesSurviveAKilledWriterAndLaterHeldWritesDoNot) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::SetConsoleEnabled(false);
        KeyValueStore store;
        // _exit leaves without running destructors or the rest of the test program. Code 3 means
        // the store did not open, and code 4 below means the process outlived its own kill signal.
        if (store.Open(path_) != StoreOpenResult::Opened) _exit(3);
        store.SetInt("heldBefore", 1);
        // This commit carries heldBefore along with it. The write of heldAfter follows the last
        // commit and is lost with the process.
        store.SetInt("HINTS", 2, WriteMode::AtOnce);
        store.SetString("", "saw", WriteMode::AtOnce);
        store.SetInt("heldAfter", 3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Death by this very signal proves that the child got through its writes; a failed open would
    // show up as a normal exit instead.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto store = Reopen();
    EXPECT_EQ(store->GetInt("HINTS", -1), 2);
    EXPECT_EQ(store->GetString("", "dflt"), "saw");
    EXPECT_EQ(store->GetInt("heldBefore", -1), 1) << "an at-once write commits the writes held before it";
    EXPECT_FALSE(store->HasKey("heldAfter"));
}

TEST_F(KeyValueStoreTest, DamagedStoreIsMovedAsideWithItsCompanionsAndStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        // True when leftover "-wal" and "-shm" files are placed beside the store before it is
        // opened.
        bool withCompanions;
    };
    // 400 values of 200 bytes make 80,000 bytes of text, enough to spread over many 4096-byte
    // blocks. The store commits them when it goes out of scope at the end of the lambda.
    const auto writeGoodStore = [this] {
        KeyValueStore store;
        ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
        for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    };
    const Case cases[] = {
        {"garbage", [this] { WriteAll(path_, "this is not a database at all, just text\n"); }, true},
        {"foreign database", [this] { RunSql(path_, "CREATE TABLE scores (name TEXT, points INTEGER);"); }, false},
        {"overwritten page",
         [&] {
             writeGoodStore();
             std::string bytes = ReadAll(path_);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             // Overwrites bytes 4096 to 8191 and leaves the first block with the file header
             // intact, so the start still looks like a database. The cast keeps the low byte of i
             // * 37, giving 0, 37, 74 and so on.
             for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
             WriteAll(path_, bytes);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The folder is emptied for each case, or files moved aside by the previous one would be
        // found again below.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.damage();
        if (c.withCompanions) {
            WriteAll(fs::path(path_.string() + "-wal"), "stale wal");
            WriteAll(fs::path(path_.string() + "-shm"), "stale shm");
        }
        // Taken after the damage and before Open, as the reference for the file that is moved
        // aside.
        const std::string damagedBytes = ReadAll(path_);
        // Preparing the damage may open a store of its own; clearing here makes the later count
        // cover the recovery alone.
        log_.Clear();

        KeyValueStore store;
        ASSERT_EQ(store.Open(path_), StoreOpenResult::RecoveredFromDamage);
        // In the overwritten page case this key had been saved, so the check shows that recovery
        // starts empty and does not pick out surviving entries.
        EXPECT_FALSE(store.HasKey("key1"));
        EXPECT_EQ(store.GetInt("Level1", 1), 1);

        std::vector<fs::path> moved;
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) moved.push_back(entry.path());
        // Sorted, the moved store comes before its companions ("x.db", "x.db-shm", "x.db-wal").
        std::sort(moved.begin(), moved.end());
        ASSERT_FALSE(moved.empty());
        const fs::path aside = moved.front();
        EXPECT_EQ(aside.extension(), ".db");
        EXPECT_TRUE(ReadAll(aside) == damagedBytes);
        if (c.withCompanions) {
            // SQLite finds companions by adding these suffixes to the database name, so they must
            // take the moved file's new name to stay with it.
            EXPECT_TRUE(ReadAll(aside.string() + "-shm") == "stale shm");
            EXPECT_TRUE(ReadAll(aside.string() + "-wal") == "stale wal");
        }

        // The whole recovery is told in a single line that names both the original path and the
        // place the damaged file went to.
        ASSERT_EQ(log_.Lines().size(), 1u) << ::testing::PrintToString(log_.Texts());
        const std::string& line = log_.Lines().front().text;
        EXPECT_NE(line.find(path_.string()), std::string::npos) << line;
        EXPECT_NE(line.find(aside.string()), std::string::npos) << line;

        // The recovered store must be fully usable: a new value goes to the original path and is
        // found there after closing.
        store.SetInt("Level1", 6, WriteMode::AtOnce);
        store.Close();
        EXPECT_EQ(Reopen()->GetInt("Level1"), 6);
    }
}

TEST_F(KeyValueStoreTest, DeleteAllGivesDefaultsAndReachesTheFileWithTheNextSave) {
    KeyValueStore store;
    ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
    store.SetInt("LevelLocked", 9);
    // This at-once write also commits the held LevelLocked, which is why the file still gives 9
    // after DeleteAll below.
    store.SetString("", "saw,hammer", WriteMode::AtOnce);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("LevelLocked"));
    EXPECT_EQ(store.GetString("", "dflt"), "dflt");
    EXPECT_EQ(Reopen()->GetInt("LevelLocked"), 9) << "held until the next save";

    // Set after the deletion but saved with it. The commit must clear the old entries before
    // adding this one, or the new value would vanish too.
    store.SetInt("StoryBoard", 1);
    ASSERT_TRUE(store.Save());
    auto reopened = Reopen();
    EXPECT_FALSE(reopened->HasKey("LevelLocked"));
    EXPECT_FALSE(reopened->HasKey(""));
    EXPECT_EQ(reopened->GetInt("StoryBoard"), 1);
}

TEST_F(KeyValueStoreTest, FailedCommitIsLoggedAndItsWritesAreKeptForTheNextSave) {
    KeyValueStore store;
    ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
    // The trigger makes inserts into the table fail with a known message. It is added after Open
    // because the table must exist by then.
    RunSql(path_, "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");

    store.SetInt("HINTS", 3, WriteMode::AtOnce);
    // The failed commit must not undo the write in memory, and the write must still count as held.
    EXPECT_EQ(store.GetInt("HINTS"), 3);
    EXPECT_TRUE(store.HasHeldWrites());
    ASSERT_EQ(log_.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(path_.string()));
    EXPECT_TRUE(log_.Contains("disk says no"));
    expectedErrors_ = 1;

    RunSql(path_, "DROP TRIGGER refuse;");
    // The value is not set again, so this save succeeds only by committing the writes kept from
    // the failed attempt.
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasHeldWrites());
    EXPECT_EQ(Reopen()->GetInt("HINTS"), 3);
}

TEST_F(KeyValueStoreTest, UnreachableFolderKeepsDataInMemoryAndSavesOnceItIsReachable) {
    // A regular file in the place of a parent folder stops the path from being created, and unlike
    // permission bits it does so for root as well.
    const fs::path blocker = dir_ / "blocker";
    WriteAll(blocker, "a file where the folder should be");
    path_ = blocker / "save.db";

    KeyValueStore store;
    ASSERT_EQ(store.Open(path_), StoreOpenResult::Unavailable);
    store.SetInt("Level1", 5);
    EXPECT_EQ(store.GetInt("Level1"), 5);
    EXPECT_FALSE(store.Save());
    // The count covers both the failed Open and the failed Save.
    EXPECT_EQ(log_.CountLevel(LogLevel::Error), 2);
    expectedErrors_ = 2;

    fs::remove(blocker);
    // The same store object must create the folder, open the file and write its held value, with
    // no second call to Open.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("Level1"), 5);
    EXPECT_EQ(Reopen()->GetInt("Level1"), 5);
}

// Runs CHECK in a child process without root's right to read and write any file (root drops
// to the nobody account), so permissions apply as they do to a player. CHECK returns what went
// wrong, or "" when all was as expected.
std::string AsPlayer(const std::function<std::string()>& check) {
    // Carries the report to the parent. A failed gtest check inside the child would be recorded
    // only in the child's memory, so CHECK returns text instead.
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    const pid_t child = fork();
    if (child < 0) return "fork failed";
    if (child == 0) {
        close(fds[0]);
        engine::Log::SetConsoleEnabled(false);
        std::string report;
        // The group is dropped first, because once the user id is no longer root the process may
        // not change its group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) report = "could not drop root";
        if (report.empty()) report = check();
        const ssize_t written = write(fds[1], report.data(), report.size());
        // The child must end here; returning would run the remaining tests and the fixture's
        // teardown a second time.
        _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
    }
    // The parent has to close its own writing end, or the read loop would never see the end of the
    // data.
    close(fds[1]);
    std::string report;
    char buffer[512];
    ssize_t n = 0;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) report.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    // Waiting comes after the reading, so a child with a report larger than the pipe's buffer is
    // not left blocked while the parent waits for it.
    int status = 0;
    waitpid(child, &status, 0);
    // A child that crashed may have sent nothing, and an empty report means success, so a bad exit
    // status is added to the text.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += " (child status " + std::to_string(status) + ")";
    return report;
}

// Lists the full paths of files whose names carry the mark given to stores moved aside as damaged;
// an empty list means no recovery took place.
std::vector<std::string> MovedAside(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) names.push_back(entry.path().string());
    return names;
}

// A healthy save the player may not read, or may read but not write, is not damage: the file is
// kept exactly as it is, one line says what is wrong, and the game runs from memory (from the
// saved values where they could be read).
TEST_F(KeyValueStoreTest, PermissionAndReadOnlyProblemsKeepTheFileAndRunFromMemory) {
    struct Case {
        const char* name;
        fs::perms file;
        fs::perms folder;
        StoreOpenResult expected;
        // Whether the saved values are expected from memory after opening, or the defaults because
        // the file could not be read.
        bool valuesRead;
        const char* line;
    };
    // The bits for others matter because, when the tests run as root, the child becomes an account
    // that does not own these files.
    const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    const fs::perms ro = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // Allows the folder to be listed and entered but no file to be created in it.
    const fs::perms rx = ro | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    const Case cases[] = {
        {"unreadable file", fs::perms::none, fs::perms::all, StoreOpenResult::Unavailable, false,
         "cannot read the file: Permission denied"},
        {"read-only file", ro, fs::perms::all, StoreOpenResult::ReadOnly, true, "can be read but not written"},
        {"read-only folder", rw, rx, StoreOpenResult::ReadOnly, true, "can be read but not written"},
        {"read-only file and folder", ro, rx, StoreOpenResult::ReadOnly, true, "can be read but not written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        {
            KeyValueStore store;
            ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
            store.SetInt("LevelLocked", 7);
            store.SetString("", "saw");
        }
        // Read before the permissions change, as an ordinary user could not read the file once its
        // bits are gone.
        const std::string before = ReadAll(path_);
        fs::permissions(path_, c.file);
        fs::permissions(dir_, c.folder);
        const std::string report = AsPlayer([&]() -> std::string {
            // The child has its own copy of the process memory, so errors logged here do not reach
            // the fixture's capture and expectedErrors_ stays 0.
            engine::LogCapture log;
            KeyValueStore store;
            const StoreOpenResult opened = store.Open(path_);
            if (opened != c.expected) return "open gave " + std::to_string(static_cast<int>(opened));
            // The saved value is 7 and the default is 1. For the unreadable file the read gives 1,
            // the comparison is false, and that matches valuesRead being false.
            if ((store.GetInt("LevelLocked", 1) == 7) != c.valuesRead) return "LevelLocked read as " + std::to_string(store.GetInt("LevelLocked", 1));
            if (c.valuesRead && store.GetString("") != "saw") return "the inventory was not read";
            if (log.CountLevel(LogLevel::Error) != 1 || !log.Contains(c.line) || !log.Contains(path_.string()))
                return "log: " + ::testing::PrintToString(log.Texts());
            // Comes after the log check, so errors from trying to write do not disturb the count
            // of one for opening.
            store.SetInt("LevelLocked", 8, WriteMode::AtOnce);
            if (store.GetInt("LevelLocked") != 8) return "a write was not kept in memory";
            if (store.Save()) return "a save reported success";
            return {};
        });
        EXPECT_EQ(report, "");
        // The rights are given back before the parent reads the file, reopens it or empties the
        // folder for the next case.
        fs::permissions(dir_, fs::perms::all);
        fs::permissions(path_, rw);
        EXPECT_TRUE(ReadAll(path_) == before) << "the file is kept as it was";
        EXPECT_TRUE(MovedAside(dir_).empty()) << ::testing::PrintToString(MovedAside(dir_));
        // Still 7 and not 8: the child's write stayed in its memory.
        EXPECT_EQ(Reopen()->GetInt("LevelLocked"), 7);
    }
}

TEST_F(KeyValueStoreTest, AValueOfTheWrongKindIsReadAsTheDefaultWithOneWarning) {
    {
        KeyValueStore store;
        ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
    }
    // Plain SQL puts a text under a key read as a number and a number under a key read as a text.
    // The store was opened once before so that the table exists.
    RunSql(path_, "INSERT INTO entries (key, value) VALUES ('LevelLocked', 'seven'), ('', 12);");
    auto store = Reopen();
    log_.Clear();
    EXPECT_EQ(store->GetInt("LevelLocked", 1), 1);
    EXPECT_EQ(store->GetInt("LevelLocked", 1), 1);
    EXPECT_EQ(store->GetString("", "none"), "none");
    // Three reads give two warnings, one per key: the second read of LevelLocked falls back
    // without a new line.
    ASSERT_EQ(log_.CountLevel(LogLevel::Warning), 2) << ::testing::PrintToString(log_.Texts());
    EXPECT_TRUE(log_.Contains("\"LevelLocked\" holds a text where an integer is read; using the default"));
    EXPECT_TRUE(log_.Contains("\"\" holds an integer where a text is read"));
    EXPECT_EQ(store->KindOf("LevelLocked"), engine::StoreValueKind::Text);
    // Writing the expected kind replaces the text, so later reads give the value and no further
    // warning.
    store->SetInt("LevelLocked", 3);
    EXPECT_EQ(store->GetInt("LevelLocked", 1), 3);
    EXPECT_EQ(log_.CountLevel(LogLevel::Warning), 2);
}

TEST_F(KeyValueStoreTest, EntriesOverTheSizeCapAreLeftInTheFileUnreadAndRefusedOnWrite) {
    {
        KeyValueStore store;
        ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
        store.SetInt("LevelLocked", 5);
    }
    // 17 MB of text, written past the store's own checks.
    RunSql(path_, "INSERT INTO entries (key, value) VALUES ('huge', replace(hex(zeroblob(8500000)), '0', 'x'));");
    // hex turns each of the 8,500,000 zero bytes into two digits, so the entry has 17,000,000
    // characters and passes the limit.
    auto store = Reopen();
    EXPECT_FALSE(store->HasKey("huge"));
    EXPECT_EQ(store->GetInt("LevelLocked"), 5) << "the other entries are read";
    ASSERT_EQ(log_.CountLevel(LogLevel::Warning), 1) << ::testing::PrintToString(log_.Texts());
    EXPECT_TRUE(log_.Contains("entry \"huge\" is over the limit of 16 MB; it is left in the file and not read"));

    // A value of exactly kMaxEntryBytes is already refused, and the refusal is logged as an error.
    store->SetString("big", std::string(KeyValueStore::kMaxEntryBytes, 'y'));
    EXPECT_FALSE(store->HasKey("big"));
    EXPECT_TRUE(log_.Contains("bytes is too long to store"));
    expectedErrors_ = 1;
    store->SetInt("LevelLocked", 6);
    // The refused entry must not stay among the held writes, where it could block this later save.
    ASSERT_TRUE(store->Save());
    EXPECT_EQ(Reopen()->GetInt("LevelLocked"), 6);
}

}  // namespace
