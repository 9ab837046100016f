/*
 * Checks which addresses may be registered and that only registered ones reach the program that
 * shows them. In these tests Allow decides whether an address is acceptable, and Open then looks
 * for that exact text and passes it to a launcher. Most of the tests inject a launcher that
 * records argument lists, so no process starts. The last two build the opener without one and
 * steer its program lookup by changing PATH, which belongs to the whole process and is therefore
 * put back afterwards.
 */
#include "engine/services/AddressOpener.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace {

using engine::AddressOpener;
using engine::LogLevel;

// A shell would act on the ampersand, semicolon and dollar sign in this query, so receiving it
// unchanged shows that no shell parsed it.
constexpr const char* kPrivacy = "https://example.org/privacy?lang=en&v=2;x=$(id)";
constexpr const char* kStore = "appstream://org.hushhouse.Game";

// Stands in for starting a process: it keeps each argument list and reports success. The returned
// lambda holds a pointer to this object, so the recorder must outlive the opener; the tests
// declare it first for that reason.
struct RecordingLauncher {
    std::vector<std::vector<std::string>> calls;
    AddressOpener::Launcher Get() {
        return [this](const std::vector<std::string>& arguments) {
            calls.push_back(arguments);
            return true;
        };
    }
};

TEST(AddressOpener, PassesARegisteredAddressAsOneArgumentToTheOpener) {
    RecordingLauncher launcher;
    AddressOpener opener(launcher.Get());
    ASSERT_TRUE(opener.Allow(kPrivacy));
    ASSERT_TRUE(opener.Allow(kStore));

    engine::LogCapture log;
    EXPECT_TRUE(opener.Open(kPrivacy));
    EXPECT_TRUE(opener.Open(kStore));
    const std::vector<std::vector<std::string>> expected = {{"xdg-open", kPrivacy}, {"xdg-open", kStore}};
    EXPECT_EQ(launcher.calls, expected);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AddressOpener, RefusesAddressesThatWereNotRegistered) {
    RecordingLauncher launcher;
    AddressOpener opener(launcher.Get());
    ASSERT_TRUE(opener.Allow(kPrivacy));
    // The near misses are a registered address without its query, one with a trailing space and
    // one with an upper-case scheme. Refusing them shows that the lookup does no prefix matching,
    // trimming or case folding.
    const char* unknown[] = {"https://example.org/privacy", "https://example.org/privacy?lang=en&v=2;x=$(id) ",
                             "HTTPS://example.org/privacy?lang=en&v=2;x=$(id)", "", "https://evil.example/"};
    for (const char* address : unknown) {
        SCOPED_TRACE(address);
        engine::LogCapture log;
        EXPECT_FALSE(opener.Open(address));
        ASSERT_EQ(log.CountLevel(LogLevel::Warning), 1);
        // The quotes around the address keep a trailing space or an empty text visible in the log.
        EXPECT_TRUE(log.Contains(std::string("\"") + address + "\""));
    }
    EXPECT_TRUE(launcher.calls.empty());
}

TEST(AddressOpener, RegistersOnlyWebMailAndStoreAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/a", true},
        {"http://example.org/a", true},
        {"mailto:help@example.org", true},
        {"appstream://org.hushhouse.Game", true},
        {"https://例子.测试/页", true},
        {"", false},
        {"https://", false},
        {"--help", false},
        {"-https://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/a\nb", false},
        {"https://example.org/\x7f", false},
    };
    for (const auto& [address, accepted] : cases) {
        SCOPED_TRACE(address);
        RecordingLauncher launcher;
        AddressOpener opener(launcher.Get());
        engine::LogCapture log;
        EXPECT_EQ(opener.Allow(address), accepted);
        EXPECT_EQ(opener.IsAllowed(address), accepted);
        // Counted before the Open call below, because opening a refused address logs a further
        // warning.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), accepted ? 0 : 1);
        opener.Open(address);
        // A refused address may hold a line feed or a DEL byte, and neither may reach the log raw:
        // a line feed would split one message into two lines.
        for (const std::string& text : log.Texts()) EXPECT_EQ(text.find_first_of("\n\x7f"), std::string::npos) << text;
        EXPECT_EQ(launcher.calls.size(), accepted ? 1u : 0u);
    }
}

TEST(AddressOpener, StorePageComesFromAReverseDomainIdentifier) {
    EXPECT_EQ(AddressOpener::StorePageAddress("org.hushhouse.Game"), "appstream://org.hushhouse.Game");
    EXPECT_EQ(AddressOpener::StorePageAddress("com.example.hush_house-2"), "appstream://com.example.hush_house-2");
    // A bad identifier gives an empty address as a whole; nothing is stripped or escaped to make
    // it fit. Spaces, slashes, semicolons, non-ASCII bytes and a leading dash or dot each cause
    // this.
    for (const char* bad : {"", "-x", ".x", "org.a b", "org.a/../b", "org.a;b", "org.\xE4\xBD\xA0"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(AddressOpener::StorePageAddress(bad), "");
    }
}

// The real launcher, with a stand-in "xdg-open" first on PATH that records its arguments.
TEST(AddressOpener, RealLauncherStartsTheOpenerWithoutAShellAndReapsIt) {
    std::string pattern = (std::filesystem::temp_directory_path() / "hh-opener-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so it needs a writable buffer, and pattern
    // holds the real folder name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    const std::filesystem::path record = dir / "arguments.txt";
    {
        std::ofstream script(dir / "xdg-open");
        // The script prints the argument count and then each argument, with a bar after every
        // item. It writes to a ".part" file and renames it, so once the record exists it is
        // complete and the wait loop below cannot read half of it.
        script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" << record.string() << ".part'\nmv '"
               << record.string() << ".part' '" << record.string() << "'\n";
    }
    chmod((dir / "xdg-open").c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    setenv("PATH", (dir.string() + ":" + savedPath).c_str(), 1);

    {
        engine::LogCapture log;
        AddressOpener opener;
        ASSERT_TRUE(opener.Allow(kPrivacy));
        EXPECT_TRUE(opener.Open(kPrivacy));

        // The child runs on its own; wait (bounded) for its record, then for it to be reaped.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The record appears before the script has exited, so the child can still be running here.
        // ReapFinished gives the number still running, and this loop shares its deadline with the
        // one above.
        int running = opener.ReapFinished();
        while (running > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            running = opener.ReapFinished();
        }
        EXPECT_EQ(running, 0);
        std::ifstream in(record);
        const std::string arguments{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // The leading 1 is the argument count: the address arrived whole and nothing was added to
        // it.
        EXPECT_EQ(arguments, std::string("1|") + kPrivacy + "|");
        EXPECT_TRUE(log.Lines().empty());
    }

    setenv("PATH", savedPath.c_str(), 1);
    std::filesystem::remove_all(dir);
}

TEST(AddressOpener, MissingOpenerProgramIsLoggedNotThrown) {
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath ? oldPath : "";
    // With a folder that does not exist as the only entry, the lookup of the opener program has to
    // fail.
    setenv("PATH", "/nonexistent-hh-path", 1);
    engine::LogCapture log;
    AddressOpener opener;
    ASSERT_TRUE(opener.Allow(kStore));
    EXPECT_FALSE(opener.Open(kStore));
    setenv("PATH", savedPath.c_str(), 1);
    // The failed start shows up as a false result and one error naming the address.
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(kStore));
}

}  // namespace
