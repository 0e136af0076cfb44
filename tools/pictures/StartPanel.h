#pragma once

#include <QImage>

// The panel that covers the clock face until the hands are first drawn, 232 x 116 pixels.
// The window lays a button and the red countdown over its right side, so that side stays plain.
QImage paintStartPanel();
