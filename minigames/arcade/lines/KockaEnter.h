#pragma once
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "minigames/arcade/lines/LineColour.h"

namespace engine {
class AudioSource;
}

// The drag head of the colour lines ("Kocka"): a press on a ball picks the colour to
// draw, and each cell edge the head passes over lays an arrow of that colour; leaving the
// board wipes the colour being drawn. Holds the drawing state the balls, arrows and the
// manager share.
class KockaEnter : public engine::Behaviour {
public:
    static constexpr const char* kObject = "Kocka";
    // The parent of every arrow laid.
    static constexpr const char* kArrowParent = "Strelice";
    // The board's edge triggers: between two cells of a row an arrow is laid across
    // ("Levo", horizontal), between two cells of a column along it ("Dole", vertical), this
    // far to the left of or below the trigger.
    static constexpr const char* kAcross = "Levo";
    static constexpr const char* kAlong = "Dole";
    static constexpr float kAcrossShift = 0.155f;
    static constexpr float kAlongShift = 0.13f;

    // A drag that lays arrows is in progress.
    static inline bool StartDrawing = false;
    // A path was finished during the current drag.
    static inline bool CompleteDrawing = false;
    // The colour being drawn; at most one is set.
    static inline bool LopticaPClicked = false;
    static inline bool LopticaCClicked = false;
    static inline bool LopticaZClicked = false;
    // The blue, green and red paths are finished.
    static inline bool Zavrseno = false;
    static inline bool ZavrsenoZ = false;
    static inline bool ZavrsenoC = false;
    // The ball each colour's drag started from.
    static inline std::string KojaLoptica;
    static inline std::string KojaLopticaC;
    static inline std::string KojaLopticaZ;
    // The pointer's movement in the last frame of the drag.
    static inline float LevoDesno = 0.f;
    static inline float GoreDole = 0.f;

    engine::GameObject* StrelicaPlava = nullptr;
    engine::GameObject* StrelicaZelena = nullptr;
    engine::GameObject* StrelicaCrvena = nullptr;
    engine::AudioSource* Strelica = nullptr;
    float NaGore = 0.f;
    float Rotacija = 0.f;

    static bool& Finished(LineColour c);
    static bool& Clicked(LineColour c);
    static std::string& StartBall(LineColour c);
    // The colour being drawn, if any.
    static std::optional<LineColour> Drawing();
    // Names empty, every flag false.
    static void ResetDrawingState();
    // The drawing flags and StartDrawing cleared (after a wipe).
    static void StopDrawing();
    // Sends the colour's erase message to "FindAndDestroy".
    static void Erase(LineColour c);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void LayArrow(LineColour c, engine::Vector3 at, float angle);
};
