/*
 * Builds the screen shown during a run and stores its parts in the GameState1 that updates them.
 * Counters, hearts and the inventory button share one group, while the countdown, the pause button
 * and the popups sit beside it on the canvas, so hiding the group leaves them alone. Presses go to
 * the state, except for the inventory button, which goes to the runner's controller.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/action/runner/AssignOutputChannel.h"
#include "minigames/action/runner/CharacterInputController.h"
#include "minigames/action/runner/CountdownSound.h"
#include "minigames/action/runner/GameState1.h"
#include "minigames/action/runner/PowerupIcon.h"
#include "scenes/SceneKit.h"
#include "scenes/minigames/runner/RunnerSceneParts.h"
#include "scenes/minigames/runner/RunnerUiKit.h"

using engine::Button;
using engine::GameObject;
using engine::Vector2;

namespace {
// Makes the hidden pattern for one active power-up: a picture with a thin bar under it.
GameObject* PowerupIconTemplate(GameObject* parent) {
    GameObject* o = SceneKit::Element("PowerupIconTemplate", parent, {0, 0}, {120, 120});
    auto& icon = o->AddComponent<PowerupIcon>();
    icon.icon = &o->AddComponent<engine::Image>();
    GameObject* timer = SceneKit::Element("Timer", o, {0, -70}, {120, 20});
    icon.slider = &timer->AddComponent<engine::Slider>();
    // The bar is for display, so the player must not be able to drag it.
    icon.slider->SetInteractable(false);
    o->SetActive(false);
    return o;
}
} // namespace

namespace RunnerSceneParts {

void BuildRun(GameState1& state, GameObject* runner) {
    GameObject* canvas = SceneKit::Canvas("GameCanvas", 10);
    state.canvas = canvas;
    GameState1* s = &state;

    GameObject* ui = SceneKit::Element("WholeUI", canvas, {0, 0}, {1080, 1920});
    state.wholeUI = ui;
    state.coinText = SceneKit::Label("coinText", ui, {-380, 850}, "0");
    state.premiumText = SceneKit::Label("premiumText", ui, {-380, 750}, "0");
    state.DiamontText = SceneKit::Label("DiamontText", ui, {-380, 650}, "0");
    state.scoreText = SceneKit::Label("scoreText", ui, {0, 850}, "0");
    state.distanceText = SceneKit::Label("distanceText", ui, {0, 750}, "0m");
    state.multiplierText = SceneKit::Label("multiplierText", ui, {380, 750}, "x 1");
    state.powerupZone = SceneKit::Element("PowerupZone", ui, {380, 400}, {140, 600});
    state.lifeRectTransform = SceneKit::Element("LifeHearts", ui, {380, 850}, {330, 100});
    // Hearts stand 110 apart from the left: x is -110, 0 and 110 for the first three, which fills
    // the 330-wide row. A fourth would land at 220, outside it, so a higher k_MaxLives needs a new
    // layout.
    for (int i = 0; i < GameState1::k_MaxLives; ++i)
        SceneKit::Picture("Heart" + std::to_string(i), state.lifeRectTransform, {-110.f + 110.f * static_cast<float>(i), 0}, {100, 100},
                          "Runner/Heart");
    Button* inventory = SceneKit::Button("InventoryButton", ui, {-380, -750}, {160, 160});
    // The controller is looked up once and its pointer kept by the button, so the runner must
    // already carry it when this runs and must outlive the canvas.
    auto* controller = runner->GetComponent<CharacterInputController>();
    inventory->onClick.AddListener([controller] { controller->UseInventory(); });
    state.inventoryIcon = SceneKit::Picture("InventoryIcon", &inventory->gameObject(), {0, 0}, {140, 140});
    // The button starts hidden along with its icon, which is its child.
    inventory->gameObject().SetActive(false);

    // Outside the in-run UI, so that pausing does not start its sound again.
    state.countdownText = SceneKit::Label("countdownText", canvas, {0, 200});
    GameObject* countdown = &state.countdownText->gameObject();
    auto& source = countdown->AddComponent<engine::AudioSource>();
    // Switching the object on must not start the clip by itself; playing it is left to the scripts
    // added below.
    source.SetPlayOnAwake(false);
    // The count of 5 to 1 lasts 3.33 s; the clip runs past it, so it plays once a count.
    source.SetClip(engine::AudioClip::Silent("Countdown", 4.f));
    countdown->AddComponent<AssignOutputChannel>().mixerGroup = "SFX";
    countdown->AddComponent<CountdownSound>();
    // Hidden until a count begins; its components are all in place by then.
    countdown->SetActive(false);

    // The state keeps the object so that it can hide the button whole, which is why the Button is
    // fetched back from it on the next line.
    state.pauseButton = &RunnerUiKit::LabelledButton("pauseButton", canvas, {450, 850}, "II")->gameObject();
    state.pauseButton->GetComponent<Button>()->onClick.AddListener([s] { s->Pause(); });
    state.pauseMenu = SceneKit::Element("PauseMenu", canvas, {0, 0}, {900, 900});
    RunnerUiKit::LabelledButton("ResumeButton", state.pauseMenu, {0, 150}, "Resume")->onClick.AddListener([s] { s->Resume(); });
    RunnerUiKit::LabelledButton("QuitToLoadoutButton", state.pauseMenu, {0, -150}, "Quit")->onClick.AddListener([s] { s->QuitToLoadout(); });
    state.pauseMenu->SetActive(false);

    // This popup comes before the real game-over screen: one button asks the state for a second
    // chance and the other ends the run.
    state.gameOverPopup = SceneKit::Element("gameOverPopup", canvas, {0, 0}, {900, 900});
    RunnerUiKit::LabelledButton("SecondWindButton", state.gameOverPopup, {0, 150}, "Second chance")->onClick.AddListener([s] { s->SecondWind(); });
    RunnerUiKit::LabelledButton("GameOverButton", state.gameOverPopup, {0, -150}, "Game over")->onClick.AddListener([s] { s->GameOver(); });
    state.gameOverPopup->SetActive(false);

    state.PowerupIconTemplate = PowerupIconTemplate(canvas);
    // Switched off last, so the whole screen stays hidden until the canvas is turned on; the menus
    // switched off above will then still be hidden.
    canvas->SetActive(false);
}

} // namespace RunnerSceneParts
