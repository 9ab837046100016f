#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class AudioClip;

// Sound clips by name. A name is a file stem under <content root>/sounds/ ("click" is
// sounds/click.wav or sounds/click.ogg; "ui/click" looks in sounds/ui/), or the name of a clip
// registered from memory, which wins over a file of the same name. Files load on first use and
// stay cached; a missing or unreadable clip logs one error line naming the name and the files
// looked at, and is not looked for again until the content root changes.
class AudioClipLibrary {
public:
    // An empty root means DefaultContentRoot().
    explicit AudioClipLibrary(std::string contentRoot = {});

    // $HH_CONTENT_DIR, else the source tree's content folder.
    [[nodiscard]] static std::string DefaultContentRoot();

    [[nodiscard]] const std::string& contentRoot() const { return contentRoot_; }
    // Drops the clips loaded from files (and the remembered failures); registered clips stay.
    void SetContentRoot(std::string contentRoot);
    [[nodiscard]] std::string SoundsFolder() const;

    // The clip, or null (an empty name gives null without a log line). `requester` (an object
    // path or component) is named in the error line when the clip cannot be had.
    [[nodiscard]] std::shared_ptr<const AudioClip> Get(std::string_view name, std::string_view requester = {});
    // Makes the clip findable under its own name; null is ignored.
    void Register(std::shared_ptr<const AudioClip> clip);
    // Registered or already loaded, without touching the disk.
    [[nodiscard]] bool Contains(std::string_view name) const;

private:
    std::shared_ptr<const AudioClip> LoadFile(const std::string& name, const std::string& subject);

    std::string contentRoot_;
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> registered_;
    // Null entries remember names that failed.
    std::unordered_map<std::string, std::shared_ptr<const AudioClip>> loaded_;
};

}  // namespace engine
