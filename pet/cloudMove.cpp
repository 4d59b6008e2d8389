/*
 * Steps the cloud along x, leaving y and z alone.
 */
#include "pet/cloudMove.h"

void cloudMove::Update() {
    engine::Vector3 p = transform().position();
    p.x += speed;
    if (p.x > kRightEdge) p.x = kLeftEdge;
    transform().SetPosition(p);
}
