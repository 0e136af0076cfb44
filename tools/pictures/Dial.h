#pragma once

#include <QImage>

// The clock dial, 531 x 521 pixels, drawn from the face box's top-left corner. The hands turn
// about pixel (267, 259) of the box, so that pixel is the dial's centre.
QImage paintDial();
