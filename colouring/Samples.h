#pragma once

// How many points of a pixel the spray samples (Drawing::Sample gives the points).
enum class Samples { None = 0, Samples2 = 1, Samples4 = 2, Samples8 = 3, Samples16 = 4, Samples32 = 5, RotatedDisc = 6 };
