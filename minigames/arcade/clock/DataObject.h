#pragma once
#include "engine/math/Vector3.h"

// Where one clock of a level stands and how big it is, from the eight whole numbers of its
// level-file entry: x = p0 + p1 / 60, y = p2 + p3 / 60 (z 0), and a scale of
// s0 + s1 / 60 by s2 + s3 / 60 (z 2).
class DataObject {
public:
    DataObject(int p0, int p1, int p2, int p3, int s0, int s1, int s2, int s3);

    engine::Vector3 position;
    engine::Vector3 scale;
};
