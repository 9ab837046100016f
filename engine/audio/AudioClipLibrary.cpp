/*
 * Resolves clip names to shared audio clips, keeping one map for clips registered from memory and
 * another for results read from disk. Get tries the registered map, then the loaded map, and only
 * then LoadFile, whose outcome it stores even when it is null. Changing the content root empties
 * the loaded map alone, so names that failed before are tried again under the new folder.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

// Names stay inside the sounds folder: relative, no "." or ".." parts.
bool IsSafeName(const std::string& name) {
    const std::filesystem::path path(name);
    // On Windows a name such as "C:click" is not absolute, yet its drive would displace the sounds
    // folder when joined, hence the second test.
    if (path.is_absolute() || path.has_root_name()) return false;
    for (const auto& part : path) {
        if (part == "." || part == "..") return false;
    }
    return true;
}

}  // namespace

AudioClipLibrary::AudioClipLibrary(std::string contentRoot)
    : contentRoot_(contentRoot.empty() ? DefaultContentRoot() : std::move(contentRoot)) {}

std::string AudioClipLibrary::DefaultContentRoot() { return engine::DefaultContentRoot(); }

void AudioClipLibrary::SetContentRoot(std::string contentRoot) {
    contentRoot_ = contentRoot.empty() ? DefaultContentRoot() : std::move(contentRoot);
    loaded_.clear();
}

std::string AudioClipLibrary::SoundsFolder() const {
    return (std::filesystem::path(contentRoot_) / "sounds").string();
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Get(std::string_view name, std::string_view requester) {
    if (name.empty()) return nullptr;
    const std::string key(name);
    if (auto it = registered_.find(key); it != registered_.end()) return it->second;
    if (auto it = loaded_.find(key); it != loaded_.end()) return it->second;
    std::string subject = "'" + key + "'";
    if (!requester.empty()) subject += " (for " + std::string(requester) + ")";
    std::shared_ptr<const AudioClip> clip = LoadFile(key, subject);
    // A null result is stored too, so a source asking for a missing clip again costs a map lookup
    // and no second log line.
    loaded_.emplace(key, clip);
    return clip;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::LoadFile(const std::string& name, const std::string& subject) {
    if (!IsSafeName(name)) {
        Log::Error("sound library: clip name " + subject + " must be a path inside " + SoundsFolder());
        return nullptr;
    }
    const std::filesystem::path base = std::filesystem::path(SoundsFolder()) / name;
    for (const char* extension : {".wav", ".ogg"}) {
        std::filesystem::path file = base;
        // Appending keeps dots in the name: "step.01" becomes "step.01.wav", where replacing the
        // extension would give "step.wav".
        file += extension;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        AudioClipResult result = AudioClip::Load(file.string());
        if (!result) {
            Log::Error("sound library: clip " + subject + " cannot be loaded: " + result.error);
            // A .wav that exists but fails to load ends the search; the .ogg beside it is not
            // tried.
            return nullptr;
        }
        return result.clip;
    }
    Log::Error("sound library: no clip " + subject + " (looked for " + base.string() + ".wav and .ogg)");
    return nullptr;
}

void AudioClipLibrary::Register(std::shared_ptr<const AudioClip> clip) {
    if (!clip) return;
    const std::string name = clip->Name();
    registered_[name] = std::move(clip);
}

bool AudioClipLibrary::Contains(std::string_view name) const {
    const std::string key(name);
    if (registered_.count(key) > 0) return true;
    auto it = loaded_.find(key);
    return it != loaded_.end() && it->second != nullptr;
}

}  // namespace engine
