/*
 * Finds the MIDI files of one folder, without its subfolders, and puts them in a fixed order. The
 * order matters beyond display: the settings dialog uses a name's position in the result as the
 * stored choice.
 */
#include "MidiFiles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

char lowerAscii(char character)
{
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                                : character;
}

bool hasMidiExtension(std::string_view name)
{
    constexpr std::string_view extension = ".mid";
    // Without this test the subtraction below would wrap round for a name shorter than the
    // extension.
    if (name.size() < extension.size())
        return false;
    const std::string_view end = name.substr(name.size() - extension.size());
    return std::equal(end.begin(), end.end(), extension.begin(),
        [](char a, char b) { return lowerAscii(a) == b; });
}

// Case-insensitive order first; names that differ only in case keep a fixed, bytewise order.
bool comesBefore(const std::string &a, const std::string &b)
{
    // Compared as unsigned bytes, so bytes above 127 sort after ASCII whether or not char is
    // signed.
    const auto lowerLess = [](char x, char y) {
        return static_cast<unsigned char>(lowerAscii(x))
            < static_cast<unsigned char>(lowerAscii(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess))
        return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess))
        return false;
    // "A.mid" and "a.mid" tie above; here "A.mid" comes first.
    return a < b;
}

} // namespace

std::vector<std::string> listMidiFiles(const std::string &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return names;
    for (const std::filesystem::directory_entry &entry : entries) {
        const std::string name = entry.path().filename().string();
        if (hasMidiExtension(name) && entry.is_regular_file(error))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), comesBefore);
    return names;
}
