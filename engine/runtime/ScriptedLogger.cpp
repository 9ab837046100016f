/*
 * Start sets off up to three independent outputs, skipping the ones whose text or list is empty.
 */
#include "engine/runtime/ScriptedLogger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void ScriptedLogger::Reflect(TypeBuilder<ScriptedLogger>& type) {
    type.Field("onStart", &ScriptedLogger::onStart)
        .Field("delayed", &ScriptedLogger::delayed)
        .Field("delay", &ScriptedLogger::delay)
        .Field("sequence", &ScriptedLogger::sequence)
        .Field("interval", &ScriptedLogger::interval)
        .Field("waitForEndOfFrame", &ScriptedLogger::waitForEndOfFrame)
        .Method("LogDelayed", &ScriptedLogger::LogDelayed);
}

void ScriptedLogger::Start() {
    if (!onStart.empty()) Log::Info(onStart);
    // Uses the same name that Reflect registers for the method; rename both together.
    if (!delayed.empty()) Invoke("LogDelayed", delay);
    if (!sequence.empty()) StartCoroutine(RunSequence());
}

void ScriptedLogger::LogDelayed() { Log::Info(delayed); }

Task ScriptedLogger::RunSequence() {
    for (const std::string& line : sequence) {
        // The wait precedes each line: with interval 0.5 the first comes after about 0.5 s, the
        // second after 1.0 s.
        co_await WaitSeconds(interval);
        if (waitForEndOfFrame) co_await WaitEndOfFrame();
        Log::Info(line);
    }
}

}  // namespace engine
