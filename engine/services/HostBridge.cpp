/*
 * Passes calls by name in both directions: RunOnForegroundScreen looks up a registered function,
 * while CallGame forwards to one receiver tied to an owner object.
 */
#include "engine/services/HostBridge.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine {

void HostBridge::RegisterHostMethod(std::string name, HostMethod method) { hostMethods_[std::move(name)] = std::move(method); }

bool HostBridge::RunOnForegroundScreen(std::string_view name) {
    const auto it = hostMethods_.find(name);
    // A name registered with an empty function counts as not offered, since calling an empty
    // std::function would throw.
    if (it == hostMethods_.end() || !it->second) {
        Log::Info("host bridge: the host offers no method '" + std::string(name) + "'");
        return false;
    }
    try {
        it->second();
    } catch (const std::exception& e) {
        Log::Info("host bridge: host method '" + std::string(name) + "' failed: " + e.what());
        return false;
    } catch (...) {
        Log::Info("host bridge: host method '" + std::string(name) + "' failed");
        return false;
    }
    return true;
}

void HostBridge::SetGameReceiver(const Object& owner, GameReceiver receiver) {
    receiverOwner_ = Handle<Object>(const_cast<Object*>(&owner));
    receiver_ = std::move(receiver);
}

bool HostBridge::CallGame(std::string_view method, const std::vector<std::string>& arguments) {
    // The owner is checked before each call, so a receiver that captured it is not run after the
    // owner is gone.
    if (!receiverOwner_.Get() || !receiver_) {
        Log::Info("host bridge: no game entry point for '" + std::string(method) + "'");
        return false;
    }
    receiver_(method, arguments);
    return true;
}

}  // namespace engine
