#include "AppFixture.h"

#include "SevenSegment.h"

#include <QLabel>
#include <QTimer>

#include <map>

namespace {

std::vector<int> digitsOf(const LCD_GUI &gui)
{
    std::vector<int> digits;
    for (const SevenSegment *display : gui.SevenSegments)
        digits.push_back(display->digitvalue());
    return digits;
}

} // namespace

// Each of the window's timers is told apart by what one of its ticks does: the digit block
// (the hands' timer), the chime caption (the chime timer), or neither (the system timer). The
// chime windows are one second wide, so the chime timer must be the 500 ms one.
TEST_F(AppTest, EachTimerRunsItsOwnJobAtItsOwnInterval)
{
    fakes.clock.set(2026, 12, 19, 13, 5, 20);
    start();
    std::map<std::string, int> intervals;
    const QList<QTimer *> timers = gui->findChildren<QTimer *>(Qt::FindDirectChildrenOnly);
    for (QTimer *timer : timers) {
        EXPECT_TRUE(timer->isActive());
        EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);
        for (SevenSegment *display : gui->SevenSegments)
            display->setDigitvalue(8);
        gui->Label1->setText(QStringLiteral("marker"));
        QMetaObject::invokeMethod(timer, "timeout");
        const bool digitsSet = digitsOf(*gui) == std::vector<int> { 1, 3, 0, 5 };
        const bool captionSet = gui->Label1->text() != QStringLiteral("marker");
        EXPECT_FALSE(digitsSet && captionSet);
        const std::string job = digitsSet ? "digits" : captionSet ? "chimes" : "system";
        EXPECT_EQ(intervals.count(job), 0u) << "two timers for " << job;
        intervals[job] = timer->interval();
    }
    EXPECT_EQ(intervals,
        (std::map<std::string, int> { { "digits", 1000 }, { "chimes", 500 }, { "system", 1000 } }));
    EXPECT_EQ(gui->systemTimer()->interval(), intervals["system"]);
}
