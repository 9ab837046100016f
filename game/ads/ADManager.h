#pragma once

#include "game/core/SingeltonBase.h"

#include <string>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The entry point between the game and the host application (the engine's HostBridge): the game
// asks the host to run a method by name, and the host calls ShowYS, ShowVideo and ExitGame by
// name, which only write to the log. Instance() gives the stored one, or one made bare.
class ADManager final : public SingeltonBase<ADManager> {
public:
    static void Reflect(engine::TypeBuilder<ADManager>& type);

    void Awake() override;

    // Logs STR, then asks the host's current screen to run its method STR; a failure on that road
    // is caught and ignored.
    void ShowAD(const std::string& str);
    void ShowYS();
    void ShowVideo(const std::string& name, const std::string& str, const std::string& str1);
    void ExitGame();

private:
    void FromHost(std::string_view method, const std::vector<std::string>& arguments);
};

}  // namespace game
