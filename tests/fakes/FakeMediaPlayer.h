#pragma once

#include "MediaPlayer.h"

#include <string>
#include <vector>

// Records the URLs set and each play with the URL it would play.
class FakeMediaPlayer : public MediaPlayer
{
public:
    void setURL(const std::string &path) override
    {
        m_url = path;
        m_urls.push_back(path);
    }
    void play() override { m_played.push_back(m_url); }

    const std::string &url() const { return m_url; }
    const std::vector<std::string> &urlsSet() const { return m_urls; }
    const std::vector<std::string> &played() const { return m_played; }

private:
    std::string m_url;
    std::vector<std::string> m_urls;
    std::vector<std::string> m_played;
};
