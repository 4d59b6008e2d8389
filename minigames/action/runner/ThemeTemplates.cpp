/*
 * Builds a theme from its JSON descriptor as a tree of template objects under one holder, plus a
 * ThemeData that points into that tree. Build makes the collectibles and clouds first, then
 * obstacles, segments and zones, because segments refer to obstacles by name and zones refer to
 * segments by name. The helpers report bad values through the descriptor reader, and Build answers
 * a failure by destroying the holder with everything made so far.
 */
#include "minigames/action/runner/ThemeTemplates.h"

#include <map>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "minigames/action/runner/AllLaneObstacle.h"
#include "minigames/action/runner/Coin.h"
#include "minigames/action/runner/DescriptorReader.h"
#include "minigames/action/runner/Missile.h"
#include "minigames/action/runner/PatrollingObstacle.h"
#include "minigames/action/runner/RunnerLayers.h"
#include "minigames/action/runner/SimpleBarricade.h"
#include "minigames/action/runner/TemplateKit.h"
#include "minigames/action/runner/ThemeData.h"
#include "minigames/action/runner/TrackSegment.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kDefaultCollectibleRadius = 0.35f;
const Vector3 kCollectibleCenter{0, 0.5f, 0};

// The name serves as the mesh name when the descriptor gives none. The two flags are stored on the
// Coin component and tell the three collectibles apart.
GameObject* Collectible(const DescriptorReader& d, const std::string& name, GameObject* parent, bool premium, bool diamond) {
    GameObject* o = TemplateKit::Shape(name, parent, d.Text("mesh", name));
    o->SetLayer(RunnerLayers::kCollectible);
    auto& sphere = o->AddComponent<engine::SphereCollider>();
    // A trigger reports overlaps without blocking, so the runner passes through a collectible.
    sphere.SetIsTrigger(true);
    sphere.SetRadius(d.Number("radius", kDefaultCollectibleRadius));
    sphere.SetCenter(kCollectibleCenter);
    auto& coin = o->AddComponent<Coin>();
    coin.isPremium = premium;
    coin.isDiamond = diamond;
    return o;
}

std::shared_ptr<const engine::AnimatorController> Controller(const DescriptorReader& d) {
    auto controller = engine::AnimatorController::Load(d.Text("controller"));
    // Reported while the theme is being built, so a patrol or missile template does not come out
    // without its state machine.
    if (!controller) d.Fail("controller", "the state machine does not load");
    return controller;
}

std::vector<std::shared_ptr<engine::AudioClip>> Loops(const DescriptorReader& d, const std::string& name) {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // Counts the listed lengths, not the clips made: lengths 0.8, 0 and 1.2 give clips ending in
    // Loop0 and Loop2, as the middle one yields none.
    int i = 0;
    for (float seconds : d.Numbers("sounds"))
        if (auto clip = TemplateKit::Clip(name + "Loop" + std::to_string(i++), seconds)) clips.push_back(std::move(clip));
    return clips;
}

// Sets up what all kinds share, then adds the component for the kind named in the descriptor. The
// result points to a component of an object under parent, so it lasts only as long as that object.
Obstacle* MakeObstacle(const std::string& name, const DescriptorReader& d, GameObject* parent) {
    const std::string kind = d.Text("kind");
    GameObject* o = TemplateKit::Shape(name, parent, d.Text("mesh", name));
    o->SetLayer(RunnerLayers::kObstacle);
    const Vector3 size = d.Vector("size", Vector3::one());
    // A box with a side of 0 or less has no volume to hit.
    if (size.x <= 0 || size.y <= 0 || size.z <= 0) d.Fail("size", "needs three numbers above 0");
    auto& box = o->AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    // Raised by half its height so the box stands on the object's origin: a height of 2 puts the
    // centre at 1 and the box from 0 to 2.
    box.SetCenter({0, size.y * 0.5f, 0});
    auto& audio = o->AddComponent<engine::AudioSource>();
    // Without this the source could start by itself as soon as the object wakes.
    audio.SetPlayOnAwake(false);
    GameObject* impact = GameObject::Create("Impact", o);
    impact->AddComponent<engine::Animation>(name + "Impact", d.Number("impactAnimation", 0.5f));

    Obstacle* obstacle = nullptr;
    if (kind == "SimpleBarricade") {
        obstacle = &o->AddComponent<SimpleBarricade>();
    } else if (kind == "AllLaneObstacle") {
        obstacle = &o->AddComponent<AllLaneObstacle>();
    } else if (kind == "PatrollingObstacle") {
        auto& p = o->AddComponent<PatrollingObstacle>();
        p.animator = &o->AddComponent<engine::Animator>(Controller(d));
        p.patrollingSound = Loops(d, name);
        // The component's own value is the default, so a descriptor without minTime leaves it
        // unchanged.
        p.minTime = d.Number("minTime", p.minTime);
        p.maxTime = d.Number("maxTime", p.maxTime);
        obstacle = &p;
    } else if (kind == "Missile") {
        auto& m = o->AddComponent<Missile>();
        m.animator = &o->AddComponent<engine::Animator>(Controller(d));
        m.movingSound = Loops(d, name);
        obstacle = &m;
    } else {
        // Fail has to leave the function by throwing, since obstacle is still null here and is
        // used below.
        d.Fail("kind", "\"" + kind + "\" is not a kind of obstacle");
    }
    // The default length of 0 makes no clip, so impactedSound is null unless the descriptor gives
    // a length.
    obstacle->impactedSound = TemplateKit::Clip(name + "Impact", d.Number("impactSound", 0));
    return obstacle;
}

// Builds the path as a row of child objects and links the segment to obstacles that are already
// built. The map must therefore be complete before the first call.
TrackSegment* MakeSegment(const std::string& name, const DescriptorReader& d, GameObject* parent,
                          const std::map<std::string, Obstacle*>& obstacles) {
    const std::vector<Vector3> path = d.Vectors("path");
    // A direction needs two points; this also keeps path[i - 1] valid for the last point below.
    if (path.size() < 2) d.Fail("path", "needs at least 2 points");
    GameObject* o = TemplateKit::Shape(name, parent, d.Text("mesh", name));
    auto& segment = o->AddComponent<TrackSegment>();
    segment.pathParent = GameObject::Create("PathParent", o);
    for (std::size_t i = 0; i < path.size(); ++i) {
        GameObject* point = GameObject::Create("Point" + std::to_string(i), segment.pathParent);
        point->transform().SetLocalPosition(path[i]);
        // Each point faces the next one, and the last keeps the direction of the leg before it:
        // for (0, 0, 0) and (0, 0, 20) both face (0, 0, 20).
        const Vector3 ahead = i + 1 < path.size() ? path[i + 1] - path[i] : path[i] - path[i - 1];
        // A zero vector has no direction for LookRotation to follow.
        if (ahead.sqrMagnitude() == 0.f) d.Fail("path", "two points in a row are the same");
        point->transform().SetLocalRotation(engine::Quaternion::LookRotation(ahead));
    }
    for (float t : d.Numbers("obstaclePositions")) {
        // Positions are fractions of the segment, from 0 at one end to 1 at the other.
        if (t < 0 || t > 1) d.Fail("obstaclePositions", "needs positions from 0 to 1");
        segment.obstaclePositions.push_back(t);
    }
    // The list may be left out, which leaves the segment with no possible obstacles.
    for (const std::string& obstacle : d.Has("obstacles") ? d.Texts("obstacles") : std::vector<std::string>{}) {
        auto it = obstacles.find(obstacle);
        if (it == obstacles.end()) d.Fail("obstacles", "no obstacle named \"" + obstacle + "\"");
        segment.possibleObstacles.push_back(it->second);
    }
    return &segment;
}
} // namespace

std::shared_ptr<ThemeData> ThemeTemplates::Build(const nlohmann::json& data, GameObject& root) {
    const DescriptorReader d(data, "");
    auto theme = std::make_shared<ThemeData>();
    // Read before the holder is created, so a failure here leaves no object to clean up.
    theme->themeName = d.Text("themeName");
    // Parent of every template of this theme. The raw pointers in ThemeData refer to objects below
    // it and are valid only while it exists.
    GameObject* holder = GameObject::Create(theme->themeName, &root);
    try {
        theme->cost = d.Whole("cost", 0);
        theme->premiumCost = d.Whole("premiumCost", 0);
        theme->themeIcon = d.Text("themeIcon", "");
        theme->skyMesh = engine::Mesh::Named(d.Text("skyMesh", theme->themeName + "Sky"));
        theme->UIGroundMesh = engine::Mesh::Named(d.Text("UIGroundMesh", theme->themeName + "Ground"));
        // The colour already in the new ThemeData is the fallback; the cloud settings below work
        // the same way.
        theme->fogColor = d.Colour("fogColor", theme->fogColor);

        const DescriptorReader collectibles = d.Child("collectibles");
        theme->collectibleTemplate = Collectible(collectibles.Child("coin"), "Coin", holder, false, false);
        theme->premiumCollectible = Collectible(collectibles.Child("premium"), "Premium", holder, true, false);
        theme->DiamontCollectible = Collectible(collectibles.Child("diamond"), "Diamond", holder, false, true);

        for (const std::string& cloud : d.Has("clouds") ? d.Texts("clouds") : std::vector<std::string>{})
            theme->cloudTemplates.push_back(TemplateKit::Shape(cloud, holder, cloud));
        theme->cloudNumber = d.Whole("cloudNumber", theme->cloudNumber);
        theme->cloudMinimumDistance = d.Vector("cloudMinimumDistance", theme->cloudMinimumDistance);
        theme->cloudSpread = d.Vector("cloudSpread", theme->cloudSpread);

        // Needed only while building, to turn names into pointers; the objects themselves belong
        // to the holder.
        std::map<std::string, Obstacle*> obstacles;
        if (d.Has("obstacles"))
            for (const auto& [name, o] : d.Members("obstacles")) obstacles[name] = MakeObstacle(name, o, holder);
        std::map<std::string, TrackSegment*> segments;
        for (const auto& [name, s] : d.Members("segments")) segments[name] = MakeSegment(name, s, holder, obstacles);

        for (const DescriptorReader& z : d.List("zones")) {
            ThemeZone zone;
            zone.length = z.Whole("length", 0);
            for (const std::string& s : z.Texts("segments")) {
                auto it = segments.find(s);
                if (it == segments.end()) z.Fail("segments", "no segment named \"" + s + "\"");
                // Zones naming the same segment share one template; no copy is made.
                zone.templateList.push_back(it->second);
            }
            // A zone without segments would have nothing to build its stretch of track from.
            if (zone.templateList.empty()) z.Fail("segments", "needs at least one segment");
            theme->zones.push_back(std::move(zone));
        }
        if (theme->zones.empty()) d.Fail("zones", "needs at least one zone");
    } catch (...) {
        // Destroying the holder takes its children with it, so a descriptor that fails halfway
        // leaves no templates under the root. The exception then goes on to the caller.
        GameObject::Destroy(holder);
        throw;
    }
    return theme;
}
