/*
 * Copies a picture into a plain buffer of 32-bit pixels, row by row, with the top byte of each
 * pixel set to FF.
 */
#include "ImageConversion.h"

#include <QImage>

PixelBuffer toPixelBuffer(const QImage &image)
{
    // A null picture gives a default-constructed buffer.
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PixelBuffer buffer(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const uint32_t *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            buffer.pixels[static_cast<size_t>(y) * rgb.width() + x] = line[x] | 0xFF000000u;
    }
    return buffer;
}
