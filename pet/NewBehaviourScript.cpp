/*
 * Writes one log line per frame, for watching a position live.
 */
#include "pet/NewBehaviourScript.h"

#include <string>

#include "engine/core/Log.h"

void NewBehaviourScript::Update() {
    engine::Log::Info(std::to_string(transform().localPosition().x) + "LokalnaPozicija");
}
