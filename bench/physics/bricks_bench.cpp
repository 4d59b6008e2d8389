// One fixed step of the bricks scene in play, against a bare Box2D world holding the same
// bodies (the same shapes, materials, sensors, places and speeds), stepped the same way.
// In both, a bot keeps the paddle under the ball and the ball at its speed of 11, as the
// game does each frame. The scene's step is the 2D world's (taking the transforms and
// colliders, stepping, writing the poses back, finding the touching pairs) and the contact
// events it raises. Each figure is the best mean of several runs, and prints as
//   bricks-step: ours <t> us, bare Box2D <t> us, ratio <r>
//   bricks-frame: <t> us (the whole frame of 0.02 s around the step)
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "app/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/World2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "minigames/arcade/bricks/MainManager.h"

using engine::GameObject;

namespace {

constexpr int kBricksScene = 15;
constexpr int kSteps = 2000;
constexpr int kRuns = 7;
constexpr float kStep = 0.02f;
constexpr float kBallSpeed = 11.f;

// The best mean time of one call of `step`, in microseconds, over `runs` runs of `steps`.
double bestMean(const std::function<void()>& step, int steps = kSteps, int runs = kRuns) {
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i) step();
        const auto end = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::micro>(end - start).count() / steps);
    }
    return best;
}

// The bricks scene, played: Play pressed and a few frames run.
struct Scene {
    GameObject* ball = nullptr;
    GameObject* paddle = nullptr;
    engine::Rigidbody2D* body = nullptr;

    Scene() {
        engine::SceneManager::ClearRegistry();
        engine::Engine::Get().Reset();
        engine::PlayerPrefs::OpenInMemory();
        RegisterGameScenes();
        engine::SceneManager::LoadScene(kBricksScene);
        engine::SceneManager::EndOfFrame();
        engine::Engine::Get().Step(kStep);
        GameObject::Find(MainManager::kObject)->SendMessage("PlayGame");
        ball = GameObject::Find("Loptica");
        paddle = GameObject::Find("klizac");
        body = ball->GetComponent<engine::Rigidbody2D>();
        for (int i = 0; i < 10; ++i) engine::Engine::Get().Step(kStep);
    }
    // The bot: the paddle under the ball, the ball at its speed; a lost ball comes back.
    void Bot() {
        engine::Vector3 at = ball->transform().position();
        if (at.y < -4.f) {
            ball->transform().SetPosition({at.x, 0, at.z});
            at.y = 0;
        }
        const engine::Vector3 p = paddle->transform().position();
        paddle->transform().SetPosition({at.x, p.y, p.z});
        body->SetVelocity(body->velocity().normalized() * kBallSpeed);
    }
};

// A bare Box2D world with copies of the bodies of another.
struct Bare {
    b2World world{b2Vec2(0, -9.81f)};
    b2Body* ball = nullptr;
    // The paddle and its handle, which move together.
    std::vector<b2Body*> paddle;

    Bare(b2World& from, b2Vec2 paddleAt) {
        for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.gravityScale = b->GetGravityScale();
            def.enabled = b->IsEnabled();
            b2Body* copy = world.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.density = f->GetDensity();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.isSensor = f->IsSensor();
                copy->CreateFixture(&fd);
            }
            b2MassData md;
            b->GetMassData(&md);
            if (def.type == b2_dynamicBody) {
                copy->SetMassData(&md);
                ball = copy;
            }
            if (def.type == b2_staticBody && b2DistanceSquared(def.position, paddleAt) < 1e-6f) paddle.push_back(copy);
        }
    }
    void Step() {
        b2Vec2 at = ball->GetPosition();
        if (at.y < -4.f) {
            ball->SetTransform({at.x, 0}, ball->GetAngle());
            at.y = 0;
        }
        for (b2Body* p : paddle) p->SetTransform({at.x, p->GetPosition().y}, 0);
        b2Vec2 v = ball->GetLinearVelocity();
        const float speed = v.Length();
        if (speed > 0) ball->SetLinearVelocity(kBallSpeed / speed * v);
        world.Step(kStep, 8, 3);
    }
};

} // namespace

int main(int argc, char** argv) {
    Scene scene;
    if (argc > 1) {  // only our step, for a profiler
        for (int i = 0; i < std::atoi(argv[1]); ++i) {
            scene.Bot();
            engine::World2D::FixedStep();
            engine::ContactTracker::FixedStep();
        }
        return 0;
    }
    const engine::Vector3 p = scene.paddle->transform().position();
    Bare bare(engine::World2D::world(), {p.x, p.y});
    int bodies = 0;
    for (b2Body* b = bare.world.GetBodyList(); b; b = b->GetNext()) ++bodies;

    const double ours = bestMean([&] {
        scene.Bot();
        engine::World2D::FixedStep();
        engine::ContactTracker::FixedStep();
    });
    const double theirs = bestMean([&] { bare.Step(); });
    std::printf("bricks-step: ours %.2f us, bare Box2D %.2f us, ratio %.2f (%d bodies)\n", ours, theirs, ours / theirs, bodies);

    Scene again;
    MainManager* game = GameObject::Find(MainManager::kObject)->GetComponent<MainManager>();
    const double frame = bestMean([&] {
        again.Bot();
        game->Vreme = 0;  // no rows come down: the run goes on
        engine::Engine::Get().Step(kStep);
    });
    std::printf("bricks-frame: %.2f us (the whole frame of 0.02 s around the step)\n", frame);
    engine::Engine::Get().Reset();
    return 0;
}
