/*
 * Walks a content folder and gives each regular file the check that suits its top folder and
 * extension, gathering one text line per problem. Registered validators come first and replace the
 * built-in checks for the files they match; the remaining files go through a chain that runs from
 * particular folders to plain JSON and sound. A failed check adds its lines and the walk goes on,
 * so one run reports on the whole folder. Report wraps Run for command-line tools.
 */
#include "engine/runtime/ContentCheck.h"

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Localization.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFile.h"
#include "engine/scene/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <map>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct ValidatorEntry {
    std::string folder;
    std::string extension;
    AssetValidator validator;
};

// The list is created on first use, so a registration made during static initialisation finds it
// ready.
std::vector<ValidatorEntry>& Validators() {
    static std::vector<ValidatorEntry> validators;
    return validators;
}

// "animation/hero/run.json" gives "animation". A file directly in the root gives its own file
// name, which normally matches no folder, so only the checks by extension apply to it.
std::string FirstFolder(const fs::path& relative) {
    auto it = relative.begin();
    return it == relative.end() ? std::string() : it->string();
}

}  // namespace

// Registering the same pair again replaces the earlier validator, so at most one matches a file.
// The folder is compared with the first path component alone, and the extension must match
// exactly, dot and case included.
void ContentCheck::RegisterValidator(const std::string& folder, const std::string& extension, AssetValidator validator) {
    for (auto& v : Validators())
        if (v.folder == folder && v.extension == extension) {
            v.validator = std::move(validator);
            return;
        }
    Validators().push_back({folder, extension, std::move(validator)});
}

std::vector<std::string> ContentCheck::Run(const std::string& contentRoot, int* filesChecked) {
    std::vector<std::string> problems;
    // Counts files that a check has looked at; a file that no validator or branch takes is neither
    // counted nor reported.
    int count = 0;
    std::error_code ec;
    // Returns before filesChecked is written, so the caller's value stays as it was.
    if (!fs::is_directory(contentRoot, ec)) return {contentRoot + ": not a folder"};
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(contentRoot, ec))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no specified order; sorting keeps the report the same from run to
    // run.
    std::sort(files.begin(), files.end());

    Engine scratch;
    SceneLoader loader(contentRoot);
    for (const fs::path& file : files) {
        const fs::path rel = fs::relative(file, contentRoot);
        const std::string folder = FirstFolder(rel);
        const std::string ext = file.extension().string();
        const std::string label = rel.string();
        bool handled = false;
        for (const auto& v : Validators()) {
            if (v.folder != folder || v.extension != ext) continue;
            for (auto& line : v.validator(file)) problems.push_back(label + ": " + line);
            handled = true;
        }
        // Skips the built-in chain, so a validator for "animation" and ".json" takes the place of
        // the controller check below.
        if (handled) {
            ++count;
            continue;
        }
        // The folder-specific branches must stay ahead of the plain ".json" one, which would
        // otherwise take their files and check only the syntax.
        if (ext == ".json" && folder == "animation") {
            std::string error;
            if (!AnimatorControllerLibrary::LoadFile(file.string(), error)) {
                const std::string full = file.string();
                // Swaps a leading full path for the relative label, so "/data/animation/a.json:
                // bad" becomes "animation/a.json: bad". Other messages are kept as they are.
                if (error.rfind(full, 0) == 0) error = label + error.substr(full.size());
                problems.push_back(error.empty() ? label + ": cannot load" : error);
            }
            ++count;
        } else if (ext == ".json" && folder == Localization::kFolderName) {
            LanguageInfo info;
            std::unordered_map<std::string, std::string> texts;
            for (const auto& line : Localization::ReadTable(file, info, texts)) problems.push_back(label + ": " + line);
            ++count;
        } else if (ext == ".json" && (folder == "scenes" || folder == "prefabs")) {
            // This name holds a list of scenes rather than a scene, so it must not reach the scene
            // loader.
            if (rel.filename() == "build.json") {
                nlohmann::json doc;
                std::string error;
                if (!JsonFile::Read(file.string(), doc, error)) {
                    problems.push_back(label + ": " + error);
                } else {
                    // A missing "scenes" key or a wrong type throws. The whole array is converted
                    // before the loop starts, so one entry that is not a string gives a single
                    // problem and no name is checked.
                    try {
                        for (const auto& name : doc.at("scenes").get<std::vector<std::string>>())
                            if (!SceneLoader::IsSceneName(name))
                                problems.push_back(label + ": scene '" + name + "' must be a name, without a folder");
                            else if (!fs::exists(fs::path(contentRoot) / "scenes" / (name + ".json")))
                                problems.push_back(label + ": scene '" + name + "' has no file scenes/" + name + ".json");
                    } catch (const std::exception& e) {
                        problems.push_back(label + ": " + JsonFile::Plain(e.what()));
                    }
                }
            } else {
                for (const auto& p : loader.CheckFile(file.string(), scratch.scene())) {
                    LoadProblem labelled = p;
                    // Set on a copy so that the printed line names the file relative to the
                    // content root, like the other problems.
                    labelled.file = label;
                    problems.push_back(labelled.Line());
                }
            }
            ++count;
        } else if (ext == ".json") {
            // The parsed document is thrown away; only a read or syntax error matters here.
            nlohmann::json doc;
            std::string error;
            if (!JsonFile::Read(file.string(), doc, error)) problems.push_back(label + ": " + error);
            ++count;
        } else if (ext == ".wav" || ext == ".ogg") {
            const auto result = AudioClip::Load(file.string());
            if (!result.error.empty()) problems.push_back(label + ": " + result.error);
            ++count;
        }
    }
    if (filesChecked) *filesChecked = count;
    return problems;
}

int ContentCheck::Report(const std::string& contentRoot) {
    // Starts at 0 because Run leaves it alone when the folder is missing; the summary then reads 0
    // files and 1 problem.
    int files = 0;
    const auto problems = Run(contentRoot, &files);
    for (const auto& p : problems) std::cout << p << std::endl;
    std::cout << "content check: " << files << " files, " << problems.size() << " problem(s)" << std::endl;
    return problems.empty() ? 0 : 1;
}

}  // namespace engine
