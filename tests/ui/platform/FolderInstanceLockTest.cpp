#include "FolderInstanceLock.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

#include <memory>
#include <sys/wait.h>
#include <unistd.h>

TEST(FolderInstanceLock, ASecondCopyInTheSameFolderFindsTheFirst)
{
    TempProgramFolder folder;
    FolderInstanceLock first(folder.path());
    ASSERT_FALSE(first.PrevInstance());

    FolderInstanceLock second(folder.path());
    EXPECT_TRUE(second.PrevInstance());
    // The first keeps its lock however often it asks.
    EXPECT_FALSE(first.PrevInstance());
}

TEST(FolderInstanceLock, CopiesInDifferentFoldersDoNotBlockEachOther)
{
    TempProgramFolder folderA;
    TempProgramFolder folderB;
    FolderInstanceLock a(folderA.path());
    FolderInstanceLock b(folderB.path());
    EXPECT_FALSE(a.PrevInstance());
    EXPECT_FALSE(b.PrevInstance());
    EXPECT_NE(a.lockFilePath(), b.lockFilePath());
}

TEST(FolderInstanceLock, TheSameFolderByAnotherPathIsTheSameLock)
{
    TempProgramFolder folder;
    FolderInstanceLock first(folder.path());
    ASSERT_FALSE(first.PrevInstance());
    FolderInstanceLock second(folder.path() + "/./");
    EXPECT_TRUE(second.PrevInstance());
}

TEST(FolderInstanceLock, ANewStartSucceedsOnceTheFirstHasGone)
{
    TempProgramFolder folder;
    auto first = std::make_unique<FolderInstanceLock>(folder.path());
    ASSERT_FALSE(first->PrevInstance());
    first.reset();

    FolderInstanceLock next(folder.path());
    EXPECT_FALSE(next.PrevInstance());
}

TEST(FolderInstanceLock, ALockLeftByAKilledProcessDoesNotBlock)
{
    TempProgramFolder folder;
    FolderInstanceLock probe(folder.path());
    const std::string lockPath = probe.lockFilePath();

    // A process id that surely belongs to no running process: a child that has ended.
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    ASSERT_GT(child, 0);
    waitpid(child, nullptr, 0);

    QFile stale(QString::fromStdString(lockPath));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly | QIODevice::Truncate));
    stale.write(
        QByteArray::number(child) + "\nbelfry\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();

    EXPECT_FALSE(probe.PrevInstance());
    FolderInstanceLock second(folder.path());
    EXPECT_TRUE(second.PrevInstance());
}
