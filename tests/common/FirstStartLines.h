#pragma once

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

// The lines a first start writes to "Config.dat", from the table the end-to-end tests read too.
inline std::vector<std::string> firstStartLines()
{
    std::ifstream table(BELFRY_TEST_DATA_DIR "/first-start-lines.txt");
    if (!table)
        throw std::runtime_error("no table of the first start's lines");
    std::vector<std::string> lines;
    for (std::string line; std::getline(table, line);) {
        if (line.size() >= 2 && line.front() == '"' && line.back() == '"')
            lines.push_back(line.substr(1, line.size() - 2));
    }
    return lines;
}

// The lines joined as the settings file holds them.
inline std::string configFileOf(const std::vector<std::string> &lines)
{
    std::string bytes;
    for (const std::string &line : lines)
        bytes += line + "\r\n";
    return bytes;
}
