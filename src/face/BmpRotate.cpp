#include "BmpRotate.h"

#include "Rounding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr uint32_t kRgbMask = 0x00FFFFFFu;
constexpr uint32_t kPureWhite = 0x00FFFFFFu;

// The angle of the column i = 0. The constant is the program's own, held in single precision
// like every angle of the loop.
const float kQuarterTurn = static_cast<float>(3.14159265359 / 2);

// The polar form of one offset (i, j) of the target's quarter: its angle, held in single
// precision, and its rounded distance, on which the samples lie in whole-pixel rings.
struct PolarOffset
{
    float a;
    int16_t r;
};

PolarOffset polarOffset(int16_t i, int16_t j)
{
    const int32_t squared = int32_t(i) * i + int32_t(j) * j;
    return { rotationAngle(i, j), roundToInt16(std::sqrt(double(squared))) };
}

// The polar offsets do not depend on the angle, so they are worked out once for a size of the
// square and kept; each redraw then only turns them. The values are the ones the loop would
// compute, so the drawing stays the same to the bit.
class PolarTable
{
public:
    explicit PolarTable(int16_t n)
        : m_n(n), m_side(n + 1), m_offsets(static_cast<size_t>(m_side) * m_side)
    {
        for (int16_t i = 0; i <= n; ++i)
            for (int16_t j = 0; j <= n; ++j)
                m_offsets[static_cast<size_t>(i) * m_side + j] = polarOffset(i, j);
    }

    int16_t n() const { return m_n; }
    const PolarOffset &at(int i, int j) const
    {
        return m_offsets[static_cast<size_t>(i) * m_side + j];
    }

private:
    int16_t m_n;
    int m_side;
    std::vector<PolarOffset> m_offsets;
};

const PolarTable &polarTable(int16_t n)
{
    // One face size is drawn for the whole run; another size simply builds its own table.
    static std::unique_ptr<PolarTable> table;
    if (!table || table->n() != n)
        table = std::make_unique<PolarTable>(n);
    return *table;
}

// The square of the farthest distance of any source pixel from the source's centre.
int64_t farthestSquared(const PixelBuffer &source, int sx, int sy)
{
    auto squared = [](int64_t x, int64_t y) { return x * x + y * y; };
    const int64_t right = source.width - 1 - sx;
    const int64_t bottom = source.height - 1 - sy;
    const int64_t left = sx;
    const int64_t top = sy;
    return std::max(
        { squared(left, top), squared(right, top), squared(left, bottom), squared(right, bottom) });
}

void plot(PixelBuffer &target, int x, int y, int64_t colour, OverdrawnPixels *overdrawn)
{
    if (colour == -1 || (static_cast<uint32_t>(colour) & kRgbMask) == kPureWhite)
        return;
    if (overdrawn && target.contains(x, y)) {
        const uint32_t index = static_cast<uint32_t>(y * target.width + x);
        overdrawn->emplace_back(index, target.pixels[index]);
    }
    target.set(x, y, static_cast<uint32_t>(colour));
}

} // namespace

float rotationAngle(int16_t i, int16_t j)
{
    return i == 0 ? kQuarterTurn : static_cast<float>(std::atan(double(j) / double(i)));
}

int16_t rotationCentre(int scaleSize)
{
    return roundToInt16(scaleSize / 2.0);
}

int16_t rotationHalfSide(int scaleWidth, int scaleHeight)
{
    int16_t m = roundToInt16(scaleWidth);
    if (m < scaleHeight)
        m = roundToInt16(scaleHeight);
    return roundToInt16(m / 2.0 - 1);
}

void bmp_rotate(
    const PixelBuffer &source, PixelBuffer &target, float theta, OverdrawnPixels *overdrawn)
{
    const int16_t sx = rotationCentre(source.width);
    const int16_t sy = rotationCentre(source.height);
    const int16_t tx = rotationCentre(target.width);
    const int16_t ty = rotationCentre(target.height);
    const int16_t n = rotationHalfSide(target.width, target.height);
    if (n < 0)
        return;

    // Rounding moves a sample by at most 0.71 pixel from its ring, so a ring of radius r reads no
    // source pixel once r - 1 lies beyond the farthest one: such steps would draw nothing.
    const int64_t reachSquared = farthestSquared(source, sx, sy);

    const PolarTable &table = polarTable(n);
    for (int16_t i = 0; i <= n; ++i) {
        for (int16_t j = 0; j <= n; ++j) {
            const PolarOffset &offset = table.at(i, j);
            const int64_t inner = offset.r - 1;
            if (inner > 0 && inner * inner > reachSquared)
                continue;
            const double turned = double(offset.a) - double(theta);
            const int d = roundToInt16(offset.r * std::cos(turned));
            const int e = roundToInt16(offset.r * std::sin(turned));

            const int64_t p1 = source.get(sx + d, sy + e);
            const int64_t p2 = source.get(sx - d, sy - e);
            const int64_t p3 = source.get(sx + e, sy - d);
            const int64_t p4 = source.get(sx - e, sy + d);

            plot(target, tx + i + 3, ty + j + 1, p1, overdrawn);
            plot(target, tx - i + 3, ty - j + 1, p2, overdrawn);
            plot(target, tx + j + 3, ty - i + 1, p3, overdrawn);
            plot(target, tx - j + 3, ty + i + 1, p4, overdrawn);
        }
    }
}
