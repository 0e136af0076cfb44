#pragma once

#include "Screen.h"
#include "Twips.h"

// A screen of the size the test sets, 1920 x 1080 pixels unless told otherwise.
class FakeScreen : public Screen
{
public:
    int widthTwips() const override { return m_widthPixels * kTwipsPerPixel; }
    int heightTwips() const override { return m_heightPixels * kTwipsPerPixel; }
    int twipsPerPixelX() const override { return kTwipsPerPixel; }
    int twipsPerPixelY() const override { return kTwipsPerPixel; }

    void setSizePixels(int width, int height)
    {
        m_widthPixels = width;
        m_heightPixels = height;
    }

private:
    int m_widthPixels = 1920;
    int m_heightPixels = 1080;
};
