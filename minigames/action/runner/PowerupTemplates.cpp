/*
 * Turns the entries of a JSON file into power-up templates under the shared hidden root and keeps
 * them in one database. Database returns the same one until that root goes, then builds afresh.
 * For each entry Build makes the shape, lets AddKind choose the component, and fills in the
 * collider, icon, sound and optional particle object. A descriptor error in an entry comes back to
 * Database, which logs it and goes on.
 */
#include "minigames/action/runner/PowerupTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/io/Resources.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/action/runner/CoinMagnet.h"
#include "minigames/action/runner/ConsumableDatabase.h"
#include "minigames/action/runner/DescriptorReader.h"
#include "minigames/action/runner/ExtraLife.h"
#include "minigames/action/runner/Invincibility.h"
#include "minigames/action/runner/RunnerLayers.h"
#include "minigames/action/runner/RunnerTemplates.h"
#include "minigames/action/runner/Score2Multiplier.h"
#include "minigames/action/runner/TemplateKit.h"

using engine::GameObject;

namespace {
constexpr float kDefaultRadius = 0.4f;
const engine::Vector3 kPickupCenter{0, 0.5f, 0};

Consumable& AddKind(GameObject& o, const DescriptorReader& d) {
    const std::string kind = d.Text("kind");
    if (kind == "CoinMagnet") return o.AddComponent<CoinMagnet>();
    if (kind == "Score2Multiplier") return o.AddComponent<Score2Multiplier>();
    if (kind == "Invincibility") return o.AddComponent<Invincibility>();
    if (kind == "ExtraLife") return o.AddComponent<ExtraLife>();
    // Fail has to throw, as nothing is returned after it.
    d.Fail("kind", "\"" + kind + "\" is not a kind of power-up");
}

Consumable* Build(const DescriptorReader& d, GameObject& root) {
    // The mesh is named after the kind unless the entry gives one.
    GameObject* o = TemplateKit::Shape(d.Text("kind"), &root, d.Text("mesh", d.Text("kind")));
    try {
        Consumable& c = AddKind(*o, d);
        o->SetName(c.GetConsumableName());
        o->SetLayer(RunnerLayers::kPowerup);
        auto& sphere = o->AddComponent<engine::SphereCollider>();
        sphere.SetIsTrigger(true);
        sphere.SetRadius(d.Number("radius", kDefaultRadius));
        sphere.SetCenter(kPickupCenter);
        c.duration = d.Number("duration");
        c.icon = d.Text("icon", "");
        c.activatedSound = TemplateKit::Clip(c.GetConsumableName() + "Sound", d.Number("sound", 0));
        if (d.Has("particle")) {
            const DescriptorReader p = d.Child("particle");
            GameObject* particle = GameObject::Create(c.GetConsumableName() + "Particle", &root);
            auto& ps = particle->AddComponent<engine::ParticleSystem>();
            ps.main.duration = p.Number("duration", 1);
            ps.main.loop = p.Flag("loop", false);
            particle->transform().SetPosition(p.Vector("position", kPickupCenter));
            c.activatedParticle = particle;
        }
        return &c;
    } catch (...) {
        // The shape already hangs under the root and would stay there as long as the root does;
        // the error goes on to Database.
        GameObject::Destroy(o);
        throw;
    }
}
} // namespace

std::shared_ptr<ConsumableDatabase> PowerupTemplates::Database() {
    // The entries point to components under the root, so they are of no use once its token has
    // expired.
    if (s_Database && !s_Templates.expired()) return s_Database;
    s_Database = std::make_shared<ConsumableDatabase>();
    s_Templates = RunnerTemplates::Token();
    GameObject& root = RunnerTemplates::Root();
    auto json = engine::Resources::ReadJson(kPath);
    // The empty database is kept too, so the file is not read again while the root lives.
    if (!json) return s_Database;
    try {
        const DescriptorReader file(*json, "");
        for (const DescriptorReader& entry : file.List("powerups")) {
            // Caught entry by entry: if the second of four is malformed, the other three are still
            // entered. The outer catch takes errors in the file's own structure.
            try {
                s_Database->consumbales.push_back(Build(entry, root));
            } catch (const DescriptorReader::Error& e) {
                engine::Log::Error(std::string(kPath) + ": " + e.what() + "; that power-up is left out");
            }
        }
    } catch (const DescriptorReader::Error& e) {
        engine::Log::Error(std::string(kPath) + ": " + e.what());
    }
    return s_Database;
}
