/*
 * Turns a character descriptor into a template object under the given root. Required fields are
 * read first, then the object is made and given its character, animator, optional sounds and
 * hidden accessories. Any error after the object exists destroys it before the exception goes on.
 */
#include "minigames/action/runner/CharacterTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "minigames/action/runner/CharacterAccessories.h"
#include "minigames/action/runner/CharacterRunner.h"
#include "minigames/action/runner/DescriptorReader.h"
#include "minigames/action/runner/TemplateKit.h"

using engine::GameObject;

CharacterRunner* CharacterTemplates::Build(const nlohmann::json& data, GameObject& root) {
    // The empty path makes errors name the bare key, such as "sounds.jump".
    const DescriptorReader d(data, "");
    const std::string name = d.Text("characterName");
    auto controller = engine::AnimatorController::Load(d.Text("controller"));
    // Checked before any object is made, so a failure here has nothing to clean up.
    if (!controller) d.Fail("controller", "the state machine does not load");

    GameObject* o = TemplateKit::Shape(name, &root, d.Text("mesh", name));
    try {
        auto& c = o->AddComponent<CharacterRunner>();
        c.characterName = name;
        c.cost = d.Whole("cost", 0);
        c.premiumCost = d.Whole("premiumCost", 0);
        c.icon = d.Text("icon", "");
        c.animator = &o->AddComponent<engine::Animator>(controller);
        // Without this entry the clips stay null, and CharacterInputController::Jump then plays no
        // sound.
        if (d.Has("sounds")) {
            const DescriptorReader s = d.Child("sounds");
            c.jumpSound = TemplateKit::Clip(name + "Jump", s.Number("jump", 0));
            c.hitSound = TemplateKit::Clip(name + "Hit", s.Number("hit", 0));
            c.deathSound = TemplateKit::Clip(name + "Death", s.Number("death", 0));
        }
        for (const DescriptorReader& a : d.List("accessories")) {
            const std::string accessory = a.Text("accessoryName");
            // Without a mesh of its own, an accessory takes the joined names: "Jimmy" and "Cap"
            // give "JimmyCap".
            GameObject* ao = TemplateKit::Shape(accessory, o, a.Text("mesh", name + accessory));
            auto& acc = ao->AddComponent<CharacterAccessories>();
            acc.accessoryName = accessory;
            acc.cost = a.Whole("cost", 0);
            acc.premiumCost = a.Whole("premiumCost", 0);
            acc.accessoryIcon = a.Text("icon", "");
            // Starts hidden; SetupAccesory shows the chosen one by its index, which is its place
            // in the descriptor's list.
            ao->SetActive(false);
            c.accessories.push_back(&acc);
        }
        return &c;
    } catch (...) {
        GameObject::Destroy(o);
        throw;
    }
}
