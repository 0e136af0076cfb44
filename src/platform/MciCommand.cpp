#include "MciCommand.h"

namespace {

const std::string kOpenPrefix = "open \"";
const std::string kOpenSuffix = "\" alias med";

bool startsWith(const std::string &text, const std::string &prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string &text, const std::string &suffix)
{
    return text.size() >= suffix.size()
        && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

MciCommand parseMciCommand(const std::string &command)
{
    if (command == "close all")
        return { MciCommand::Kind::CloseAll, {} };
    if (command == "play med")
        return { MciCommand::Kind::Play, {} };

    // The prefix and suffix must not share the quote between them, hence the strict length.
    if (command.size() > kOpenPrefix.size() + kOpenSuffix.size() - 1
        && startsWith(command, kOpenPrefix) && endsWith(command, kOpenSuffix)) {
        std::string path = command.substr(
            kOpenPrefix.size(), command.size() - kOpenPrefix.size() - kOpenSuffix.size());
        // A NUL would cut the name short when it reaches the C library, naming another file.
        if (path.find('\0') != std::string::npos)
            return {};
        return { MciCommand::Kind::Open, path };
    }
    return {};
}
