#pragma once

namespace engine {
class Animator;
class GameObject;
}

// The house's objects that the adverts look at and change: the advert manager knows the
// house only through these. The room controller hands them over when it has started and
// takes them back when it goes (adsKovo::SetHouse, LeaveHouse); outside the house there
// are none.
struct AdvertHouse {
    // Shown while the living room is current; the watch-a-video offer lives there.
    engine::GameObject* livingRoom = nullptr;
    // The shop panel: no banner and no offer change while it is shown.
    engine::GameObject* shopPanel = nullptr;
    // The living room's watch-a-video offer, shown while a video is ready.
    engine::GameObject* videoOffer = nullptr;
    // The living room's gift icon, shown when the host reports a video ready.
    engine::GameObject* gift = nullptr;
    // The banner frame's animator.
    engine::Animator* bannerFrame = nullptr;
};
