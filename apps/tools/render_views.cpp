// hushhouse-views: pictures of the real game from chosen places, for the documentation and for
// looking at rooms, light and models. It loads a scene (a level as the menu starts it), lets it
// run, then for each view puts the main camera where the view says and writes a PNG.
//
//   {"scene": "GamePlay", "level": 7, "warmup": 120, "hideHud": true,
//    "views": [{"name": "kitchen", "from": [x, y, z], "at": [x, y, z]},
//              {"name": "enemy-walking", "frames": 300, "follow": "Neighbor", "offset": [0.6, 1.5, 2.6]}]}
//
// A view first shows the objects of its "show" list (object paths), runs `frames` more frames of
// the game (default 2), then looks from `from` at
// `at`; or with `follow`, from `offset` in the named object's axes (ahead of it: +z) at the
// object, `height` metres above its pivot (default 1).
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/AudioBackendFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/platform/Window.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderAdapter.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Game time per step, independent of real time: 120 frames are 2 s in the game however long they
// take to compute.
constexpr float kFrame = 1.0f / 60.0f;

// Reads x, y and z from a JSON array. at() throws when there are fewer than three entries; further
// ones are ignored.
glm::vec3 Vec(const nlohmann::json& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}; }

// Gives the engine and its UI the size of the picture. The UI module is optional, so its absence
// is no error.
void Sync(engine::Engine& engine, glm::ivec2 size) {
    engine.screen().width = size.x;
    engine.screen().height = size.y;
    if (auto* ui = engine.GetModule<engine::UiSystem>()) ui->SetScreenSize(size.x, size.y);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes pictures of the game from the places a views file names"};
    std::string viewsPath;
    std::string outDir = ".";
    std::string contentRoot;
    std::string only;
    int width = 1280, height = 720;
    app.add_option("views", viewsPath, "the views file (JSON)")->required();
    app.add_option("--out", outDir, "folder for the pictures (default: here)");
    app.add_option("--content", contentRoot, "content folder (default: $HH_CONTENT_DIR or the source tree's)");
    app.add_option("--only", only, "only the view of this name");
    app.add_option("--width", width, "picture width (default 1280)");
    app.add_option("--height", height, "picture height (default 720)");
    CLI11_PARSE(app, argc, argv);

    // Parsed before a window opens, so a bad views file fails early. A file that cannot be opened
    // ends in the same handler, since parsing an empty stream throws.
    nlohmann::json doc;
    try {
        std::ifstream in(viewsPath);
        doc = nlohmann::json::parse(in);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hushhouse-views: %s: %s\n", viewsPath.c_str(), e.what());
        return 2;
    }

    engine::Window window;
    engine::WindowOptions windowOptions;
    windowOptions.width = width;
    windowOptions.height = height;
    // Nobody watches this window, so swapping need not wait for the display.
    windowOptions.vsync = false;
    if (window.Open(windowOptions) != engine::WindowResult::Ok) return 2;
    engine::Renderer renderer;
    engine::RendererOptions rendererOptions;
    // The window must be open first: it tells the renderer which kind of GL context it got.
    rendererOptions.gles = window.IsGles();
    if (!renderer.Initialize(rendererOptions)) return 2;

    // A problem with one view is counted and the others still get their pictures; the exit code
    // reports it at the end.
    int failures = 0;
    {
        // A data folder of its own keeps these runs away from the player's saved data.
        const std::filesystem::path data = std::filesystem::temp_directory_path() / "hushhouse-views-data";
        engine::RuntimeOptions options;
        options.contentRoot = contentRoot;
        options.dataDirOption = data.string();
        // A fixed default seed lets repeated runs start from the same random state.
        options.seed = doc.value("seed", 7);
        options.audioBackend = engine::CreateAudioBackend();
        options.registerGameTypes = game::RegisterGameTypes;
        engine::Runtime runtime(std::move(options));
        game::PreferenceManager::Bind(&runtime.store());
        // Set before the scene loads, as the menu would. The episode goes first and is ignored
        // when the file names no level.
        if (doc.contains("level")) {
            game::Constant::CurrEP = doc.value("episode", 1);
            game::Constant::CurrLevel = doc["level"].get<int>();
            game::PreferenceManager::setCurrentLevel(doc["level"].get<int>());
        }
        engine::Engine& engine = runtime.engine();
        // Added only if the runtime has not done so already.
        if (engine.GetModule<engine::SharedMaterials>() == nullptr) {
            engine.AddModule(std::make_unique<engine::SharedMaterials>());
        }
        // The engine owns the adapter; this reference is valid as long as the runtime lives.
        auto& adapter = engine.AddModule(std::make_unique<engine::SceneRenderAdapter>(renderer, runtime.contentRoot()));
        adapter.LoadModels(engine::ModelLibrary::FindCache(runtime.contentRoot()));
        // Done before loading, so the scene starts with the right screen size. The drawable size
        // can differ from the requested one on high-density displays.
        Sync(engine, window.DrawableSize());
        if (!runtime.LoadScene(doc.value("scene", std::string("GamePlay")))) return 1;

        // Advances the game without drawing; pictures are rendered separately, once per view.
        auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
        };
        run(doc.value("warmup", 120));
        std::filesystem::create_directories(outDir);
        // The views share one running game, so frames, shown objects and a changed field of view
        // carry over to later ones. With --only, skipped views run no frames, and the chosen one
        // may catch the game at an earlier moment than in a full run.
        for (const nlohmann::json& view : doc.at("views")) {
            const std::string name = view.at("name").get<std::string>();
            if (!only.empty() && name != only) continue;
            // Objects the view shows first (a set piece a level would reveal), by object path.
            for (const nlohmann::json& shown : view.value("show", nlohmann::json::array())) {
                engine::GameObject* object = engine.scene().FindByPath(shown.get<std::string>());
                if (object == nullptr) {
                    std::fprintf(stderr, "hushhouse-views: %s: no object at '%s'\n", name.c_str(),
                                 shown.get<std::string>().c_str());
                    // The continue below leaves just this object out; the view itself is still
                    // drawn.
                    ++failures;
                    continue;
                }
                object->SetActive(true);
            }
            // Runs after the objects are shown, so they get some frames to start up before the
            // picture.
            run(view.value("frames", 2));
            // Looked up again for each view, because the frames just run may have changed the
            // scene.
            engine::GameObject* cameraObject = engine.scene().FindWithTag("MainCamera");
            if (cameraObject == nullptr) {
                std::fprintf(stderr, "hushhouse-views: %s: the scene has no main camera\n", name.c_str());
                ++failures;
                continue;
            }
            glm::vec3 at(0.0f);
            glm::vec3 from(0.0f);
            if (view.contains("follow")) {
                engine::GameObject* target = engine.scene().Find(view["follow"].get<std::string>());
                if (target == nullptr) {
                    std::fprintf(stderr, "hushhouse-views: %s: no object '%s'\n", name.c_str(),
                                 view["follow"].get<std::string>().c_str());
                    ++failures;
                    continue;
                }
                const engine::Transform& t = target->transform();
                at = t.position() + glm::vec3(0.0f, view.value("height", 1.0f), 0.0f);
                const glm::vec3 offset = Vec(view.at("offset"));
                // Sideways and ahead follow the target's axes, but height is along the world's up.
                // For an upright target at height 0, offset [0.6, 1.5, 2.6] puts the camera 0.6 m
                // to its right, 1.5 m high and 2.6 m in front, looking by default at a point 1 m
                // up.
                from = t.position() + t.right() * offset.x + glm::vec3(0.0f, offset.y, 0.0f) + t.forward() * offset.z;
            } else {
                at = Vec(view.at("at"));
                from = Vec(view.at("from"));
            }
            // Moved after the last frame, so no game script can move the camera again before the
            // picture. The position comes first because LookAt turns the camera from where it
            // stands.
            cameraObject->transform().SetPosition(from);
            cameraObject->transform().LookAt(at);
            if (view.contains("fov")) {
                if (auto* camera = cameraObject->GetComponent<engine::Camera>()) camera->fieldOfView = view["fov"].get<float>();
            }
            // Must follow the camera changes, since it builds the render frame from the scene as
            // it is now.
            adapter.Build();
            // A copy, so the HUD can be emptied for this picture without changing the adapter's
            // own frame.
            engine::RenderFrame frame = adapter.frame();
            if (doc.value("hideHud", false)) frame.ui = engine::UiDrawList{};  // the scene alone
            renderer.Render(frame, window.DrawableSize());
            const std::string path = (std::filesystem::path(outDir) / (name + ".png")).string();
            // Read before SwapBuffers, because the content of the back buffer is undefined after a
            // swap.
            if (!renderer.WriteScreenshot(path, window.DrawableSize())) {
                ++failures;
            } else {
                std::printf("views: %s (from %.1f %.1f %.1f)\n", path.c_str(), from.x, from.y, from.z);
            }
            window.SwapBuffers();
        }
        // The game quits while the store is still bound; the facade then lets go of it before the
        // runtime is destroyed.
        engine.Quit();
        game::PreferenceManager::Bind(nullptr);
    }
    // The runtime and its adapter ended with the block above, so nothing uses the renderer when it
    // shuts down. The window goes last because it holds the GL context.
    renderer.Shutdown();
    window.Close();
    return failures == 0 ? 0 : 1;
}
