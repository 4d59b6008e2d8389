#pragma once

namespace engine {

// How a tween moves between its ends: at a steady pace, speeding up, slowing down, or
// speeding up and then slowing down (quadratic); InOutBounce bounces off the start in its
// first half and into the end in its second, like a dropped ball.
enum class Ease { Linear, In, Out, InOut, InOutBounce };

class Easing {
public:
    // Maps progress t (clamped to 0..1) to eased progress; 0 stays 0 and 1 stays 1.
    static float Apply(Ease ease, float t);

private:
    Easing() = delete;
};

} // namespace engine
