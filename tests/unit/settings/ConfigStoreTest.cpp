/*
 * Checks reading and writing the settings file on a real disk, each test in its own temporary
 * folder. The writer fills a new file beside the old one and renames it into place, so the old
 * file stays whole until the last step. The tests therefore look at the content, the permissions
 * and the names left in the folder. A file system with one failing step shows that each failure is
 * reported and cleaned up.
 */
#include "ConfigStore.h"

#include "ConfigFormat.h"
#include "ConfigValuesText.h"
#include "PosixConfigFileSystem.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Holds values of several kinds, among them a message with blanks at both ends, so that the round
// trip shows a lost or trimmed field.
ConfigValues changedValues()
{
    ConfigValues values;
    values.general.SnoozeTime = 5;
    values.general.TimeFormat24 = false;
    values.general.TimeFormat12 = true;
    values.alarm.AlarmMessage = " Tea time ";
    values.alarm.TimeHR = "16";
    values.LCDDotLevel = 200;
    values.menu.AutoHideLCD = false;
    return values;
}

mode_t permissionsOf(const std::string &path)
{
    // Zeroed, so a failed stat reports permissions of 0 as well as the failure itself.
    struct stat status
    {
    };
    EXPECT_EQ(::stat(path.c_str(), &status), 0);
    return status.st_mode & 0777;
}

TEST(ConfigStore, MissingFileAppliesNothing)
{
    TemporaryFolder folder;
    // Starts from changed values, because a reader that reset them to the defaults would go
    // unnoticed otherwise.
    ConfigValues values = changedValues();
    ReadConfig(folder.path(), 1, values);
    EXPECT_EQ(describe(values), describe(changedValues()));
}

TEST(ConfigStore, WriteThenReadGivesEveryValueBack)
{
    TemporaryFolder folder;
    ASSERT_TRUE(WriteConfig(folder.path(), changedValues()));
    EXPECT_EQ(folder.names(), std::vector<std::string> { "Config.dat" });
    EXPECT_EQ(permissionsOf(folder.file("Config.dat")), 0644u);

    ConfigValues read;
    ReadConfig(folder.path(), 1, read);
    EXPECT_EQ(describe(read), describe(changedValues()));
}

TEST(ConfigStore, RewriteKeepsTheOldFilesPermissions)
{
    TemporaryFolder folder;
    folder.write("Config.dat", "old");
    // 0600 differs from the 0644 a new file gets, so the test sees whether the old permissions
    // were carried over.
    ASSERT_EQ(::chmod(folder.file("Config.dat").c_str(), 0600), 0);

    ASSERT_TRUE(WriteConfig(folder.path(), changedValues()));
    EXPECT_EQ(folder.read("Config.dat"), formatConfig(changedValues()));
    EXPECT_EQ(permissionsOf(folder.file("Config.dat")), 0600u);
    EXPECT_EQ(folder.names(), std::vector<std::string> { "Config.dat" });
}

// What a run killed between creating the new file and the rename may leave behind, or what a
// user may have put in its place.
TEST(ConfigStore, ALeftOverNewFileOrFolderDoesNotStopTheRewrite)
{
    // A left-over plain file is gone after the rewrite, while a folder or a link of that name
    // stays and the writer has to manage without it.
    const struct
    {
        const char *name;
        std::function<void(TemporaryFolder &)> leave;
        std::vector<std::string> namesAfter;
    } rows[] = {
        { "file", [](TemporaryFolder &f) { f.write("Config.dat.new", "left over"); },
            { "Config.dat" } },
        { "folder",
            [](TemporaryFolder &f) {
                // A failing ASSERT leaves only this function, not the test, and may be used here
                // because the function returns nothing.
                ASSERT_EQ(::mkdir(f.file("Config.dat.new").c_str(), 0755), 0);
                f.write("Config.dat.new/inside", "kept");
            },
            { "Config.dat", "Config.dat.new" } },
        { "link",
            [](TemporaryFolder &f) {
                // The target does not exist. Writing through the link would create "elsewhere" in
                // the folder, and the list of names would show it.
                ASSERT_EQ(::symlink("elsewhere", f.file("Config.dat.new").c_str()), 0);
            },
            { "Config.dat", "Config.dat.new" } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        TemporaryFolder folder;
        folder.write("Config.dat", "old");
        row.leave(folder);
        ASSERT_TRUE(WriteConfig(folder.path(), changedValues()));
        EXPECT_EQ(folder.read("Config.dat"), formatConfig(changedValues()));
        EXPECT_EQ(folder.names(), row.namesAfter);
    }
}

TEST(ConfigStore, ASettingsFileThatIsALinkStaysALinkAndItsTargetIsRewritten)
{
    TemporaryFolder folder;
    ASSERT_EQ(::mkdir(folder.file("kept").c_str(), 0755), 0);
    folder.write("kept/settings.txt", "old");
    ASSERT_EQ(::chmod(folder.file("kept/settings.txt").c_str(), 0640), 0);
    // A relative target is resolved from the folder of the link, not from the working directory.
    ASSERT_EQ(::symlink("kept/settings.txt", folder.file("Config.dat").c_str()), 0);

    ASSERT_TRUE(WriteConfig(folder.path(), changedValues()));
    struct stat status
    {
    };
    // lstat looks at the link itself, where stat would follow it and report the plain file behind
    // it.
    ASSERT_EQ(::lstat(folder.file("Config.dat").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    // Renaming onto Config.dat would replace the link and leave this file old, so the new file has
    // to take the place of the target.
    EXPECT_EQ(folder.read("kept/settings.txt"), formatConfig(changedValues()));
    EXPECT_EQ(permissionsOf(folder.file("kept/settings.txt")), 0640u);
    EXPECT_EQ(folder.names(), (std::vector<std::string> { "Config.dat", "kept" }));
}

// The steps of a rewrite in the order they happen; a test picks the one that fails.
enum class Step { Open, Write, Sync, Close, Rename };

// The real file steps with one of them failing; a failing write first writes half of what it
// was given, as a disk that fills up does.
class FailingFileSystem : public PosixConfigFileSystem
{
public:
    explicit FailingFileSystem(Step step) : m_step(step) { }

    int createTemporary(
        const std::string &preferred, mode_t permissions, std::string &path) override
    {
        // -1 stands for a file that could not be opened, and nothing is created on disk.
        return m_step == Step::Open
            ? -1
            : PosixConfigFileSystem::createTemporary(preferred, permissions, path);
    }
    ssize_t write(int file, const char *data, size_t size) override
    {
        if (m_step != Step::Write)
            return PosixConfigFileSystem::write(file, data, size);
        // The first call reports a short count, so the caller has to go on with the rest, and that
        // second call fails. The temporary file then holds half a configuration, which must not
        // reach Config.dat.
        if (m_writes++ == 0)
            return PosixConfigFileSystem::write(file, data, size / 2);
        return -1;
    }
    bool sync(int file) override
    {
        // When this step is the failing one, the real sync is not called at all.
        return m_step != Step::Sync && PosixConfigFileSystem::sync(file);
    }
    bool close(int file) override
    {
        // The real close runs even when a failure is to be reported, so that the descriptor is not
        // left open.
        const bool closed = PosixConfigFileSystem::close(file);
        return m_step != Step::Close && closed;
    }
    bool rename(const std::string &from, const std::string &to) override
    {
        // The complete new file is still there under its temporary name, so the writer has to
        // remove it.
        return m_step != Step::Rename && PosixConfigFileSystem::rename(from, to);
    }

private:
    Step m_step;
    int m_writes = 0;
};

TEST(ConfigStore, FailedRewriteLeavesThePreviousFileWholeAndNoTemporaryFile)
{
    const struct
    {
        const char *name;
        Step step;
    } cases[] = {
        { "open fails", Step::Open },
        { "disk full partway", Step::Write },
        { "sync fails", Step::Sync },
        { "close fails", Step::Close },
        { "rename fails", Step::Rename },
    };
    for (const auto &row : cases) {
        SCOPED_TRACE(row.name);
        TemporaryFolder folder;
        // The defaults differ from the changed values, so even a partial replacement would show.
        const std::string previous = formatConfig(ConfigValues());
        folder.write("Config.dat", previous);

        FailingFileSystem fileSystem(row.step);
        EXPECT_FALSE(WriteConfig(folder.path(), changedValues(), fileSystem));
        EXPECT_EQ(folder.read("Config.dat"), previous);
        EXPECT_EQ(folder.names(), std::vector<std::string> { "Config.dat" });
    }
}

TEST(ConfigStore, AReadOnlyFileIsLeftByteForByte)
{
    // Root passes the permission checks, so the refusal expected below would not come.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root, whose direct write would succeed too";
    TemporaryFolder folder;
    const std::string previous = formatConfig(ConfigValues());
    folder.write("Config.dat", previous);
    // The folder stays writable, and a rename asks only for rights on the folder. The refusal must
    // therefore come from looking at the file's own permissions.
    ASSERT_EQ(::chmod(folder.file("Config.dat").c_str(), 0444), 0);

    EXPECT_FALSE(WriteConfig(folder.path(), changedValues()));
    EXPECT_EQ(folder.read("Config.dat"), previous);
    EXPECT_EQ(permissionsOf(folder.file("Config.dat")), 0444u);
    EXPECT_EQ(folder.names(), std::vector<std::string> { "Config.dat" });
}

TEST(ConfigStore, ReadOnlyFolderLeavesTheFileAsItWas)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not stop root; the failing open above covers this";
    TemporaryFolder folder;
    const std::string previous = formatConfig(ConfigValues());
    folder.write("Config.dat", previous);
    // Without write permission on the folder no file can be created or renamed in it. Config.dat
    // itself can still be written, so the test would also notice a writer that fell back to
    // overwriting it in place.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);

    EXPECT_FALSE(WriteConfig(folder.path(), changedValues()));
    EXPECT_EQ(folder.read("Config.dat"), previous);
    EXPECT_EQ(folder.names(), std::vector<std::string> { "Config.dat" });
}

} // namespace
