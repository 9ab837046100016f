#include "engine/scene/TemplateReadAhead.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

namespace engine {
namespace {

class TemplateReadAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("hh-readahead-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "prefabs");
        for (const char* name : {"a", "b", "c", "d", "e", "f"}) Write(std::string("prefabs/") + name + ".json", name);
        std::ofstream(root_ / "prefabs/bad.json") << "{\"object\": ";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }
    void Write(const std::string& rel, const std::string& name) {
        std::ofstream(root_ / rel) << nlohmann::json{{"object", {{"name", name}}}}.dump();
    }
    static std::string NameOf(const nlohmann::json& doc) { return doc["object"]["name"].get<std::string>(); }

    std::filesystem::path root_;
};

// Whatever the workers have got to when a file is asked for, a listed file is handed out at most
// once and parsed right; files out of turn, repeated, unlisted or unreadable are the caller's.
TEST_F(TemplateReadAheadTest, HandsOutEachListedFileAtMostOnceAndLeavesTheRestToTheCaller) {
    const std::vector<std::string> order = {"a", "b", "c", "d", "e", "f"};
    for (int round = 0; round < 20; ++round) {
        TemplateReadAhead ahead(root_.string(),
                                {"prefabs/a.json", "prefabs/b.json", "prefabs/a.json", "prefabs/bad.json",
                                 "prefabs/c.json", "prefabs/d.json", "prefabs/e.json", "prefabs/f.json",
                                 "prefabs/missing.json"},
                                3);
        nlohmann::json doc;
        // Asked for in order, but f (and on odd rounds e) ahead of its turn.
        std::vector<std::string> asks = {"a", "b", "bad", "f", "c", "d", "e", "missing", "unlisted"};
        if (round % 2 == 1) std::swap(asks[4], asks[6]);
        for (const std::string& name : asks) {
            const std::string file = "prefabs/" + name + ".json";
            if (ahead.Take(file, doc)) {
                EXPECT_EQ(NameOf(doc), name);
                EXPECT_NE(name, "bad");
                EXPECT_NE(name, "missing");
                EXPECT_NE(name, "unlisted");
            }
            EXPECT_FALSE(ahead.Take(file, doc)) << name << " handed out twice";
        }
    }
}

// Destroyed with files still waiting (a build that stopped early): the workers stop.
TEST_F(TemplateReadAheadTest, StopsWithFilesStillWaiting) {
    for (int i = 0; i < 20; ++i) {
        TemplateReadAhead ahead(root_.string(), {"prefabs/a.json", "prefabs/b.json", "prefabs/c.json", "prefabs/d.json",
                                                 "prefabs/e.json", "prefabs/f.json"}, 2);
        nlohmann::json doc;
        if (i % 2 == 0 && ahead.Take("prefabs/a.json", doc)) EXPECT_EQ(NameOf(doc), "a");
    }
}

}  // namespace
}  // namespace engine
