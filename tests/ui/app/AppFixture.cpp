/*
 * Makes test sounds that carry their number in one sample, reads that number back, and finds menu
 * items by caption.
 */
#include "AppFixture.h"

#include "TestWave.h"

#include <QAction>
#include <QMenu>

namespace {

// The first sample carries the sound's name, so a test can tell the sounds apart.
constexpr size_t kNameSampleOffset = 56;

} // namespace

std::vector<uint8_t> AppTest::stubSound(int name, const std::string &type)
{
    // Other types and numbers outside 1 to 16 give an empty result.
    if (type != "SOUND" || name < 1 || name > 16)
        return {};
    std::vector<uint8_t> riff = makeTestWave(1000);
    riff[kNameSampleOffset] = static_cast<uint8_t>(name);
    return riff;
}

int AppTest::soundName(const std::vector<uint8_t> &riff)
{
    // 0 means no number, as the real ones start at 1.
    return riff.size() > kNameSampleOffset ? riff[kNameSampleOffset] : 0;
}

QAction *findAction(QMenu *menu, const QString &caption)
{
    // Depth first: the first match in menu order wins.
    for (QAction *action : menu->actions()) {
        if (action->text() == caption)
            return action;
        if (action->menu())
            if (QAction *inner = findAction(action->menu(), caption))
                return inner;
    }
    return nullptr;
}
