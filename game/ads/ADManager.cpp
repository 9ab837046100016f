/*
 * Carries calls both ways between the game and the host through the HostBridge module. Awake
 * registers a receiver on the bridge, and host calls then pass through it to FromHost, which picks
 * the method by name. ShowAD goes the other way, out to the host. With no bridge module, no
 * receiver is set and ShowAD only logs.
 */
#include "game/ads/ADManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/services/HostBridge.h"

namespace game {

void ADManager::Reflect(engine::TypeBuilder<ADManager>& type) {
    type.Method("ShowAD", &ADManager::ShowAD).Method("ShowYS", &ADManager::ShowYS).Method("ExitGame", &ADManager::ExitGame);
}

void ADManager::Awake() {
    SingeltonBase<ADManager>::Awake();
    engine::HostBridge* bridge = engine().GetModule<engine::HostBridge>();
    if (!bridge) return;
    // The callback keeps a handle instead of a raw pointer and resolves it on each call, so a call
    // that finds no manager is dropped.
    const engine::Handle<ADManager> self(this);
    bridge->SetGameReceiver(*this, [self](std::string_view method, const std::vector<std::string>& arguments) {
        if (ADManager* manager = self.Get()) manager->FromHost(method, arguments);
    });
}

void ADManager::FromHost(std::string_view method, const std::vector<std::string>& arguments) {
    // Missing arguments read as empty strings: ShowVideo sent with one argument still runs, with
    // the other two empty.
    const auto arg = [&arguments](std::size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
    if (method == "ShowYS") ShowYS();
    else if (method == "ShowVideo") ShowVideo(arg(0), arg(1), arg(2));
    else if (method == "ExitGame") ExitGame();
    else if (method == "ShowAD") ShowAD(arg(0));
    else engine::Log::Warning(Describe() + ": the host called an unknown operation '" + std::string(method) + "'");
}

void ADManager::ShowAD(const std::string& str) {
    engine::Log::Info(str);
    if (engine::HostBridge* bridge = engine().GetModule<engine::HostBridge>()) bridge->RunOnForegroundScreen(str);
}

void ADManager::ShowYS() { engine::Log::Info("原生调用成功"); }

void ADManager::ShowVideo(const std::string& name, const std::string&, const std::string&) {
    engine::Log::Info(name + "激励调用成功");
}

void ADManager::ExitGame() { engine::Log::Info("退出游戏调用成功"); }

}  // namespace game
