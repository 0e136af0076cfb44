#pragma once

#include <string>

// The message as the record may hold it: one line of at most 100 characters. A line break
// becomes one blank (CR LF counts as one break), so pasted lines keep their words apart.
std::string oneLineAlarmMessage(const std::string &text);
