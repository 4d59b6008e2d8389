/*
 * Two calls, reachable by name, that each load a fixed scene.
 */
#include "core/test.h"

#include "engine/scene/SceneManager.h"

namespace {
// These are scene numbers, not names, so they must follow any change to the scene order.
constexpr int kCarGame = 6;
constexpr int kReturnScene = 7;
} // namespace

void test::OpenTest() { engine::SceneManager::LoadScene(kCarGame); }
void test::LoadTest() { engine::SceneManager::LoadScene(kReturnScene); }

const engine::MethodTable& test::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<test>().Add("OpenTest", &test::OpenTest).Add("LoadTest", &test::LoadTest);
    return table;
}
