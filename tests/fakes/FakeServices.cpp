/*
 * Hands out pointers to this object's own fakes, so it must outlive the Services made from it.
 */
#include "FakeServices.h"

Services FakeServices::services()
{
    Services services;
    services.clock = &clock;
    services.screen = &screen;
    services.placement = &placement;
    services.tray = &tray;
    services.instance = &instance;
    services.sound = &sound;
    services.mediaPlayer = &mediaPlayer;
    services.keys = &keys;
    services.messageBox = &messageBox;
    services.programFolder = folder.path();
    return services;
}
