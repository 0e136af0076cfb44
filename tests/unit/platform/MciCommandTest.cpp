/*
 * Passes command strings to parseMciCommand and checks the kind and path it returns. Two commands
 * must match in full; the open command is known by its fixed beginning and end, and everything
 * between them is the path. Anything else comes back as Refused with an empty path.
 */
#include "MciCommand.h"

#include <gtest/gtest.h>

using Kind = MciCommand::Kind;

TEST(MciCommand, AcceptsTheThreeCommandsTheProgramSends)
{
    struct Row
    {
        const char *name;
        std::string command;
        Kind kind;
        std::string path;
    };
    // The empty path is the shortest open command: 6 characters up to the first quote and 11 from
    // the second, 17 in all.
    const Row rows[] = {
        { "close all", "close all", Kind::CloseAll, "" },
        { "play med", "play med", Kind::Play, "" },
        { "open a file", "open \"/home/me/belfry/Alarm.mid\" alias med", Kind::Open,
            "/home/me/belfry/Alarm.mid" },
        { "open with no file chosen", "open \"/home/me/belfry/\" alias med", Kind::Open,
            "/home/me/belfry/" },
        { "open an empty path", "open \"\" alias med", Kind::Open, "" },
        { "blanks in the path", "open \"/a b/c d.mid\" alias med", Kind::Open, "/a b/c d.mid" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const MciCommand parsed = parseMciCommand(row.command);
        EXPECT_EQ(parsed.kind, row.kind);
        EXPECT_EQ(parsed.path, row.path);
    }
}

TEST(MciCommand, APathIsTakenWholeAndNeverParsedFurther)
{
    struct Row
    {
        const char *name;
        std::string command;
        std::string path;
    };
    // The closing quote is the one that starts the final alias part, not the first one met, so in
    // the first row the path runs on through the inner quote to x" alias med.
    const Row rows[] = {
        { "the alias inside the path", "open \"x\" alias med\" alias med", "x\" alias med" },
        { "a command after a quote", "open \"x\" alias med notify\" alias med",
            "x\" alias med notify" },
        { "quotes and newlines", "open \"a\"b\nplay med\r\n\" alias med", "a\"b\nplay med\r\n" },
        { "a path made of a quote", "open \"\"\" alias med", "\"" },
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const MciCommand parsed = parseMciCommand(row.command);
        EXPECT_EQ(parsed.kind, Kind::Open);
        EXPECT_EQ(parsed.path, row.path);
    }
}

TEST(MciCommand, RefusesEveryOtherCommand)
{
    // The NUL is added as a separate character because a literal converted to std::string ends at
    // its first NUL. The command would then lose its alias part and be refused for that instead.
    const std::string withNul = std::string("open \"/tmp/a.mid") + '\0' + "x\" alias med";
    // Matching is exact in case and blanks. In the row with a single quote, that quote would have
    // to both open and close the path: the text has 16 characters, one short of the two fixed
    // parts.
    const std::string rows[] = {
        "",
        "play med notify",
        "play med wait",
        "play med from 0",
        "open x",
        "open \"x\"",
        "open \"x\" alias other",
        "open \"x\" alias med ",
        " open \"x\" alias med",
        "open \"x\" type sequencer alias med2",
        "open \" alias med",
        "close med",
        "close all ",
        "close all\n",
        "stop med",
        "CLOSE ALL",
        "Play Med",
        "OPEN \"x\" ALIAS MED",
        "set med time format ms",
        withNul,
    };
    for (const std::string &command : rows) {
        // PrintToString escapes the newline and the NUL, so a failing row can be told apart in the
        // output.
        SCOPED_TRACE(testing::PrintToString(command));
        const MciCommand parsed = parseMciCommand(command);
        EXPECT_EQ(parsed.kind, Kind::Refused);
        EXPECT_EQ(parsed.path, "");
    }
}
