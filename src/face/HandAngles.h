#pragma once

// The angles of the hands in radians, clockwise from 12 o'clock, for the minute after H:M. A
// full turn is 6.28, and the hour angle is not reduced to one turn (23:59 gives 12.56).
struct HandAngles
{
    float hour;
    float minute;
};

HandAngles handAngles(int H, int M);
