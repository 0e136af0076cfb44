#pragma once

#include <cstdint>
#include <string>

// The device command errors that the sound services answer with.
constexpr uint32_t MCIERR_UNRECOGNIZED_COMMAND = 261;
constexpr uint32_t MCIERR_INVALID_DEVICE_NAME = 263;
constexpr uint32_t MCIERR_FILE_NOT_FOUND = 275;
constexpr uint32_t MCIERR_DUPLICATE_ALIAS = 289;

// One of the three device commands the program sends, or a refusal. The open command's path is
// everything between the leading `open "` and the final `" alias med`, so a file name can never
// add a word to the command.
struct MciCommand
{
    enum class Kind { CloseAll, Open, Play, Refused } kind = Kind::Refused;
    std::string path;
};

MciCommand parseMciCommand(const std::string &command);
