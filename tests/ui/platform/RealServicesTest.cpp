#include "RealServices.h"

#include "Clock.h"
#include "KeyState.h"
#include "Screen.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <ctime>

namespace {

// Seconds since the start of 2000, good enough to compare two local times a moment apart.
long long secondsOf(int year, int month, int day, int hour, int minute, int second)
{
    std::tm parts {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    return static_cast<long long>(timegm(&parts));
}

} // namespace

TEST(RealServices, AnswerFromTheSystemAndTheToolkitOfTheRunningProgram)
{
    RealServices real;
    const Services services = real.services();

    // The system's local time.
    const std::time_t before = std::time(nullptr);
    const LocalTime now = services.clock->now();
    std::tm local {};
    localtime_r(&before, &local);
    const long long difference
        = secondsOf(now.year, now.month, now.day, now.hour, now.minute, now.second)
        - secondsOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min, local.tm_sec);
    EXPECT_GE(difference, 0);
    EXPECT_LE(difference, 2);

    // The toolkit's screen in twips, 15 to the pixel at 96 dots to the inch.
    const QSize pixels = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(services.screen->twipsPerPixelX(), 15);
    EXPECT_EQ(services.screen->twipsPerPixelY(), 15);
    EXPECT_EQ(services.screen->widthTwips(), pixels.width() * 15);
    EXPECT_EQ(services.screen->heightTwips(), pixels.height() * 15);

    // Off the X server the keys are read from the program's own key events: none came.
    EXPECT_EQ(services.keys->GetAsyncKeyState(VK_F1), 0);
    EXPECT_EQ(services.keys->GetAsyncKeyState(VK_F2), 0);

    EXPECT_EQ(services.programFolder, QCoreApplication::applicationDirPath().toStdString());
}
