#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class TapdaqManager;

// When it starts: finds the ad manager and, when the manager's CurrentLevel callback is set,
// keeps the level it returns. Its tags are data that nothing reads.
class ShowTapdaq final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ShowTapdaq>& type);

    std::string TagForLevelDivisibleBy6 = "overall";
    std::string TagForLevelDivisibleBy3 = "category";
    int currLevel = 0;
    engine::Handle<TapdaqManager> adManager;

    void Start() override;
    void PHGone();
};

}  // namespace game
