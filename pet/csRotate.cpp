/*
 * Turns the object by the same three angles each update.
 */
#include "pet/csRotate.h"

void csRotate::Update() { transform().Rotate({XRotateSpeed, YRotateSpeed, ZRotateSpeed}); }
