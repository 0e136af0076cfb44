#include "FolderInstanceLock.h"
#include "TempProgramFolder.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace {

// A process id that surely belongs to no running process: a child that has ended.
pid_t deadProcessId()
{
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

void writeFile(const std::string &path, const QByteArray &contents)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// Another copy of the program in a process of its own: it takes the lock, says so through a
// pipe and holds it until it is killed.
class LockingChild
{
public:
    explicit LockingChild(const std::string &folder)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            close(fds[0]);
            FolderInstanceLock lock(folder);
            const char taken = lock.PrevInstance() ? 'n' : 'y';
            [[maybe_unused]] const ssize_t written = write(fds[1], &taken, 1);
            for (;;)
                pause();
        }
        close(fds[1]);
        char answer = 0;
        tookLock = read(fds[0], &answer, 1) == 1 && answer == 'y';
        close(fds[0]);
    }
    ~LockingChild() { kill(); }

    void kill()
    {
        if (pid <= 0)
            return;
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    pid_t pid = -1;
    bool tookLock = false;
};

} // namespace

#include <csignal>
#include <memory>
#include <string>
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

TEST(FolderInstanceLock, AFileLeftWithoutALiveHolderIsTakenOver)
{
    struct Row
    {
        const char *name;
        QByteArray contents;
    };
    const Row rows[] = {
        { "empty, as a kill between creating and writing it leaves it", QByteArray() },
        { "garbage", QByteArray("\x01\xff not a process\n") },
        { "naming a dead process",
            QByteArray::number(deadProcessId()) + "\nbelfry\n"
                + QSysInfo::machineHostName().toUtf8() + "\n" },
        // A process id reused by an unrelated live process says nothing about a copy of ours.
        { "naming a live process that holds no lock", QByteArray::number(getppid()) + "\n" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TempProgramFolder folder;
        FolderInstanceLock probe(folder.path());
        writeFile(probe.lockFilePath(), row.contents);

        EXPECT_FALSE(probe.PrevInstance());
        EXPECT_TRUE(probe.isLocked());
        // The taken-over lock keeps the next copy out as any other does.
        FolderInstanceLock second(folder.path());
        EXPECT_TRUE(second.PrevInstance());
    }
}

TEST(FolderInstanceLock, ALiveCopyInAnotherProcessKeepsANewStartOutUntilItIsKilled)
{
    TempProgramFolder folder;
    LockingChild child(folder.path());
    ASSERT_TRUE(child.tookLock);

    FolderInstanceLock second(folder.path());
    EXPECT_TRUE(second.PrevInstance());
    EXPECT_FALSE(second.isLocked());
    // However often it asks, a live copy's lock is never taken from it.
    EXPECT_TRUE(second.PrevInstance());

    // Killed without a chance to clean up, the lock goes with the process; the file stays.
    child.kill();
    EXPECT_TRUE(QFile::exists(QString::fromStdString(second.lockFilePath())));
    FolderInstanceLock third(folder.path());
    EXPECT_FALSE(third.PrevInstance());
}

TEST(FolderInstanceLock, TheFileGoesWithTheCopyThatHeldItAndOnlyWithIt)
{
    TempProgramFolder folder;
    auto first = std::make_unique<FolderInstanceLock>(folder.path());
    ASSERT_FALSE(first->PrevInstance());
    const QString path = QString::fromStdString(first->lockFilePath());
    ASSERT_TRUE(QFile::exists(path));

    {
        FolderInstanceLock refused(folder.path());
        ASSERT_TRUE(refused.PrevInstance());
    }
    // A copy that was kept out leaves the holder's file alone.
    EXPECT_TRUE(QFile::exists(path));

    first.reset();
    EXPECT_FALSE(QFile::exists(path));
}
