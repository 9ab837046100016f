/*
 * Compares the two committed credit files with credits made afresh from the real manifest and the
 * installed furniture catalogs. The test imports the models in memory, derives ModelCredits from
 * the result and expects the files to match its Markdown and JSON output exactly. Without the
 * catalogs it is skipped.
 */
#include "engine/model/ModelCredits.h"
#include "engine/model/import/ModelImporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace engine;

namespace {

constexpr const char* kCatalogs = "/usr/share/sweethome3d/furniture";

// Binary mode keeps line endings as they are, since the comparison is exact. A file that cannot be
// opened reads as empty text and so shows up as a mismatch.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// CREDITS.md and the Credits panel's list are generated from the catalogs; they must name every
// credited model the manifest uses, as the importer reads them now.
TEST(ShippedCredits, CreditsMatchTheModelsTheManifestImports) {
    // One catalog is taken as the sign that the package is installed.
    if (!std::filesystem::exists(std::string(kCatalogs) + "/Scopia.sh3f")) {
        GTEST_SKIP() << "the furniture catalogs (sweethome3d-furniture) are not installed";
    }
    const std::string root = HH_SOURCE_DIR;
    ModelImporter importer(root + "/content/models/manifest.json", kCatalogs);
    ModelImporter::Report report;
    const std::optional<ModelCache> cache = importer.Import(report);
    ASSERT_TRUE(cache) << (report.errors.empty() ? "" : report.errors.front());
    const ModelCredits credits = ModelCredits::Of(*cache);
    // An empty list would let the creator loop at the end pass without checking anything.
    ASSERT_FALSE(credits.attributed.empty());
    const char* regenerate = " is stale: run hushhouse-import-models --out build/models/models.hhm --credits CREDITS.md "
                             "--credits-json content/models/credits.json";
    EXPECT_EQ(ReadText(root + "/CREDITS.md"), credits.Markdown()) << "CREDITS.md" << regenerate;
    EXPECT_EQ(ReadText(root + "/content/models/credits.json"), credits.Json()) << "credits.json" << regenerate;
    for (const ModelCredit& c : credits.attributed) EXPECT_FALSE(c.creator.empty()) << c.id;
}

}  // namespace
