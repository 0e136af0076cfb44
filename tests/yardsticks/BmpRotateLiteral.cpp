/*
 * Draws source into target turned by theta about the centre. Each offset (i, j) in one quadrant
 * becomes a distance and an angle, the angle is shifted by theta, and the source offset (d, e)
 * that results serves four target points a quarter turn apart.
 */
#include "BmpRotateLiteral.h"

#include "BmpRotate.h"
#include "Rounding.h"

#include <cmath>

void bmpRotateLiteral(const PixelBuffer &source, PixelBuffer &target, float theta)
{
    const int16_t sx = rotationCentre(source.width);
    const int16_t sy = rotationCentre(source.height);
    const int16_t tx = rotationCentre(target.width);
    const int16_t ty = rotationCentre(target.height);
    const int16_t n = rotationHalfSide(target.width, target.height);

    for (int16_t i = 0; i <= n; ++i) {
        for (int16_t j = 0; j <= n; ++j) {
            // With i at 0 the division has no usable result, so the angle is set to a quarter
            // turn.
            const float a = i == 0 ? static_cast<float>(3.14159265359 / 2)
                                   : static_cast<float>(std::atan(double(j) / double(i)));
            // The distance is rounded before d and e are worked out from it and rounded again;
            // dropping this step would pick other source pixels.
            const int16_t r = roundToInt16(std::sqrt(double(int32_t(i) * i + int32_t(j) * j)));
            const int16_t d = roundToInt16(r * std::cos(double(a) - double(theta)));
            const int16_t e = roundToInt16(r * std::sin(double(a) - double(theta)));

            const int64_t colours[4] = { source.get(sx + d, sy + e), source.get(sx - d, sy - e),
                source.get(sx + e, sy - d), source.get(sx - e, sy + d) };
            const int points[4][2] = { { tx + i + 3, ty + j + 1 }, { tx - i + 3, ty - j + 1 },
                { tx + j + 3, ty - i + 1 }, { tx - j + 3, ty + i + 1 } };
            for (int k = 0; k < 4; ++k) {
                // Pixels that read as -1 or white are skipped, so target keeps what it had there.
                if (colours[k] == -1 || (colours[k] & 0xFFFFFF) == 0xFFFFFF)
                    continue;
                target.set(points[k][0], points[k][1], static_cast<uint32_t>(colours[k]));
            }
        }
    }
}
