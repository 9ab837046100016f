// hushhouse-check [CONTENT_DIR]: validates every scene, template, animation, sound and JSON file
// under the content folder; prints one line per problem and exits 1 when there is any.

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/ContentCheck.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/runtime/Runtime.h"
#include "game/GameTypes.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h"))) {
        std::cout << "usage: hushhouse-check [CONTENT_DIR]" << std::endl;
        return argc > 2 ? 2 : 0;
    }
    engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
    game::RegisterGameTypes(engine::TypeRegistry::Instance());
    const std::string root = argc == 2 ? argv[1] : engine::Runtime::DefaultContentRoot();
    return engine::ContentCheck::Report(root);
}
