/*
 * Loads the real gameplay scene for chosen levels and checks the hint records of the spawned level
 * copy: their number, order, text and guide markers. The fixture starts a full runtime on a
 * temporary data directory, sets the level as a menu choice would, and runs a few frames so that
 * the spawner has built the level and passed its records on. The test then walks all records for
 * the general rules and compares one of them exactly with the expected case.
 */
#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/LevelData.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/FinalPositionArrow.h"
#include "game/ui/hud/HintData.h"
#include "game/ui/hud/HintManager.h"
#include "tests/support/ProcessRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <memory>
#include <optional>
#include <string>

namespace {

using engine::GameObject;
using game::HintData;

// Climbs the parent chain starting at the object itself, so an object counts as inside itself. A
// null object gives false.
bool Inside(const GameObject* object, const GameObject* root) {
    for (; object; object = object->parent())
        if (object == root) return true;
    return false;
}

// Expected data for one level. The index counts from 0, and it is not used when count is 0.
struct RecordCase {
    int level;
    std::size_t count;  // hint records of the level
    std::size_t index;  // the record checked
    const char* text;
    std::optional<glm::vec3> marker;  // where its guide leads; none for a hint without guide
};

// GoogleTest finds this by argument lookup and prints the case as "level 6 record 3" in place of
// raw bytes.
void PrintTo(const RecordCase& c, std::ostream* out) { *out << "level " << c.level << " record " << c.index; }

// The real gameplay scene from the content folder, started on a level as the menu's level button
// does, run for its first frames (the level copied from its template and handed to the hints).
class LevelHintRecords : public testing::TestWithParam<RecordCase> {
protected:
    void SetUp() override {
        // Static state outlives a runtime, so it is cleared before a new one is created and the
        // level choice is written.
        engine::GameStatics::ResetAll();
        engine::RuntimeOptions options;
        options.dataDirOption = data_.path();
        options.registerGameTypes = game::RegisterGameTypes;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        // The store belongs to the runtime, so it can be bound only once the runtime exists, and
        // it must be bound before the current level is saved below.
        game::PreferenceManager::Bind(&runtime_->store());
        const int level = GetParam().level;
        game::Constant::CurrEP = 1;
        game::Constant::CurrLevel = level;
        game::PreferenceManager::setCurrentLevel(level);
        ASSERT_TRUE(runtime_->LoadScene("GamePlay"));
        for (int i = 0; i < 3; ++i) runtime_->engine().Frame(1.0f / 60.0f);
    }
    void TearDown() override {
        // Unbinding comes before the runtime and its store are destroyed. The log is read last so
        // that errors logged during shutdown also fail the test.
        game::PreferenceManager::Bind(nullptr);
        runtime_.reset();
        for (const auto& line : log_.Lines())
            EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }

    engine::Scene& World() { return runtime_->engine().scene(); }

    // Members are destroyed in reverse order: the runtime before the temporary directory it uses,
    // and the log capture after both.
    engine::LogCapture log_;
    testing_support::TempDir data_{"hint-records"};
    std::unique_ptr<engine::Runtime> runtime_;
};

TEST_P(LevelHintRecords, TheSpawnedLevelCarriesItsHintRecordsInOrderWithHiddenMarkers) {
    const RecordCase& c = GetParam();
    auto* spawner = World().FindObjectOfType<game::LevelSpawner>();
    ASSERT_NE(spawner, nullptr);
    const GameObject* level = spawner->currentLevelObject.Get();
    game::LevelData* data = spawner->CurrentLevelData();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->HintsDetails.size(), c.count);

    // The hint manager was handed the same records, all of them in the spawned copy.
    auto* hints = World().FindObjectOfType<game::HintManager>();
    ASSERT_NE(hints, nullptr);
    ASSERT_EQ(hints->hints_data.size(), c.count);
    for (std::size_t i = 0; i < c.count; ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        const HintData* record = data->HintsDetails[i].Get();
        ASSERT_NE(record, nullptr);
        // Comparing pointers shows that the manager holds the very records of the spawned level,
        // in the same order, and not merely records with equal text.
        EXPECT_EQ(hints->hints_data[i].Get(), record);
        EXPECT_TRUE(Inside(record->gameObject(), level));
        EXPECT_FALSE(record->Hint.empty());
        const GameObject* marker = record->RedirectPosition.Get();
        // A marker must exist exactly when the record asks for redirection, so a marker without
        // the flag fails as well as a flag without its marker.
        EXPECT_EQ(marker != nullptr, record->IsRedirectionRequired);
        if (!marker) continue;
        // Shown only while its hint is followed; its trigger swaps in the arrow above it.
        EXPECT_TRUE(Inside(marker, level));
        EXPECT_FALSE(marker->activeSelf());
        const auto* collider = marker->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->isTrigger);
        const auto* finalArrow = marker->GetComponent<game::FinalPositionArrow>();
        ASSERT_NE(finalArrow, nullptr);
        const GameObject* arrow = finalArrow->FinalArrow.Get();
        ASSERT_NE(arrow, nullptr);
        EXPECT_TRUE(Inside(arrow, marker));
        EXPECT_FALSE(arrow->activeSelf());
        // The final arrow has to sit more than one unit above its marker in world space.
        EXPECT_GT(arrow->transform().position().y, marker->transform().position().y + 1.0f);
    }
    // Level 1 has no records, so there is nothing to index below.
    if (c.count == 0) return;

    const HintData* record = data->HintsDetails[c.index].Get();
    EXPECT_EQ(record->Hint, c.text);
    // Stops here on a mismatch, so that the position is compared only when both sides have a
    // guide.
    ASSERT_EQ(record->IsRedirectionRequired, c.marker.has_value());
    if (!c.marker) return;
    const glm::vec3 at = record->RedirectPosition.Get()->transform().position();
    EXPECT_LT(glm::distance(at, *c.marker), 1e-3f) << at.x << ", " << at.y << ", " << at.z;
}

// Most cases check the last record of their level, such as index 2 of 3, which would shift if a
// record were lost or moved. The level 3 case covers a hint without a guide.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelHintRecords,
    testing::Values(RecordCase{1, 0, 0, "", std::nullopt},
                    RecordCase{2, 2, 1, "密码写在花园小屋里的纸条上（两位数字）。看完后回来，在大门旁的密码机上输入。",
                               glm::vec3(-11.0f, 0.0f, -27.0f)},
                    RecordCase{3, 3, 2, "点击交互按钮，拿走万能钥匙。", std::nullopt},
                    RecordCase{6, 5, 3, "有一个食物盒在储藏间的架子上。", glm::vec3(-3.3f, 0.0f, 9.8f)},
                    RecordCase{9, 4, 3, "掀开照片墙上的布，拿走最上面那张新照片。", glm::vec3(-2.4f, -3.0f, 0.0f)},
                    RecordCase{16, 4, 3, "躲进走廊东头的柜子。孩子进游戏室后，去游戏室门口锁门。",
                               glm::vec3(9.8f, 0.0f, 12.0f)}));

}  // namespace
