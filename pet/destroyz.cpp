/*
 * Schedules the object's own removal once, when it starts.
 */
#include "pet/destroyz.h"

void destroyz::Start() { engine::GameObject::Destroy(&gameObject(), kLifetime); }
