// Writes the game's synthesised sound effects as 16-bit mono WAV files into a folder.

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"
#include "engine/audio/WavWriter.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

// Exits with 0 on success, 1 when the folder or at least one effect fails, and 2 when --out is
// missing or a name is unknown; parse errors return CLI11's own code.
int main(int argc, char** argv) {
    CLI::App app{"Synthesises the game's sound effects as WAV files."};
    std::string outDir;
    std::vector<std::string> only;
    int sampleRate = engine::SoundSynth::kSampleRate;
    bool list = false;
    app.add_option("--out,-o", outDir, "folder to write NAME.wav files into (created if missing)");
    app.add_option("--only", only, "write only these effects");
    app.add_option("--rate", sampleRate, "sample rate in Hz")->check(CLI::Range(8000, 96000));
    app.add_flag("--list", list, "print the effect names and lengths, write nothing");
    CLI11_PARSE(app, argc, argv);

    // Handled before the --out test, so listing needs no folder.
    if (list) {
        for (const auto& recipe : engine::SoundSynth::Recipes()) std::printf("%s\t%.2f s\n", recipe.name.c_str(), recipe.seconds);
        return 0;
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "synth_sounds: --out FOLDER is required\n");
        return 2;
    }

    // Holds addresses, not copies, so the recipes must stay where they are until the last one is
    // rendered.
    std::vector<const engine::SynthRecipe*> chosen;
    if (only.empty()) {
        for (const auto& recipe : engine::SoundSynth::Recipes()) chosen.push_back(&recipe);
    }
    // Names are resolved before the folder is created, so one unknown name stops the run with
    // nothing written. A name given twice is rendered twice to the same path.
    for (const std::string& name : only) {
        const engine::SynthRecipe* recipe = engine::SoundSynth::FindRecipe(name);
        if (!recipe) {
            std::fprintf(stderr, "synth_sounds: no effect named '%s' (see --list)\n", name.c_str());
            return 2;
        }
        chosen.push_back(recipe);
    }

    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    // ec is tested rather than the return value, because create_directories also returns false
    // when the folder already exists.
    if (ec) {
        std::fprintf(stderr, "synth_sounds: cannot create %s: %s\n", outDir.c_str(), ec.message().c_str());
        return 1;
    }
    // A failed effect is counted and skipped: if one of five fails, the other four are still tried
    // and the exit code is 1.
    int failures = 0;
    for (const engine::SynthRecipe* recipe : chosen) {
        const engine::AudioClipResult clip = engine::SoundSynth::Render(*recipe, sampleRate);
        if (!clip) {
            std::fprintf(stderr, "synth_sounds: %s\n", clip.error.c_str());
            ++failures;
            continue;
        }
        const std::string path = (std::filesystem::path(outDir) / (recipe->name + ".wav")).string();
        std::string error;
        if (!engine::WriteWav(*clip.clip, path, &error)) {
            std::fprintf(stderr, "synth_sounds: %s\n", error.c_str());
            ++failures;
            continue;
        }
        std::printf("wrote %s (%.2f s)\n", path.c_str(), clip.clip->LengthSeconds());
    }
    return failures == 0 ? 0 : 1;
}
