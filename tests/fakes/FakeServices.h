#pragma once

#include "FakeClock.h"
#include "FakeInstanceTest.h"
#include "FakeKeyState.h"
#include "FakeMediaPlayer.h"
#include "FakeMessageBox.h"
#include "FakeScreen.h"
#include "FakeSoundServices.h"
#include "FakeTray.h"
#include "FakeWindowPlacement.h"
#include "Services.h"
#include "TempProgramFolder.h"

// One of each fake and a fresh program folder, handed to the windows as their services.
struct FakeServices
{
    FakeClock clock;
    FakeScreen screen;
    FakeWindowPlacement placement;
    FakeTray tray;
    FakeInstanceTest instance;
    FakeSoundServices sound;
    FakeMediaPlayer mediaPlayer;
    FakeKeyState keys;
    FakeMessageBox messageBox;
    TempProgramFolder folder;

    Services services();
};
