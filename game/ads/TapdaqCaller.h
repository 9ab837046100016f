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

// When it starts: finds the ad manager and counts one more play (Constant::playIteration). Its
// tags are data that nothing reads.
class TapdaqCaller final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<TapdaqCaller>& type);

    std::string TagForLevelDivisibleBy2 = "category";
    std::string TagForNotLevelDivisibleBy2 = "overall";
    engine::Handle<TapdaqManager> adManager;

    void Start() override;
};

}  // namespace game
