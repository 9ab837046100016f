// Kill -9 at random moments: whatever a process had logged as written at once, and a won
// level, is in the store afterwards, and the store opens cleanly. HH_KILL_RUNS scales the
// number of kills (the note of the hardening work gives the counts run).

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using engine::KeyValueStore;
using engine::StoreOpenResult;
using engine::WriteMode;
using testing_support::TempDir;

namespace {

using Clock = std::chrono::steady_clock;

int Runs(int normal) {
    const char* env = std::getenv("HH_KILL_RUNS");
    return env ? std::max(1, std::atoi(env)) : normal;
}

std::string Payload(int i) { return std::string(static_cast<std::size_t>(i % 3000), static_cast<char>('a' + i % 26)); }

// A child process reading its standard output line by line until it is killed or ends.
class Child {
public:
    Child(const std::string& program, const std::vector<std::string>& args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(fds[1], 1);
            dup2(fds[1], 2);
            close(fds[0]);
            close(fds[1]);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(program.c_str()));
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program.c_str(), argv.data());
            _exit(127);
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    // Forks a function instead of a program; it writes its lines to FD.
    template <class F>
    explicit Child(F body) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            body(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        fd_ = fds[0];
    }
    ~Child() {
        if (pid_ > 0 && !reaped_) Kill();
        if (fd_ >= 0) close(fd_);
    }

    // Reads what is there within WAITMS; complete lines go to Lines().
    void Read(int waitMs) {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, waitMs) <= 0) return;
        char buffer[4096];
        const ssize_t n = read(fd_, buffer, sizeof buffer);
        if (n <= 0) {
            ended_ = true;
            return;
        }
        pending_.append(buffer, static_cast<std::size_t>(n));
        std::size_t nl;
        while ((nl = pending_.find('\n')) != std::string::npos) {
            lines_.push_back(pending_.substr(0, nl));
            pending_.erase(0, nl + 1);
        }
    }
    // SIGKILL, then the lines it wrote before it died.
    void Kill() {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        while (!ended_) Read(1000);
    }
    [[nodiscard]] bool Ended() const { return ended_; }
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines_; }
    [[nodiscard]] bool Saw(const std::string& text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    bool ended_ = false;
    bool reaped_ = false;
    std::string pending_;
    std::vector<std::string> lines_;
};

TEST(KillSafety, EveryAtOnceWriteLoggedAsWrittenSurvivesAKillAtARandomMoment) {
    std::mt19937 random(18);
    const int runs = Runs(40);
    int logged = 0;
    for (int run = 0; run < runs; ++run) {
        TempDir dir("kill-store");
        const std::string path = dir.path() + "/save.db";
        Child child([&](int out) {
            engine::Log::SetConsoleEnabled(false);
            KeyValueStore store;
            if (store.Open(path) != StoreOpenResult::Opened) _exit(3);
            for (int i = 0;; ++i) {
                store.SetInt("held" + std::to_string(i % 5), i);  // rides along with the next commit
                store.SetInt("n" + std::to_string(i), i, WriteMode::AtOnce);
                store.SetString("t" + std::to_string(i % 9), Payload(i), WriteMode::AtOnce);
                const std::string line = std::to_string(i) + "\n";
                if (write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(4);
            }
        });
        // Half the runs die within a random time of the start (opening the store included), half
        // a random time after the first write was logged.
        const auto delay = std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 120)(random));
        auto deadline = Clock::now() + (run % 2 == 0 ? delay : std::chrono::seconds(30));
        while (Clock::now() < deadline && !child.Ended()) {
            const bool before = child.Lines().empty();
            child.Read(1);
            if (run % 2 == 1 && before && !child.Lines().empty()) deadline = Clock::now() + delay;
        }
        child.Kill();

        int last = -1;
        for (const auto& line : child.Lines()) last = std::max(last, std::atoi(line.c_str()));
        logged += last + 1;
        engine::LogCapture log;
        KeyValueStore store;
        ASSERT_EQ(store.Open(path), StoreOpenResult::Opened) << "run " << run;
        for (int i = 0; i <= last; ++i) ASSERT_EQ(store.GetInt("n" + std::to_string(i), -1), i) << "run " << run;
        if (last >= 0) {
            // Each text key holds the last logged write of it, or a later one.
            for (int k = 0; k < 9 && k <= last; ++k) {
                int j = last - ((last - k) % 9 + 9) % 9;
                const std::string text = store.GetString("t" + std::to_string(k));
                EXPECT_TRUE(text == Payload(j) || text == Payload(j + 9)) << "run " << run << " key t" << k;
            }
            EXPECT_GE(store.GetInt("held" + std::to_string(last % 5), -1), last) << "held writes commit with at-once ones";
        }
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning) + log.CountLevel(engine::LogLevel::Error), 0)
            << ::testing::PrintToString(log.Texts());
    }
    EXPECT_GE(logged, runs / 2) << "the children wrote before they were killed";
    std::cout << "kill -9: " << runs << " writers killed, " << logged << " at-once writes logged before the kills, all found\n";
}

// The game itself: level 4 played to its win by the runner and killed at a random moment
// (before, at or after the win). The store always opens cleanly; once the win was logged, the
// unlock and the next level are in it.
TEST(KillSafety, ALevelWonSurvivesAKillBeforeTheNextPause) {
    std::mt19937 random(4);
    const int runs = Runs(12);
    int killedAfterWin = 0;
    for (int run = 0; run < runs; ++run) {
        TempDir dir("kill-level");
        // The level's winning route as the screenshots play it (the crowbar saved from level 1).
        const std::string script = std::string(HH_SOURCE_DIR) + "/scripts/screenshots/level4-win.txt";
        Child sim(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "4", "--set", "LevelLocked=4", "--tools", "0",
                               "--seconds", "120", "--data-dir", dir.path(), "--input", script});
        // Half the runs die within a random time of the start, half a moment after the win.
        const bool afterWin = run % 2 == 1;
        const auto start = Clock::now();
        const auto limit = start + std::chrono::seconds(60);
        auto deadline = afterWin ? limit : start + std::chrono::milliseconds(std::uniform_int_distribution<int>(50, 1500)(random));
        bool armed = false;
        while (Clock::now() < deadline && !sim.Ended()) {
            sim.Read(1);
            if (afterWin && !armed && sim.Saw("LevelComplete: level 4 won")) {
                armed = true;
                deadline = Clock::now() + std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 100)(random));
            }
        }
        sim.Kill();
        ASSERT_FALSE(afterWin && !armed) << "the win never came:\n" << ::testing::PrintToString(sim.Lines());

        engine::LogCapture log;
        KeyValueStore store;
        ASSERT_EQ(store.Open(dir.path() + "/save.db"), StoreOpenResult::Opened) << "run " << run;
        if (sim.Saw("LevelComplete: level 4 won")) {
            ++killedAfterWin;
            EXPECT_EQ(store.GetInt("LevelLocked", -1), 5) << "run " << run;
            EXPECT_EQ(store.GetInt("Level1", -1), 5) << "run " << run;
        } else if (sim.Saw("LevelSpawner: level 4")) {
            EXPECT_EQ(store.GetInt("LevelLocked", -1), 4) << "the preset, saved before the level started, is there";
        }
    }
    EXPECT_GE(killedAfterWin, runs / 2);
    std::cout << "kill -9: " << runs << " runs of level 4 killed, " << killedAfterWin << " after the win\n";
}

}  // namespace
