#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A plain image in memory for the pixel work (the dot-matrix panel, the clock hands). Pixels are
// 0xFFRRGGBB, the layout of QImage::Format_RGB32, so a window can show the buffer as it is.
struct PixelBuffer
{
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // row by row, width * height

    PixelBuffer() = default;
    PixelBuffer(int w, int h, uint32_t fill = 0xFF000000u)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), fill)
    {
    }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    // The pixel at (x, y), or -1 for a point outside the image.
    int64_t get(int x, int y) const
    {
        return contains(x, y) ? static_cast<int64_t>(pixels[static_cast<size_t>(y) * width + x])
                              : -1;
    }

    // Sets one pixel; a point outside the image is ignored.
    void set(int x, int y, uint32_t colour)
    {
        if (contains(x, y))
            pixels[static_cast<size_t>(y) * width + x] = colour;
    }

    void fill(uint32_t colour) { pixels.assign(pixels.size(), colour); }
};

constexpr uint32_t rgb(unsigned red, unsigned green, unsigned blue)
{
    return 0xFF000000u | ((red & 0xFFu) << 16) | ((green & 0xFFu) << 8) | (blue & 0xFFu);
}

// The toolkit's colour values are written &H00BBGGRR; this turns one into a pixel.
constexpr uint32_t fromBgr(uint32_t bgr)
{
    return rgb(bgr & 0xFFu, (bgr >> 8) & 0xFFu, (bgr >> 16) & 0xFFu);
}
