#include "scenes/house/AgeRoom.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "rooms/age/AgeGenerator.h"
#include "scenes/SceneKit.h"

using engine::GameObject;

namespace {
// The year the ages are counted from, and the first of the three years shown: the arrows
// reach from 1899 up to 2017, so the middle year is at most 2016 and every age at least 1.
constexpr int kThisYear = 2017;
constexpr int kFirstYearShown = 2009;
} // namespace

AgeRoomObjects BuildAgeRoom(GameObject* parent) {
    GameObject* room = SceneKit::Room("AgeGeneratorSoba", parent, {60, 0, 0}, false);
    GameObject* canvas = SceneKit::Canvas("AgeCanvas", 6, room);
    GameObject* age = SceneKit::Element("Age", canvas, {0, 0}, {1080, 1920});
    auto& gen = age->AddComponent<AgeGenerator>();
    gen.mixer = engine::AudioMixer::Default().get();
    gen.SadasnjaGodina = kThisYear;
    gen.Number1 = kFirstYearShown;
    gen.Number2 = kFirstYearShown + 1;
    gen.Number3 = kFirstYearShown + 2;
    gen.Text1 = SceneKit::Label("AgeYear1", age, {0, 250});
    gen.Text2 = SceneKit::Label("AgeYear2", age, {0, 100});
    gen.Text3 = SceneKit::Label("AgeYear3", age, {0, -50});
    auto& sounds = age->AddComponent<engine::AudioSource>();
    sounds.SetPlayOnAwake(false);
    gen.Dugmici = &sounds;
    gen.Boing = engine::AudioClip::Silent("Boing", 0.3f);  // the recorded clip is not in the repository
    const struct {
        const char* name;
        const char* handler;
        engine::Vector2 at;
    } buttons[] = {{"AgeUpArrow", "UpArrow", {0, 400}},   {"AgeDownArrow", "DownArrow", {0, -200}},
                   {"AgeOK", "OK", {0, -400}},             {"AgeYes", "YesPress", {-250, -650}},
                   {"AgeNo", "NoPress", {250, -650}}};
    for (const auto& b : buttons) SceneKit::Button(b.name, age, b.at)->onClick.AddListener(age, b.handler);
    return {room, age, &gen};
}
