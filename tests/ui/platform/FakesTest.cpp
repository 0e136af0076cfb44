/*
 * Checks the fakes that other tests rely on, so that a failure there can be trusted to lie in the
 * program. The tray fake turns messages into mouse moves on a registered window handle, and the
 * sound fake takes its sense of time from a FakeClock when it is given one. Clock and keys are
 * moved only by explicit calls, which makes their answers repeatable. The fakes also log calls,
 * refused ones included, and several tests compare those logs.
 */
#include "FakeServices.h"
#include "TestWave.h"
#include "WindowHandles.h"

#include <gtest/gtest.h>

namespace {

// Keeps only the x coordinate, because that is where the tray's message number arrives.
class RecordingReceiver : public MouseMoveReceiver
{
public:
    void Form_MouseMove(int16_t, int16_t, float x, float) override { xs.push_back(x); }
    std::vector<float> xs;
};

// A window handle for the test's receiver, given back when the test ends.
class HandleGuard
{
public:
    explicit HandleGuard(MouseMoveReceiver *receiver)
        : handle(registerWindowHandle(nullptr, receiver))
    {
    }
    ~HandleGuard() { unregisterWindowHandle(handle); }
    const uint32_t handle;
};

// Fills in a record as the program would register it, with WM_MOUSEMOVE as the callback message;
// the byte checks in the tray test depend on that choice.
NOTIFYICONDATA recordFor(uint32_t hWnd)
{
    NOTIFYICONDATA record;
    record.hWnd = hWnd;
    record.uID = 1;
    record.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    record.uCallbackMessage = WM_MOUSEMOVE;
    return record;
}

} // namespace

TEST(FakeTray, DeliversMessagesAsTwipsOnlyWhileTheIconIsAdded)
{
    FakeTray tray;
    RecordingReceiver receiver;
    // Declared after the receiver, so the handle is given back before the receiver it points to is
    // destroyed.
    HandleGuard window(&receiver);

    EXPECT_FALSE(tray.deliver(WM_LBUTTONDBLCLK));
    EXPECT_TRUE(tray.Shell_NotifyIconA(NIM_ADD, recordFor(window.handle)));
    EXPECT_TRUE(tray.isIconAdded());
    // A second add is refused while the icon is there, yet it is still logged: hence two NIM_ADD
    // calls and three calls in all.
    EXPECT_FALSE(tray.Shell_NotifyIconA(NIM_ADD, recordFor(window.handle)));
    EXPECT_TRUE(tray.deliver(WM_LBUTTONDBLCLK));
    EXPECT_TRUE(tray.deliver(WM_RBUTTONUP));
    EXPECT_TRUE(tray.Shell_NotifyIconA(NIM_DELETE, recordFor(window.handle)));
    EXPECT_FALSE(tray.deliver(WM_MOUSEMOVE));

    // The message number is scaled by 15 twips to the pixel: the double click, 515, arrives as
    // 7725 and the right button's release, 517, as 7755. The deliveries before the add and after
    // the delete leave nothing here.
    EXPECT_EQ(receiver.xs, (std::vector<float> { 515 * 15.0f, 517 * 15.0f }));
    ASSERT_EQ(tray.calls().size(), 3u);
    EXPECT_EQ(tray.callCount(NIM_ADD), 2);
    // The logged bytes follow the Windows record layout: its size, 88, comes first, and the
    // callback message starts at offset 16.
    EXPECT_EQ(tray.calls()[0].bytes[0], 88);
    EXPECT_EQ(tray.calls()[0].bytes[16], 0x00);
    EXPECT_EQ(tray.calls()[0].bytes[17], 0x02); // 512, little-endian
}

TEST(FakeSoundServices, InVirtualTimeASoundLastsItsLengthAndRefusesOthersMeanwhile)
{
    FakeClock clock;
    FakeSoundServices sound(clock);
    const std::vector<uint8_t> twoSeconds = makeTestWave(2000);
    const std::vector<uint8_t> short1 = makeTestWave(100);

    EXPECT_TRUE(sound.sndPlaySoundA(twoSeconds.data(), twoSeconds.size(), SND_MEMORY));
    // One millisecond short of the two seconds the sound still blocks others; the last millisecond
    // frees the device.
    clock.advanceMs(1999);
    EXPECT_TRUE(sound.isSoundPlaying());
    EXPECT_FALSE(sound.sndPlaySoundA(short1.data(), short1.size(), SND_MEMORY));
    clock.advanceMs(1);
    EXPECT_TRUE(sound.sndPlaySoundA(short1.data(), short1.size(), SND_MEMORY));

    // All three attempts are logged, but only the two accepted ones count as played.
    ASSERT_EQ(sound.soundCalls().size(), 3u);
    EXPECT_EQ(sound.playedSounds(), (std::vector<std::vector<uint8_t>> { twoSeconds, short1 }));
}

TEST(FakeSoundServices, NoDeviceOrNoWavePlaysNothing)
{
    FakeSoundServices sound;
    const std::vector<uint8_t> wave = makeTestWave(100);
    // Eighty bytes are more than a wave header needs, so it is the content that gets refused, not
    // the length.
    const std::vector<uint8_t> garbage(80, 1);
    EXPECT_TRUE(sound.sndPlaySoundA(wave.data(), wave.size(), SND_MEMORY));
    EXPECT_TRUE(
        sound.sndPlaySoundA(wave.data(), wave.size(), SND_MEMORY)); // no clock: ends at once
    EXPECT_FALSE(sound.sndPlaySoundA(garbage.data(), garbage.size(), SND_MEMORY));

    sound.setDeviceCount(0);
    EXPECT_EQ(sound.waveOutGetNumDevs(), 0u);
    EXPECT_FALSE(sound.sndPlaySoundA(wave.data(), wave.size(), SND_MEMORY));
    // Only the explicit question is counted; the refused play before this line adds nothing.
    EXPECT_EQ(sound.deviceQueries(), 1);
}

TEST(FakeSoundServices, DeviceCommandsKeepAMusicStateLikeTheRealOnes)
{
    FakeSoundServices sound;
    TempProgramFolder folder;
    ASSERT_TRUE(folder.writeFile("Alarm.mid", std::string("MThd")));
    const std::string open = "open \"" + folder.filePath("Alarm.mid") + "\" alias med";

    // Closing with nothing open still succeeds, so callers may send it before the first open.
    EXPECT_EQ(sound.mciSendStringA("close all", nullptr, 0, 1), 0u);
    EXPECT_EQ(sound.mciSendStringA(open, nullptr, 0, 1), 0u);
    EXPECT_EQ(sound.mciSendStringA("play med", nullptr, 0, 1), 0u);
    EXPECT_TRUE(sound.isMusicPlaying());
    EXPECT_EQ(sound.musicPath(), folder.filePath("Alarm.mid"));
    EXPECT_EQ(sound.mciSendStringA("close all", nullptr, 0, 1), 0u);
    EXPECT_FALSE(sound.isMusicPlaying());

    // A path that names a folder opens nothing, and as "close all" has already dropped the earlier
    // alias, the play after it fails too.
    EXPECT_NE(sound.mciSendStringA("open \"" + folder.path() + "/\" alias med", nullptr, 0, 1), 0u);
    EXPECT_NE(sound.mciSendStringA("play med", nullptr, 0, 1), 0u);
    EXPECT_NE(sound.mciSendStringA("play med notify", nullptr, 0, 1), 0u);
    EXPECT_FALSE(sound.isMusicPlaying());
    // Refused commands are logged as well: four that succeeded and three that failed.
    EXPECT_EQ(sound.mciCommands().size(), 7u);
}

TEST(FakeClock, AdvancesAcrossMidnightAndTheYearInHalfSecondTicks)
{
    FakeClock clock;
    clock.set(2023, 12, 31, 23, 59, 59);
    clock.advanceMs(500);
    // Half a second is carried inside the clock and not rounded up, so the second turns only at
    // the next tick.
    EXPECT_EQ(clock.now().second, 59);
    clock.advanceMs(500);
    const LocalTime next = clock.now();
    EXPECT_EQ(
        (std::vector<int> { next.year, next.month, next.day, next.hour, next.minute, next.second }),
        (std::vector<int> { 2024, 1, 1, 0, 0, 0 }));

    clock.set(2024, 2, 28, 12, 0, 0);
    // 2 * 86400 half-second ticks make exactly one day, which in 2024 leads to the leap day at the
    // same hour.
    for (int tick = 0; tick < 2 * 86400; ++tick)
        clock.advanceMs(500);
    EXPECT_EQ(clock.now().month, 2);
    EXPECT_EQ(clock.now().day, 29);
    EXPECT_EQ(clock.now().hour, 12);
}

TEST(FakeKeyState, APressIsLatchedUntilQueriedAndAHeldKeyStaysDown)
{
    FakeKeyState keys;
    keys.press(VK_F1);
    EXPECT_NE(keys.GetAsyncKeyState(VK_F1), 0);
    EXPECT_EQ(keys.GetAsyncKeyState(VK_F1), 0);
    EXPECT_EQ(keys.GetAsyncKeyState(VK_F2), 0);

    keys.hold(VK_F2, true);
    EXPECT_NE(keys.GetAsyncKeyState(VK_F2), 0);
    // Unlike a press, a held key is not used up by the first query.
    EXPECT_NE(keys.GetAsyncKeyState(VK_F2), 0);
    keys.hold(VK_F2, false);
    EXPECT_EQ(keys.GetAsyncKeyState(VK_F2), 0);
    EXPECT_EQ(keys.queries(), (std::vector<int> { VK_F1, VK_F1, VK_F2, VK_F2, VK_F2, VK_F2 }));
}
