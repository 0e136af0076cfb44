#pragma once

#include <string>

// The start-up tune's player: plays the file once in the background; a missing or unplayable
// file plays nothing and says nothing.
class MediaPlayer
{
public:
    virtual ~MediaPlayer() = default;
    virtual void setURL(const std::string &path) = 0;
    virtual void play() = 0;
};
