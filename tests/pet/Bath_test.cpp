// The bath: soaping brings out and counts foam, a shower over enough foam pays once per
// soaping, the checks after it settle the counter, the shower and curtain keep their ranges,
// drops and the shower raise the toilet meter (but never cut a toilet visit short), a tap
// rinses the foam, and a blocked release still ends its gesture.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/ScreenRain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "pet/BathNames.h"
#include "pet/BathroomSpace.h"
#include "pet/BubbleDestroyer.h"
#include "pet/DestroySoap.h"
#include "pet/DragObject.h"
#include "pet/Soap1.h"
#include "pet/UnistyTrigger.h"
#include "PetHouse.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class Bath : public testkit::PetHouse {
protected:
    void EnterBathroom(float toilet = 50.f, bool awake = true) {
        Open();
        player->wc->value = toilet;
        player->isAwake = awake;
        room->goToWC();
        Frame();
        soap = &On<Soap>("Soap");
        shower = &On<ShowerController>("Shower");
        showerObject = Named("Shower");
        showerObject->SetActive(true);
        for (int i = 1; i <= 6; ++i) foam.push_back(Named("Foam" + std::to_string(i)));
    }
    // Foam balls shown (their renderer on, their collider on, as after a soaping).
    void ShowFoam(int n) {
        for (int i = 0; i < n; ++i) {
            foam[static_cast<std::size_t>(i)]->GetComponent<engine::MeshRenderer>()->SetEnabled(true);
            foam[static_cast<std::size_t>(i)]->GetComponent<engine::SphereCollider>()->SetEnabled(true);
        }
    }
    Vector2 ShowerOnScreen() const { return Screen(showerObject->transform().position()); }
    // One shower: pressed, dragged a frame, released.
    void Shower() {
        Press(ShowerOnScreen());
        Move(ShowerOnScreen() + Vector2{5, 0});
        Release(ShowerOnScreen());
    }
    int PopUp(int n) const {
        return On<engine::Animator>("Novcici" + std::to_string(n)).GetInteger(BathNames::kMoze);
    }
    bool Raining() const { return On<engine::ScreenRain>(BathNames::kRain).isRaining(); }

    Soap* soap = nullptr;
    ShowerController* shower = nullptr;
    GameObject* showerObject = nullptr;
    std::vector<GameObject*> foam;
};

// What a shower's release pays, by the foam counter, the toilet meter and sleep.
TEST_F(Bath, AShowersReleasePaysThreeCoinsOverEnoughFoamWhileAwake) {
    struct Case {
        const char* name;
        int counter;
        float toilet;
        bool awake;
        int paid;
    };
    for (const Case c : {Case{"counter 3", 3, 50, true, 0}, Case{"counter 4", 4, 50, true, 3},
                         Case{"asleep", 9, 50, false, 0}, Case{"meter above 100", 9, 100.5f, true, 0}}) {
        SCOPED_TRACE(c.name);
        EnterBathroom(c.toilet, c.awake);
        Soap::KOlkoBalonceta = c.counter;
        const int before = Coins();
        shower->OnMouseDown();
        shower->OnMouseUp();
        EXPECT_EQ(Coins() - before, c.paid);
        EXPECT_EQ(PopUp(1), c.paid ? 1 : 0);
        EXPECT_EQ(PopUp(2), c.paid ? 2 : 0);
        EXPECT_EQ(PopUp(3), c.paid ? 3 : 0);
        TearDown();
        SetUp();
        foam.clear();
    }
}

// One payout per soaping: the payout leaves the counter at 1, so a second release before
// the check pays nothing, and a new soaping above 3 pays again.
TEST_F(Bath, ASecondReleasePaysNothingUntilANewSoaping) {
    EnterBathroom();
    Soap::KOlkoBalonceta = 4;
    const int before = Coins();
    Shower();
    EXPECT_EQ(Coins(), before + 3);
    EXPECT_EQ(Soap::KOlkoBalonceta, 1);
    Shower();
    EXPECT_EQ(Coins(), before + 3);
    Soap::KOlkoBalonceta += 4;  // four more contacts
    Shower();
    EXPECT_EQ(Coins(), before + 6);
}

// 1.2 s after a release the foam left decides the counter and the pet's state; 2 s after it
// the counter is cleared unless foam was left or the pet is entering or leaving the toilet.
TEST_F(Bath, TheChecksAfterAShowerSettleTheCounter) {
    EnterBathroom();
    ShowFoam(2);
    Soap::KOlkoBalonceta = 2;
    shower->OnMouseDown();
    shower->OnMouseUp();
    EXPECT_EQ(shower->BrojacSapun, 2);
    Seconds(1.25);
    EXPECT_EQ(Soap::KOlkoBalonceta, 1);
    EXPECT_EQ(State(), BathNames::kWcIdle);
    Seconds(1.0);
    EXPECT_EQ(Soap::KOlkoBalonceta, 1);  // foam was left

    for (GameObject* ball : foam) ball->GetComponent<engine::MeshRenderer>()->SetEnabled(false);
    Soap::KOlkoBalonceta = 2;
    shower->OnMouseDown();
    shower->OnMouseUp();
    Seconds(1.25);
    EXPECT_EQ(Soap::KOlkoBalonceta, 0);
    EXPECT_EQ(State(), BathNames::kKupanjac);

    Soap::KOlkoBalonceta = 2;
    shower->OnMouseDown();
    shower->OnMouseUp();
    Seconds(1.25);
    Soap::KOlkoBalonceta = 5;
    pet->Play(BathNames::kWcUlazi);
    Seconds(0.85);
    EXPECT_EQ(Soap::KOlkoBalonceta, 5);  // the pet is entering the toilet
}

// Dragged far beyond the room, the shower stays within x -3 to 3 and y 11 to 20 of the
// bathroom, every drop falls from height 80 at depth 22 under it, and after the release it
// glides back to its holder.
TEST_F(Bath, TheShowerKeepsItsRangeAndGoesHome) {
    EnterBathroom();
    const Vector3 home = showerObject->transform().localPosition();
    Press(ShowerOnScreen());
    for (const Vector2 far : {Vector2{-5000, -5000}, Vector2{5000, 5000}, Vector2{-5000, 5000}}) {
        Move(far);
        const Vector3 at = BathroomSpace::ToRoom(showerObject->transform().position());
        EXPECT_GE(at.x, ShowerController::kMinX);
        EXPECT_LE(at.x, ShowerController::kMaxX);
        EXPECT_GE(at.y, ShowerController::kMinY);
        EXPECT_LE(at.y, ShowerController::kMaxY);
    }
    for (int i = 0; i < 40; ++i) Move({-5000, 5000});
    const Vector3 at = BathroomSpace::ToRoom(showerObject->transform().position());
    int drops = 0;
    for (GameObject* d : GameObject::FindGameObjectsWithTag(BathNames::kTagDrop)) {
        const Vector3 p = BathroomSpace::ToRoom(d->transform().position());
        if (p.y != ShowerController::kDropHeight) continue;
        ++drops;
        EXPECT_FLOAT_EQ(p.z, ShowerController::kDropDepth);
        EXPECT_FLOAT_EQ(p.x, at.x);
    }
    EXPECT_GT(drops, 0);
    Release({-5000, 5000});
    Seconds(3);
    EXPECT_LT((showerObject->transform().localPosition() - home).magnitude(), 1e-4f);
}

// A drag frame sets the toilet meter's rise bound to 3: four points; during a toilet visit
// the shower leaves the meter alone, so a visit from 30 still ends at 91.
TEST_F(Bath, TheShowerRaisesTheMeterButNeverCutsAVisitShort) {
    EnterBathroom(50.f);
    Press(ShowerOnScreen());
    Move(ShowerOnScreen() + Vector2{3, 0});
    Release(ShowerOnScreen());
    Seconds(2);
    EXPECT_FLOAT_EQ(player->wc->value, 54.f);

    player->wc->value = 30.f;
    room->goToWC();  // the visit starts
    ASSERT_TRUE(player->wc->numberTwo);
    Press(ShowerOnScreen());
    for (int i = 0; i < 30; ++i) Move(ShowerOnScreen() + Vector2{static_cast<float>(i % 2), 0});
    Release(ShowerOnScreen());
    Seconds(20);
    EXPECT_FALSE(player->wc->numberTwo);
    EXPECT_FLOAT_EQ(player->wc->value, 91.f);
}

// A drop on a foam ball rises the meter by three points and washes the ball away; during a
// toilet visit the meter is left alone.
TEST_F(Bath, ADropOnFoamWashesItAway) {
    EnterBathroom(50.f);
    ShowFoam(1);
    GameObject* ball = foam[0];
    GameObject* drop = GameObject::Instantiate(*shower->Unistivac);
    drop->SetActive(true);
    drop->transform().SetPosition(ball->transform().position());
    const std::weak_ptr<int> dropAlive = drop->lifetime();
    Seconds(0.3);
    EXPECT_TRUE(dropAlive.expired());
    EXPECT_FALSE(ball->GetComponent<engine::MeshRenderer>()->enabled());
    Seconds(1);
    EXPECT_FLOAT_EQ(player->wc->value, 53.f);
}

// The held soap meets the foam it is dragged over: each ball touched shows and counts twice
// (the soap's touch and the ball's own first touch), and the shower shows. Let go, it glides
// home and the hidden balls' colliders go off.
TEST_F(Bath, HeldSoapBringsOutAndCountsTheFoam) {
    EnterBathroom();
    showerObject->SetActive(false);
    const Vector3 home = soap->transform().position();
    Press(Screen(home));
    EXPECT_TRUE(Soap::SapunicaRuka);
    EXPECT_TRUE(Shown(Named("ZvukKolajder")));
    EXPECT_FALSE(Shown(room->playCollider));
    Move(Screen(foam[0]->transform().position()));
    Move(Screen(foam[1]->transform().position()));
    Frame();
    EXPECT_EQ(Soap::KOlkoBalonceta, 4);
    EXPECT_TRUE(foam[0]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(foam[1]->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_TRUE(Shown(showerObject));
    EXPECT_EQ(State(), BathNames::kSapunjaSe);
    Release(Screen(foam[1]->transform().position()));
    EXPECT_FALSE(Soap::SapunicaRuka);
    EXPECT_FALSE(Shown(Named("ZvukKolajder")));
    EXPECT_TRUE(Shown(room->playCollider));
    EXPECT_FALSE(foam[3]->GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_TRUE(foam[0]->GetComponent<engine::SphereCollider>()->enabled());
    Seconds(15);  // 1.3 units a second, from halfway
    EXPECT_LT((soap->transform().position() - home).magnitude(), 1e-4f);
}

// A tap on foam while the soap is not held rinses every tap-sensitive ball shown: they
// shrink away, the pet plays "kupanjac 0" and 0.2 s later the foam's colliders are off and
// the counter is 0. The same tap with the soap held does nothing.
TEST_F(Bath, ATapRinsesTheFoam) {
    EnterBathroom();
    ShowFoam(6);
    Soap::KOlkoBalonceta = 6;
    Soap::SapunicaRuka = true;
    Press(Screen(foam[0]->transform().position()));
    Release(Screen(foam[0]->transform().position()));
    EXPECT_FALSE(foam[0]->GetComponent<UnistyTrigger>()->deca);
    Soap::SapunicaRuka = false;
    Press(Screen(foam[0]->transform().position()));
    Release(Screen(foam[0]->transform().position()));
    EXPECT_EQ(State(), BathNames::kKupanjacTap);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(foam[static_cast<std::size_t>(i)]->GetComponent<UnistyTrigger>()->deca) << i;
    Seconds(0.25);
    EXPECT_EQ(Soap::KOlkoBalonceta, 0);
    for (engine::SphereCollider* c : room->SapunLista) EXPECT_FALSE(c->enabled());
    Seconds(1.5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(foam[static_cast<std::size_t>(i)]->GetComponent<engine::MeshRenderer>()->enabled());
        EXPECT_FALSE(foam[static_cast<std::size_t>(i)]->GetComponent<UnistyTrigger>()->deca);
    }
    // Grown again by the next soaping, a ball has its full size.
    foam[0]->GetComponent<engine::Animator>()->Play(BathNames::kGrow);
    Frame();
    EXPECT_FLOAT_EQ(foam[0]->transform().localScale().x, 1.f);
    EXPECT_TRUE(foam[4]->GetComponent<engine::MeshRenderer>()->enabled());  // no tap rinse on the mirrored balls
    EXPECT_TRUE(Shown(Named("Sapunica5")));
}

// A release that a panel blocks still ends its gesture: the soap under the shop panel, the
// shower under the quit panel (no payout, no pet state), the curtain during a toilet visit.
TEST_F(Bath, BlockedReleasesEndTheirGestures) {
    EnterBathroom();
    const Vector3 soapHome = soap->transform().position();
    soap->OnMouseDown();
    soap->transform().SetPosition(soapHome + Vector3{1, 1, 0});
    room->ShopPanel->SetActive(true);
    soap->OnMouseUp();
    EXPECT_FALSE(Soap::SapunicaRuka);
    EXPECT_TRUE(Shown(room->playCollider) && Shown(room->headCollider));
    EXPECT_FALSE(Shown(Named("ZvukKolajder")));
    EXPECT_TRUE(Shown(Named("Balonciki")));
    room->ShopPanel->SetActive(false);

    Soap::KOlkoBalonceta = 9;
    const int coins = Coins();
    shower->OnMouseDown();
    shower->OnMouseDrag();
    EXPECT_TRUE(Raining());
    room->QuitPanel->SetActive(true);
    pet->Play("Idle");
    Frame();
    shower->OnMouseUp();
    EXPECT_FALSE(ShowerController::MrdaTus);
    EXPECT_FALSE(Raining());
    EXPECT_FALSE(showerObject->GetComponent<engine::ParticleSystem>()->emission.enabled);
    EXPECT_EQ(Coins(), coins);
    Frame();
    EXPECT_EQ(State(), "Idle");
    room->QuitPanel->SetActive(false);
    Seconds(3);
    EXPECT_LT((soap->transform().position() - soapHome).magnitude(), 1e-4f);
    EXPECT_LT((showerObject->transform().localPosition() - ShowerController::kRestPosition).magnitude(), 1e-4f);

    auto& curtain = On<DragObject>("Zavesa");
    auto& curtainAnim = On<engine::Animator>("Zavesa");
    curtain.OnMouseDown();
    EXPECT_FALSE(curtainAnim.enabled());
    player->wc->numberTwo = true;
    curtain.OnMouseUp();
    EXPECT_TRUE(curtainAnim.enabled());
}

// A press stops the glide of the last release, so a new drag is not pulled back.
TEST_F(Bath, APressStopsTheGlideBack) {
    EnterBathroom();
    const Vector3 home = soap->transform().position();
    soap->OnMouseDown();
    soap->transform().SetPosition(home + Vector3{3, 0, 0});
    soap->OnMouseUp();
    Frame();
    soap->OnMouseDown();
    const Vector3 held = home + Vector3{-2, 0, 0};
    soap->transform().SetPosition(held);
    Seconds(1);
    EXPECT_LT((soap->transform().position() - held).magnitude(), 1e-4f);
}

// The curtain follows the pointer sideways within x -3.3 to -2.64 of the bathroom only.
TEST_F(Bath, TheCurtainKeepsItsRange) {
    EnterBathroom();
    GameObject* curtain = Named("Zavesa");
    const float y = curtain->transform().position().y;
    Press(Screen(curtain->transform().position()));
    for (const Vector2 far : {Vector2{-5000, 300}, Vector2{5000, -300}}) {
        Move(far);
        const Vector3 at = BathroomSpace::ToRoom(curtain->transform().position());
        EXPECT_GE(at.x, -3.3f);
        EXPECT_LE(at.x, -2.64f + 1e-4f);
        EXPECT_FLOAT_EQ(curtain->transform().position().y, y);
    }
    Release({5000, -300});
}

// The older soap makes foam only where its ray meets the pet's "soap-collider", ten balls at
// most until its list is emptied.
TEST_F(Bath, TheOlderSoapMakesTenBallsAtMost) {
    EnterBathroom();
    GameObject* target = GameObject::Create(BathNames::kSoapTarget);
    target->transform().SetPosition(room->CharacterWCPostion + Vector3{0, 1, -5});  // before the soap's depth
    target->AddComponent<engine::BoxCollider>().SetSize({1, 1, 0.1f});
    GameObject* ballTemplate = GameObject::Create("OldFoam");
    ballTemplate->SetActive(false);
    GameObject* bar = GameObject::Create("Soap1");
    bar->transform().SetPosition(room->CharacterWCPostion + Vector3{2.5f, 1, -3});
    bar->AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& old = bar->AddComponent<Soap1>();
    old.soapSphere = ballTemplate;
    old.EmptySapun = GameObject::Create("EmptySapun");
    Frame();
    const Vector2 start = Screen(bar->transform().position());
    Press(start);
    Move(start + Vector2{0, 2});
    EXPECT_TRUE(old.sopeSpheres().empty());  // the ray misses the target
    for (int i = 0; i < 80; ++i) Move(Screen(target->transform().position()) + Vector2{static_cast<float>(i % 3), 0});
    EXPECT_EQ(old.sopeSpheres().size(), 10u);
    for (GameObject* b : old.sopeSpheres()) EXPECT_FLOAT_EQ(b->transform().localScale().x, Soap1::kBallScale);
    old.RestSphereList();
    for (int i = 0; i < 30; ++i) Move(Screen(target->transform().position()) + Vector2{static_cast<float>(i % 3), 0});
    EXPECT_GT(old.sopeSpheres().size(), 0u);
    Release(Screen(target->transform().position()));
    EXPECT_FALSE(Shown(old.soapCollider));
}

// The clean-up zones: one switches off the collider of foam that enters it, the other takes
// foam and drops away.
TEST_F(Bath, CleanUpZonesTakeFoamAndDrops) {
    EnterBathroom();
    ShowFoam(2);
    auto zone = [&](const char* name, GameObject* over) {
        GameObject* z = GameObject::Create(name);
        z->transform().SetPosition(over->transform().position());
        auto& box = z->AddComponent<engine::BoxCollider>();
        box.SetSize({0.5f, 0.5f, 0.5f});
        box.SetIsTrigger(true);
        return z;
    };
    zone("Drain", foam[0])->AddComponent<DestroySoap>();
    zone("Edge", foam[1])->AddComponent<BubbleDestroyer>();
    GameObject* drop = GameObject::Instantiate(*shower->Unistivac);
    drop->SetActive(true);
    drop->transform().SetPosition(foam[1]->transform().position() + Vector3{0, 0, 0.3f});
    const std::weak_ptr<int> ballAlive = foam[1]->lifetime();
    const std::weak_ptr<int> dropAlive = drop->lifetime();
    Frames(2);
    EXPECT_FALSE(foam[0]->GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_FALSE(foam[0]->destroyed());
    EXPECT_TRUE(ballAlive.expired());
    EXPECT_TRUE(dropAlive.expired());
}

} // namespace
