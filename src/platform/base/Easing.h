#pragma once

enum class Ease { Linear, In, Out, InOut, OutCubic, OutBack };

// Maps progress from 0 to 1 onto the curve; `OutBack` overshoots 1 on the way.
constexpr float Eased(Ease ease, float t) {
    const float u = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - u * u;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::OutCubic: return 1 - u * u * u;
        case Ease::OutBack: return 1 - 2.7f * u * u * u + 1.7f * u * u;
    }
    return t;
}
