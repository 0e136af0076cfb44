#pragma once

#include <string>
#include <vector>

// The names of the regular files in folder that match "*.mid" without regard to case, sorted
// by name as the dialog's file list shows them. A missing or unreadable folder gives none.
std::vector<std::string> listMidiFiles(const std::string &folder);
