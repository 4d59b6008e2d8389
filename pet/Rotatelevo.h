#pragma once
#include "pet/PupilLook.h"

// The pupil of the pet's left eye (PupilLook).
class Rotatelevo : public PupilLook {};
