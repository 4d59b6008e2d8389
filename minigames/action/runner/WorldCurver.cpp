/*
 * Looks up the shader property's id once when enabled, then sends curveStrength every frame, so
 * changes show immediately.
 */
#include "minigames/action/runner/WorldCurver.h"

#include "engine/gfx/Shader.h"

void WorldCurver::OnEnable() { m_CurveStrengthID = engine::Shader::PropertyToID(kCurveStrength); }

void WorldCurver::Update() { engine::Shader::SetGlobalFloat(m_CurveStrengthID, curveStrength); }
