/*
 * Checks global shader values, fog settings and the mesh a filter shares. Shader and
 * RenderSettings hold state for the whole process, which an engine reset puts back to defaults,
 * while the ids given to property names stay valid.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/gfx/MeshFilter.h"
#include "engine/gfx/RenderSettings.h"
#include "engine/gfx/Shader.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

using SceneLook = testkit::EngineTest;

TEST_F(SceneLook, GlobalShaderValuesAndFogLastUntilTheEngineResets) {
    const int blink = Shader::PropertyToID("_BlinkingValue");
    EXPECT_EQ(Shader::PropertyToID("_BlinkingValue"), blink);
    EXPECT_NE(Shader::PropertyToID("_CurveStrength"), blink);
    // A global that has not been set reads as 0 rather than failing.
    EXPECT_EQ(Shader::GetGlobalFloat(blink), 0.f);
    Shader::SetGlobalFloat("_BlinkingValue", 1.f);
    EXPECT_EQ(Shader::GetGlobalFloat(blink), 1.f);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::blue());

    engine().Reset();
    EXPECT_EQ(Shader::GetGlobalFloat("_BlinkingValue"), 0.f);
    // Code may therefore keep an id across resets, though the value behind it is back at 0.
    EXPECT_EQ(Shader::PropertyToID("_BlinkingValue"), blink);  // ids stay for the run
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), Color::gray());
}

TEST_F(SceneLook, CopiedMeshFilterSharesItsMesh) {
    GameObject* sky = GameObject::Create("Sky");
    auto& filter = sky->AddComponent<MeshFilter>();
    filter.sharedMesh = Mesh::Named("DaySky");
    GameObject* copy = GameObject::Instantiate(*sky);
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, filter.sharedMesh);
    filter.sharedMesh = Mesh::Named("NightSky");
    // The copy holds its own pointer to the mesh, so giving the original another mesh later leaves
    // the copy on the first.
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh->name(), "DaySky");
}

} // namespace
