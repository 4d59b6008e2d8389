/*
 * Destroys objects carrying the obstacle tag as they enter this trigger, so spawned obstacles do
 * not pile up.
 */
#include "minigames/arcade/donut/DestroyPolja.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "minigames/arcade/donut/MovePrepreka.h"

void DestroyPolja::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag(MovePrepreka::kTag)) engine::GameObject::Destroy(&other.gameObject());
}
