#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The road between the game and the host application around it (on a phone, its current
// foreground screen). The desktop build has no such host: methods a host offers are registered
// here by name, and a call to a method nobody registered simply fails.
class HostBridge final : public EngineModule {
public:
    using HostMethod = std::function<void()>;
    using GameReceiver = std::function<void(std::string_view method, const std::vector<std::string>& arguments)>;

    // The host offers a parameterless method NAME.
    void RegisterHostMethod(std::string name, HostMethod method);
    // Runs the host's method NAME. Every failure on the road (no host method of that name, or the
    // method throwing) is caught: false with one log line, nothing escapes to the caller.
    bool RunOnForegroundScreen(std::string_view name);

    // The game's entry point for calls from the host: RECEIVER runs them while OWNER lives.
    void SetGameReceiver(const Object& owner, GameReceiver receiver);
    // The host calls the game's operation METHOD with text arguments; false when no entry point
    // lives.
    bool CallGame(std::string_view method, const std::vector<std::string>& arguments);

private:
    std::map<std::string, HostMethod, std::less<>> hostMethods_;
    Handle<Object> receiverOwner_;
    GameReceiver receiver_;
};

}  // namespace engine
