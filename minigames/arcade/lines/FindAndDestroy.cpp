/*
 * Receives the erase messages that KockaEnter::Erase sends and turns them into a wipe of one
 * colour. The table takes its names from LineColours, which the sender also reads, so the two
 * sides cannot drift apart.
 */
#include "minigames/arcade/lines/FindAndDestroy.h"

#include "engine/core/GameObject.h"
#include "minigames/arcade/lines/KockaEnter.h"

void FindAndDestroy::Wipe(LineColour c) {
    // Once unfinished, the colour's fills are darkened by the next Update of the manager, so they
    // need no handling here.
    KockaEnter::Finished(c) = false;
    for (engine::GameObject* arrow : engine::GameObject::FindGameObjectsWithTag(LineColours::Of(c).arrowTag))
        engine::GameObject::Destroy(arrow);
}

const engine::MethodTable& FindAndDestroy::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<FindAndDestroy>(Behaviour::Methods())
        .Add(LineColours::Of(LineColour::Blue).erase, &FindAndDestroy::UnistiPlave)
        .Add(LineColours::Of(LineColour::Red).erase, &FindAndDestroy::UnistiCrvene)
        .Add(LineColours::Of(LineColour::Green).erase, &FindAndDestroy::UnistiZelene);
    return table;
}
