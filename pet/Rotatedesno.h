#pragma once
#include "pet/PupilLook.h"

// The pupil of the pet's right eye (PupilLook).
class Rotatedesno : public PupilLook {};
