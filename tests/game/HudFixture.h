/*
 * Gives HUD tests a playable level scene built from the real HUD prefab and a few objects made in
 * code. SetUp adds the engine modules, binds a fresh store and registers Build as the scene
 * builder. LoadLevel then sets the level and loads a scene, which calls Build and runs the first
 * frame. After that a test acts through Tap and PressKey and looks at the result through the
 * accessors, so LoadLevel has to come before any of them. The store is opened once in SetUp, so
 * saved data carries over when a test loads several levels.
 */
#pragma once

#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/GameManagerScript.h"
#include "game/core/PreferenceManager.h"
#include "game/core/SoundManager.h"
#include "game/interaction/DoorManual.h"
#include "game/player/CameraFollowExample.h"
#include "game/player/Controller3DExample.h"
#include "game/player/PlayerController.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/HintManager.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/PublisherServices.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace hud_testing {

// An empty HH_CONTENT_DIR counts as unset. The fallback is relative, so the tests then have to run
// from the directory that holds content.
inline std::string ContentRoot() {
    const char* env = std::getenv("HH_CONTENT_DIR");
    return env && *env ? env : "content";
}

// The HUD from content/prefabs/hud.json in a scene of its own, next to a player (movement, look
// and a head-bob animator on its camera, a camera rig tagged "PlayerCam" with a trigger box), an
// enemy, a hint manager, a game manager and a sound manager built in code. LoadLevel builds the
// scene afresh, as the level-end buttons do. Saved data lives in a fresh store per test.
class HudFixture : public testing_support::EngineFixture {
public:
    // Build writes these three speeds into the player's components, so a test can compare later
    // values with known figures.
    static constexpr float kMovementSpeed = 3.0f;
    static constexpr float kHorizontalLook = 500.0f;
    static constexpr float kVerticalLook = 150.0f;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::InputSystem>());
        Eng().AddModule(std::make_unique<engine::UiSystem>());
        services_ = &Eng().AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [this](const std::vector<std::string>& arguments) {
                // Records the last argument, which is the address, and reports success; no page is
                // opened. The list must not be empty, since back() on an empty vector is
                // undefined.
                opened_.push_back(arguments.back());
                return true;
            }));
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
        Eng().AddModule(std::make_unique<engine::AnimatorSystem>(ContentRoot()));
        // The null backend lets audio code run on machines without a sound device.
        auto& audio = Eng().AddModule(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));
        audio.library().SetContentRoot(ContentRoot());

        std::string pattern = (std::filesystem::temp_directory_path() / "hh-hud-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir_ = pattern;
        store_ = std::make_unique<engine::KeyValueStore>();
        ASSERT_EQ(store_->Open(storeDir_ / "save.db"), engine::StoreOpenResult::Opened);
        game::PreferenceManager::Bind(store_.get());

        // The scene name is ignored: whatever scene is loaded, also by the game's own buttons,
        // Build makes the same one.
        Eng().SetSceneBuilder([this](const std::string&, engine::Scene& scene) { return Build(scene); });
    }

    void TearDown() override {
        EngineFixture::TearDown();
        // Unbound before the store is destroyed, so that PreferenceManager is never left with a
        // dangling pointer; the files are removed after that.
        game::PreferenceManager::Bind(nullptr);
        store_.reset();
        std::filesystem::remove_all(storeDir_);
    }

    // Builds the level scene for LEVEL and runs its first frame (the HUD's start). The level opens
    // on its objective popup; unless told otherwise this closes it with the popup's OK button, as a
    // player would, and runs the frames of the joystick reset that follows the first close.
    void LoadLevel(int level, bool closeObjective = true) {
        // Set before loading, so that the HUD's first frame sees the new level.
        // LevelSpawner::currentLevel is a separate value that stays untouched here; a test that
        // depends on it sets it before this call.
        game::Constant::CurrLevel = level;
        // A failed ASSERT leaves this function only; the calling test goes on.
        ASSERT_TRUE(Eng().LoadSceneNow("HudTest"));
        Step();
        if (closeObjective) CloseObjective();
    }

    void CloseObjective() {
        engine::GameObject* ok = World().FindByPath("/HUD/LevelObjectiveScreen/ObjectiveBox/OkButton");
        ASSERT_NE(ok, nullptr);
        Tap(ok);
        // Four frames for the joystick reset, on top of the two that Tap has already run.
        for (int i = 0; i < 4; ++i) Step();
    }

    // These accessors search the current scene on each call and dereference the result unchecked.
    // A loaded level is required, and a reference should not be kept across LoadLevel, which
    // builds new objects.
    game::HUD& Hud() { return *World().FindObjectOfType<game::HUD>(); }
    engine::GameObject& Player() { return *World().FindWithTag(game::Constant::TAG::PLAYER); }
    engine::GameObject& Rig() { return *World().FindWithTag(game::Constant::TAG::PLAYER_CAM); }
    engine::Collider& RigCollider() { return *Rig().GetComponent<engine::Collider>(); }
    game::Controller3DExample& Movement() { return *Player().GetComponent<game::Controller3DExample>(); }
    game::CameraFollowExample& Look() { return *World().FindObjectOfType<game::CameraFollowExample>(); }
    // The animator is found through the look component because both sit on the camera object.
    engine::Animator& HeadBob() { return *Look().gameObject()->GetComponent<engine::Animator>(); }
    game::HintManager& Hints() { return *World().FindObjectOfType<game::HintManager>(); }
    game::GameManagerScript& Manager() { return *World().FindObjectOfType<game::GameManagerScript>(); }
    engine::AudioSource& EffectSource() { return *World().FindObjectOfType<game::SoundManager>()->efxSource.Get(); }

    static bool Shown(const engine::Handle<engine::GameObject>& object) {
        // Looks at the object's own flag only, so an active object under a hidden parent still
        // counts as shown. An empty handle counts as hidden.
        const engine::GameObject* o = object.Get();
        return o && o->activeSelf();
    }

    // Presses and releases the centre of a HUD element through the input system.
    void Tap(const engine::Handle<engine::GameObject>& object) {
        engine::ScriptedInput script(Eng());
        script.Tap(*object.Get());
        // Two rounds, so that press and release land in different frames. The script feeds its
        // input before the engine runs the frame that reads it.
        for (int i = 0; i < 2; ++i) {
            script.Step(kFrame);
            Step();
        }
    }

    void PressKey(const std::string& name) {
        // Works like Tap, with the key going down and up over two frames.
        engine::ScriptedInput script(Eng());
        script.Key(name);
        for (int i = 0; i < 2; ++i) {
            script.Step(kFrame);
            Step();
        }
    }

    // A door with one leaf (a pivot child with a solid box), its zone on the door object tagged
    // "Door". Opening turns the leaf to yaw 90.
    game::DoorManual& MakeDoor(const std::string& name) {
        // Door and pivot are built detached and join the scene together at the end, when the pivot
        // and the opening angle are already set. Passing the door alone is enough, as the pivot is
        // its child.
        engine::GameObject* door = World().CreateDetached(name);
        door->SetTag(game::Constant::TAG::DOOR);
        door->AddComponent<engine::BoxCollider>()->isTrigger = true;
        engine::GameObject* pivot = World().CreateDetached(name + "Pivot", door);
        pivot->AddComponent<engine::BoxCollider>();
        auto* manual = door->AddComponent<game::DoorManual>();
        manual->doorPivot = pivot;
        manual->doorOpeningValue = {0.0f, 90.0f, 0.0f};
        World().AttachLoaded({door});
        return *manual;
    }

    int LogCount(const std::string& text) const {
        int n = 0;
        // Compares whole lines, so a longer line that merely contains the text is not counted.
        // This lets a test show that something was logged exactly once.
        for (const auto& line : log_.Lines())
            if (line.text == text) ++n;
        return n;
    }

    engine::PublisherServices* services_ = nullptr;
    std::vector<std::string> opened_;  // addresses handed to the page opener

private:
    bool Build(engine::Scene& scene) {
        engine::SceneLoader loader(ContentRoot());
        // A scene description with a single object, the HUD prefab, so the tests run against the
        // shipped layout.
        const auto document = nlohmann::json::parse(R"({"objects": [{"template": "prefabs/hud.json"}]})");
        const engine::SceneLoadResult result = loader.LoadJson("HudTest", document, scene);
        // ASSERT cannot be used in a function that returns a value, so the failure is recorded
        // here and false is returned separately, which makes the load fail in LoadLevel.
        EXPECT_TRUE(result.ok) << result.FirstError();
        if (!result.ok) return false;

        engine::GameObject* body = scene.CreateDetached("Player");
        body->SetTag(game::Constant::TAG::PLAYER);
        engine::GameObject* origin = scene.CreateDetached("Origin", body);
        engine::GameObject* rig = scene.CreateDetached("Rig", body);
        rig->SetTag(game::Constant::TAG::PLAYER_CAM);
        rig->AddComponent<engine::BoxCollider>()->isTrigger = true;
        engine::GameObject* camera = scene.CreateDetached("Camera", rig);
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        auto* look = camera->AddComponent<game::CameraFollowExample>();
        look->horizontalRotationSpeed = kHorizontalLook;
        look->verticalRotationSpeed = kVerticalLook;
        camera->AddComponent<engine::Animator>();
        auto* movement = body->AddComponent<game::Controller3DExample>();
        movement->movementSpeed = kMovementSpeed;
        movement->mainCamera = camera;
        auto* controller = body->AddComponent<game::PlayerController>();
        controller->myController3D = movement;
        controller->myCameraFollowExample = look;
        controller->origin = origin;

        engine::GameObject* enemy = scene.CreateDetached("Enemy");
        enemy->SetTag(game::Constant::TAG::ENEMY);
        engine::GameObject* hint = scene.CreateDetached("Hint");
        hint->SetTag(game::Constant::TAG::HINT);
        auto* hints = hint->AddComponent<game::HintManager>();
        engine::GameObject* manager = scene.CreateDetached("Manager");
        manager->SetTag(game::Constant::TAG::MANAGER);
        manager->AddComponent<game::GameManagerScript>();
        // Only the top objects are listed; origin, rig and camera come along as children of the
        // player.
        std::vector<engine::GameObject*> roots{body, enemy, hint, manager};

        // The sound manager survives scene loads: only the first build makes it.
        if (!scene.FindObjectOfType<game::SoundManager>()) {
            engine::GameObject* sounds = scene.CreateDetached("Sounds");
            auto* source = sounds->AddComponent<engine::AudioSource>();
            // Without this the source could start by itself and blur which effect the game asked
            // for.
            source->SetPlayOnAwake(false);
            auto* manager = sounds->AddComponent<game::SoundManager>();
            manager->efxSource = source;
            // Each effect gets a name of its own, so a test can tell which one was chosen.
            // OPEN_DOOR and DOOR_OPEN are two different fields with different clips.
            manager->OPEN_DOOR = "door_open";
            manager->CLOSE_DOOR = "door_close";
            manager->DOORLOCK = "door_locked";
            manager->UNLOCKINGWITHKEY = "unlock";
            manager->DOOR_OPEN = "gate";
            roots.push_back(sounds);
        }
        scene.AttachLoaded(roots);

        // The prefab cannot refer to objects made in code, so these links are set here, before the
        // first frame starts the HUD.
        game::HUD* hud = scene.FindObjectOfType<game::HUD>();
        hud->player = body;
        hud->scaryChild = enemy;
        hud->hintmanager = hints;
        return true;
    }

    std::filesystem::path storeDir_;

protected:
    // Protected so that derived tests can reach the store itself. It lives from SetUp to TearDown,
    // across scene loads.
    std::unique_ptr<engine::KeyValueStore> store_;
};

}  // namespace hud_testing
