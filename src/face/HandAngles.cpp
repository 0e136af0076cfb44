#include "HandAngles.h"

namespace {

// The clock's own constant for a full turn; the hands are drawn with it, not with 2 pi.
constexpr double kFullTurn = 6.28;

} // namespace

HandAngles handAngles(int H, int M)
{
    // The redraw comes at second 24 and shows the coming minute, hence M + 1.
    const double hour = (H / 12.0 + ((M + 1) / 60.0) / 12.0) * kFullTurn;
    const double minute = ((M + 1) * kFullTurn) / 60.0;
    return { static_cast<float>(hour), static_cast<float>(minute) };
}
