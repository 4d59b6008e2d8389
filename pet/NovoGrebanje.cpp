/*
 * Keeps one object hidden until something else shows it; the creation step and the animation event
 * share the same hiding method.
 */
#include "pet/NovoGrebanje.h"

#include "engine/core/GameObject.h"

void NovoGrebanje::Awake() { GrebeDestroy(); }

void NovoGrebanje::GrebeDestroy() {
    if (Grebe) Grebe->SetActive(false);
}

const engine::MethodTable& NovoGrebanje::Methods() const {
    static const engine::MethodTable table =
        engine::MethodTable::Of<NovoGrebanje>(Behaviour::Methods()).Add("GrebeDestroy", &NovoGrebanje::GrebeDestroy);
    return table;
}
