/*
 * Resolves asset names to parsed controllers and keeps them in one map that Get and Add both fill.
 * Get turns a name into a path, passes it to LoadFile and stores the outcome, while LoadFile
 * itself touches no cache. No entry is erased or replaced here, so the raw pointers Get returns
 * stay valid.
 */
#include "engine/animation/AnimatorControllerLibrary.h"

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>


namespace engine {

AnimatorControllerLibrary::AnimatorControllerLibrary(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}

AnimatorControllerLibrary::~AnimatorControllerLibrary() = default;

std::string AnimatorControllerLibrary::PathOf(const std::string& name) const {
    return contentRoot_ + "/animation/" + name + ".json";
}

std::unique_ptr<AnimatorController> AnimatorControllerLibrary::LoadFile(const std::string& path, std::string& error) {
    nlohmann::json document;
    std::string problem;
    if (!JsonFile::Read(path, document, problem)) {
        if (problem == "cannot open file") problem = "cannot open the animation asset";
        // rfind from position 0 matches only a prefix; 14 is the length of "malformed JSON", so
        // any detail after it survives.
        if (problem.rfind("malformed JSON", 0) == 0) problem.replace(0, 14, "not valid JSON");
        error = path + ": " + problem;
        return nullptr;
    }
    try {
        return AnimatorController::Parse(document, path, error);
    } catch (const std::exception& e) {
        error = path + ": " + JsonFile::Plain(e.what());
        return nullptr;
    }
}

const AnimatorController* AnimatorControllerLibrary::Get(const std::string& name) {
    if (auto it = assets_.find(name); it != assets_.end()) return it->second.get();
    std::string error;
    std::unique_ptr<AnimatorController> asset;
    // The empty test must come first, because front() needs a character. Any ".." is refused, even
    // inside a name such as "a..b".
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') {
        error = "animation asset name '" + name + "' is not a name under " + contentRoot_ + "/animation";
    } else {
        asset = LoadFile(PathOf(name), error);
    }
    if (!asset) Log::Error(error);
    // Take the pointer before the move empties `asset`. A null is stored too, so later calls
    // neither retry nor log again.
    const AnimatorController* result = asset.get();
    assets_.emplace(name, std::move(asset));
    return result;
}

bool AnimatorControllerLibrary::Add(const std::string& name, const nlohmann::json& document) {
    // A name whose load failed in Get counts as taken too.
    if (assets_.count(name) != 0) {
        Log::Error("animation asset '" + name + "' is already loaded; it cannot be replaced");
        return false;
    }
    std::string error;
    std::unique_ptr<AnimatorController> asset = AnimatorController::Parse(document, "animation asset '" + name + "'", error);
    if (!asset) {
        Log::Error(error);
        return false;
    }
    assets_.emplace(name, std::move(asset));
    return true;
}

}  // namespace engine
