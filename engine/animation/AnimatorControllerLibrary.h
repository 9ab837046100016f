#pragma once

#include "engine/animation/AnimatorController.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

namespace engine {

// Animation assets by name: <contentRoot>/animation/<name>.json, each read once and kept for
// the library's lifetime (the pointers it hands out stay valid). A missing or malformed file
// logs one error line naming the file and the field, and reads as null from then on.
class AnimatorControllerLibrary {
public:
    explicit AnimatorControllerLibrary(std::string contentRoot);
    ~AnimatorControllerLibrary();
    AnimatorControllerLibrary(const AnimatorControllerLibrary&) = delete;
    AnimatorControllerLibrary& operator=(const AnimatorControllerLibrary&) = delete;

    [[nodiscard]] const std::string& contentRoot() const { return contentRoot_; }
    [[nodiscard]] std::string PathOf(const std::string& name) const;

    // The asset, loaded on first use; null after an error.
    [[nodiscard]] const AnimatorController* Get(const std::string& name);
    // Adds an asset made in code under a name not used yet; false (with an error line) when the
    // name is taken or the document is malformed.
    bool Add(const std::string& name, const nlohmann::json& document);

    // Reads and checks one file without keeping it (content checks); null with `error` set.
    [[nodiscard]] static std::unique_ptr<AnimatorController> LoadFile(const std::string& path, std::string& error);

private:
    std::string contentRoot_;
    std::map<std::string, std::unique_ptr<AnimatorController>, std::less<>> assets_;  // null: failed to load
};

}  // namespace engine
