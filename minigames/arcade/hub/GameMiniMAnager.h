#pragma once
#include "engine/core/Behaviour.h"

// The buttons of the house's mini-games room: each leaves the house for one mini-game
// scene. Most play the interface click and load their scene 0.4 s later; the return
// scene, the colouring book and its loading scene load at once; the runner poses the pet
// first. A scene that is not in the build is logged by the scene manager and the player
// stays in the house.
class GameMiniMAnager : public engine::Behaviour {
public:
    void OpenCircle();
    void TapAndJump();
    void Game();
    void Bowandarrow();
    void Kolca();
    void x_ox();
    void MatchThree();
    void Game2048();
    void PticicaMain();
    void PticicaScene();
    void BrickGamer();
    void DrawLines();
    void Donut();
    void Loading();
    void Bojanka();
    void LoadingBojank();
    void Runner();

    engine::Routine CircleCorutine();
    engine::Routine TapAndJumCorutine();
    engine::Routine GameCorutine();
    engine::Routine BowandarrowCorutine();
    engine::Routine KolcaCorutine();
    engine::Routine x_oxCorutine();
    engine::Routine MatchThreeCorutine();
    engine::Routine Game2048Corutine();
    engine::Routine PticicaMainCorutine();
    engine::Routine PticicaSceneCorutine();
    engine::Routine BrickGamerCorutine();
    engine::Routine DrawLinesCorutine();
    engine::Routine DonutCorutine();

    const engine::MethodTable& Methods() const override;

private:
    // The click, then the scene 0.4 s later.
    static engine::Routine ClickAndLoad(int buildIndex);
};
