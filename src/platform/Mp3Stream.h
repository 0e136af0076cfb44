#pragma once

#include "SdlAudio.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SdlLibrary;
struct mpg123_handle_struct;
struct _SDL_AudioStream;

// An MP3 file decoded as it plays, a frame at a time, and converted to the device's format:
// a minute of tune costs its compressed bytes and a few frames, not the whole decoded sound.
class Mp3Stream : public StreamSource
{
public:
    // Nothing when the file is missing or holds no MP3 frame; needs no device.
    static std::unique_ptr<Mp3Stream> open(const std::string &path);
    // Converts to the format of the open mixer from here on; false when there is no mixer.
    bool convertToMixer();
    ~Mp3Stream() override;
    Mp3Stream(const Mp3Stream &) = delete;
    Mp3Stream &operator=(const Mp3Stream &) = delete;

    bool mixInto(uint8_t *out, int len) override;

private:
    Mp3Stream() = default;
    bool decodeNext();
    bool startFormat();

    // Holds the libraries for as long as the tune is decoded, open device or not.
    std::shared_ptr<const SdlLibrary> m_library;
    mpg123_handle_struct *m_decoder = nullptr;
    _SDL_AudioStream *m_converter = nullptr;
    int m_deviceRate = 0;
    uint16_t m_deviceFormat = 0;
    int m_deviceChannels = 0;
    bool m_decoderDone = false;
    std::vector<uint8_t> m_piece;
};
