/*
 * Tests a store of integers and texts under string keys, kept in an SQLite file. Writes are held
 * in memory, where reads see them at once, and reach the file on Save, with an at-once write or
 * when the store is destroyed. Most tests write through one store object and look again through a
 * fresh one on the same file, since only that shows what was really committed. Others use a
 * separate SQLite connection, raw file bytes or a killed child process to create damage and
 * failures that the store has to survive.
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

// Gives an empty string when the file cannot be opened, so callers that need content have to check
// for it.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on the file through a second, independent connection.
void RunSql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The text is copied before SQLite frees its buffer, and the connection is closed before the
    // assertion below, which returns from this function when it fails.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hh-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ / "save.db";
    }
    void TearDown() override {
        // Any error line a test did not announce through expectedErrors_ fails that test, even if
        // its own checks passed.
        EXPECT_EQ(log_.CountLevel(LogLevel::Error), expectedErrors_) << ::testing::PrintToString(log_.Texts());
        // The error code overload keeps a failed clean-up from throwing out of the teardown.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // A fresh store object on the same file, as a new process would see it.
    std::unique_ptr<KeyValueStore> Reopen() {
        auto store = std::make_unique<KeyValueStore>();
        EXPECT_EQ(store->Open(path_), StoreOpenResult::Opened);
        return store;
    }

    fs::path dir_;
    fs::path path_;
    engine::LogCapture log_;
    // Tests that provoke errors on purpose set this to the number they expect.
    int expectedErrors_ = 0;
};

TEST_F(KeyValueStoreTest, ReadsGiveTheValueOfTheRightKindOrTheDefault) {
    struct Case {
        const char* name;
        std::function<void(KeyValueStore&)> write;
        std::optional<std::int32_t> asInt;     // nullopt: the default is read
        std::optional<std::string> asString;
    };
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
        // Each case starts without a file, so the value of the previous case cannot leak into this
        // one.
        fs::remove(path_);
        auto check = [&](const KeyValueStore& store) {
            // Neither -7 nor "dflt" is written by any case, so reading one of them proves that the
            // default was used. The text "12" must give the default here too, because texts are
            // not converted to numbers.
            EXPECT_EQ(store.GetInt("k", -7), c.asInt.value_or(-7));
            EXPECT_EQ(store.GetString("k", "dflt"), c.asString.value_or("dflt"));
            // HasKey looks at presence only, whichever kind the value has.
            EXPECT_EQ(store.HasKey("k"), c.asInt.has_value() || c.asString.has_value());
        };
        {
            KeyValueStore store;
            ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
            c.write(store);
            // The same checks run on the held value now and on the stored one after reopening, so
            // memory and file must agree.
            check(store);
            ASSERT_TRUE(store.Save());
        }
        check(*Reopen());
    }
}

TEST_F(KeyValueStoreTest, EmptyKeyIsAnOrdinaryKeyDistinctFromOthers) {
    // A string of one zero byte. Code that treated keys as C strings would cut it to the empty key
    // and mix the two up.
    const std::string nul(1, '\0');
    {
        KeyValueStore store;
        ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
        EXPECT_FALSE(store.HasKey(""));
        store.SetString("", "hammer;key");
        store.SetString(" ", "space");
        store.SetInt(nul, 4);
        EXPECT_EQ(store.GetString(""), "hammer;key");
    }
    // The block above did not call Save, so finding its values here shows that destroying a store
    // commits its held writes.
    auto store = Reopen();
    EXPECT_EQ(store->GetString("", "dflt"), "hammer;key");
    EXPECT_EQ(store->GetString(" ", "dflt"), "space");
    EXPECT_EQ(store->GetInt(nul, -1), 4);
    // The empty key holds a text, so an integer read gives the default. A 4 here would mean the
    // zero-byte key had been confused with it.
    EXPECT_EQ(store->GetInt("", -1), -1);
}

TEST_F(KeyValueStoreTest, TextsAndKeysOfAnyContentAreKeptExactly) {
    // Grows past three million bytes, with line breaks and multi-byte characters mixed in.
    std::string big;
    for (int i = 0; big.size() < 3'000'000; ++i) big += "钥匙" + std::to_string(i) + "|\t\n";
    // The explicit length of 4 keeps both zero bytes, where a plain literal would end at the
    // first. The key that looks like SQL must be stored as ordinary text and not executed.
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
    // The second store opens the file while the first still holds the write, and must not see it.
    EXPECT_FALSE(Reopen()->HasKey("Level1"));

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasHeldWrites());
    EXPECT_EQ(Reopen()->GetInt("Level1"), 4);

    // SQLite records WAL mode in the database file itself, so an unrelated connection can confirm
    // it.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    // The column text belongs to the statement, so it has to be compared before the statement is
    // finalized.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// A child process writes and then dies by SIGKILL, so no destructor or Save runs.
TEST_F(KeyValueStoreTest, AtOnceWritesSurviveAKilledWriterAndLaterHeldWritesDoNot) {
    // The fork happens before this test opens a store, because an SQLite connection must not be
    // carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Log::SetConsoleEnabled(false);
        KeyValueStore store;
        // _exit skips destructors and the test framework's own shutdown in the child. Codes 3 and
        // 4 tell a failed open apart from a signal that did not end the process.
        if (store.Open(path_) != StoreOpenResult::Opened) _exit(3);
        store.SetInt("heldBefore", 1);
        // This commit takes "heldBefore" to the file along with it, as the parent checks below.
        store.SetInt("HINTS", 2, WriteMode::AtOnce);
        store.SetString("", "saw", WriteMode::AtOnce);
        store.SetInt("heldAfter", 3);
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // If the child ended in any other way, the checks below would say nothing about a killed
    // writer.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    auto store = Reopen();
    EXPECT_EQ(store->GetInt("HINTS", -1), 2);
    EXPECT_EQ(store->GetString("", "dflt"), "saw");
    EXPECT_EQ(store->GetInt("heldBefore", -1), 1) << "an at-once write commits the writes held before it";
    // Written after the last commit, so it existed only in the memory of the dead process.
    EXPECT_FALSE(store->HasKey("heldAfter"));
}

TEST_F(KeyValueStoreTest, DamagedStoreIsMovedAsideWithItsCompanionsAndStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        bool withCompanions;
    };
    // Leaves a sound store of 400 values with 200 bytes each, at least 80,000 bytes, which is
    // enough to cover several pages. The store is destroyed at the end of the lambda, and that
    // writes the values out.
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
             // Overwrites bytes 4096 to 8191 with a fixed pattern. The start of the file with its
             // SQLite header stays intact, so the damage cannot be noticed from the header alone.
             for (std::size_t i = 4096; i < 2 * 4096; ++i) bytes[i] = static_cast<char>(i * 37);
             WriteAll(path_, bytes);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder, so files moved aside by an earlier case are not counted in this one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.damage();
        if (c.withCompanions) {
            // SQLite pairs a database with "-wal" and "-shm" files by name. Left in place, these
            // stale ones would sit beside the new database as if they were its own.
            WriteAll(fs::path(path_.string() + "-wal"), "stale wal");
            WriteAll(fs::path(path_.string() + "-shm"), "stale shm");
        }
        // Taken after the damage and before opening, to prove later that the moved file was not
        // altered.
        const std::string damagedBytes = ReadAll(path_);
        log_.Clear();

        KeyValueStore store;
        ASSERT_EQ(store.Open(path_), StoreOpenResult::RecoveredFromDamage);
        // The overwritten store did contain "key1", so this shows that recovery starts empty and
        // does not salvage entries.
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
        // Compared inside EXPECT_TRUE so that a mismatch does not print the whole binary content.
        EXPECT_TRUE(ReadAll(aside) == damagedBytes);
        if (c.withCompanions) {
            EXPECT_TRUE(ReadAll(aside.string() + "-shm") == "stale shm");
            EXPECT_TRUE(ReadAll(aside.string() + "-wal") == "stale wal");
        }

        // Recovery logs a single line with both the old and the new path. TearDown expects no
        // errors in this test, so the line must be of another level.
        ASSERT_EQ(log_.Lines().size(), 1u) << ::testing::PrintToString(log_.Texts());
        const std::string& line = log_.Lines().front().text;
        EXPECT_NE(line.find(path_.string()), std::string::npos) << line;
        EXPECT_NE(line.find(aside.string()), std::string::npos) << line;

        // The replacement must be a working store, with its value still there after closing and
        // reopening.
        store.SetInt("Level1", 6, WriteMode::AtOnce);
        store.Close();
        EXPECT_EQ(Reopen()->GetInt("Level1"), 6);
    }
}

TEST_F(KeyValueStoreTest, DeleteAllGivesDefaultsAndReachesTheFileWithTheNextSave) {
    KeyValueStore store;
    ASSERT_EQ(store.Open(path_), StoreOpenResult::Opened);
    store.SetInt("LevelLocked", 9);
    // The at-once write commits "LevelLocked" as well, so both keys are in the file before the
    // deletion.
    store.SetString("", "saw,hammer", WriteMode::AtOnce);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("LevelLocked"));
    EXPECT_EQ(store.GetString("", "dflt"), "dflt");
    EXPECT_EQ(Reopen()->GetInt("LevelLocked"), 9) << "held until the next save";

    // Written after DeleteAll and before Save, so the commit must apply the deletion first; the
    // other order would lose this value.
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
    // The trigger makes every insert into the table abort, which brings about a failing commit
    // while the store stays open.
    RunSql(path_, "CREATE TRIGGER refuse BEFORE INSERT ON entries BEGIN SELECT RAISE(ABORT, 'disk says no'); END;");

    store.SetInt("HINTS", 3, WriteMode::AtOnce);
    // The value is still readable because a failed commit does not discard the held writes.
    EXPECT_EQ(store.GetInt("HINTS"), 3);
    EXPECT_TRUE(store.HasHeldWrites());
    ASSERT_EQ(log_.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log_.Contains(path_.string()));
    EXPECT_TRUE(log_.Contains("disk says no"));
    expectedErrors_ = 1;

    RunSql(path_, "DROP TRIGGER refuse;");
    // Nothing is set again here; Save alone must write what the failed commit left behind.
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.HasHeldWrites());
    EXPECT_EQ(Reopen()->GetInt("HINTS"), 3);
}

TEST_F(KeyValueStoreTest, UnreachableFolderKeepsDataInMemoryAndSavesOnceItIsReachable) {
    // An ordinary file where a folder is needed blocks the path for every user, whereas permission
    // bits would not stop root.
    const fs::path blocker = dir_ / "blocker";
    WriteAll(blocker, "a file where the folder should be");
    path_ = blocker / "save.db";

    KeyValueStore store;
    ASSERT_EQ(store.Open(path_), StoreOpenResult::Unavailable);
    store.SetInt("Level1", 5);
    EXPECT_EQ(store.GetInt("Level1"), 5);
    EXPECT_FALSE(store.Save());
    // One error comes from Open and the other from the Save that failed again.
    EXPECT_EQ(log_.CountLevel(LogLevel::Error), 2);
    expectedErrors_ = 2;

    fs::remove(blocker);
    // Open is not called a second time: Save itself creates the folder, opens the file and writes
    // the values kept in memory.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.GetInt("Level1"), 5);
    EXPECT_EQ(Reopen()->GetInt("Level1"), 5);
}

}  // namespace
