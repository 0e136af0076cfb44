#pragma once

#include <QImage>

// The clock hands, each pointing to 12 with its pivot at the centre of its bitmap, on pure
// white. The hands are copied pixel by pixel onto the dial with white left out, so a hand
// carries no antialiased edge: a near-white pixel would show as a pale halo on the dial.
QImage paintHourHand(); // 55 x 234
QImage paintMinuteHand(); // 36 x 463
