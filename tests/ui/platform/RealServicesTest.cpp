#include "RealServices.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

TEST(RealServices, HandsOutEveryServiceAndTheExecutablesFolder)
{
    RealServices real;
    const Services services = real.services();
    EXPECT_NE(services.clock, nullptr);
    EXPECT_NE(services.screen, nullptr);
    EXPECT_NE(services.placement, nullptr);
    EXPECT_NE(services.tray, nullptr);
    EXPECT_NE(services.instance, nullptr);
    EXPECT_NE(services.sound, nullptr);
    EXPECT_NE(services.mediaPlayer, nullptr);
    EXPECT_NE(services.keys, nullptr);
    EXPECT_NE(services.messageBox, nullptr);
    EXPECT_EQ(services.programFolder, QCoreApplication::applicationDirPath().toStdString());
}
