/*
 * Loads one of two fixed scenes directly, without a held activation, and lists both methods in the
 * method table under their string names.
 */
#include "startup/test.h"

#include "base/SceneIndex.h"
#include "engine/scene/SceneManager.h"

namespace {
} // namespace

void test::OpenTest() { engine::SceneManager::LoadScene(SceneIndex::kCarGame); }
void test::LoadTest() { engine::SceneManager::LoadScene(SceneIndex::kReturn); }

const engine::MethodTable& test::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<test>().Add("OpenTest", &test::OpenTest).Add("LoadTest", &test::LoadTest);
    return table;
}
