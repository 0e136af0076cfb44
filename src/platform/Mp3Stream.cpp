#include "Mp3Stream.h"

#include "SdlLibrary.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// The most of the tune converted at a time, about 50 ms at the mixer's rate.
constexpr int kPieceBytes = 8192;

std::vector<uint8_t> readFile(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {});
}

} // namespace

std::unique_ptr<Mp3Stream> Mp3Stream::open(const std::string &path)
{
    // The compressed bytes are read here, not on the device's thread, which must never wait
    // for a disk; the decoder keeps its own copy of them.
    const std::vector<uint8_t> bytes = readFile(path);
    if (bytes.empty())
        return nullptr;
    std::shared_ptr<const SdlLibrary> library = SdlLibrary::load();
    if (!library)
        return nullptr;
    const SdlLibrary &sdl = *library;
    std::unique_ptr<Mp3Stream> stream(new Mp3Stream);
    stream->m_library = std::move(library);
    int error = MPG123_OK;
    stream->m_decoder = sdl.mpg123_new(nullptr, &error);
    if (!stream->m_decoder)
        return nullptr;
    sdl.mpg123_param(stream->m_decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // 16-bit samples at whatever rate and channels the file has; the converter does the rest.
    sdl.mpg123_format_none(stream->m_decoder);
    const long *rates = nullptr;
    size_t rateCount = 0;
    sdl.mpg123_rates(&rates, &rateCount);
    for (size_t index = 0; index < rateCount; ++index)
        sdl.mpg123_format(
            stream->m_decoder, rates[index], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (sdl.mpg123_open_feed(stream->m_decoder) != MPG123_OK
        || sdl.mpg123_feed(stream->m_decoder, bytes.data(), bytes.size()) != MPG123_OK)
        return nullptr;
    // The first frame tells the format; a file without one is no tune.
    off_t frameNumber = 0;
    unsigned char *samples = nullptr;
    size_t size = 0;
    if (sdl.mpg123_decode_frame(stream->m_decoder, &frameNumber, &samples, &size)
        != MPG123_NEW_FORMAT)
        return nullptr;
    stream->m_piece.resize(kPieceBytes);
    return stream;
}

bool Mp3Stream::convertToMixer()
{
    int frequency = 0;
    int channels = 0;
    if (!m_library->Mix_QuerySpec(&frequency, &m_deviceFormat, &channels))
        return false;
    m_deviceRate = frequency;
    m_deviceChannels = channels;
    return startFormat();
}

Mp3Stream::~Mp3Stream()
{
    if (m_converter)
        m_library->SDL_FreeAudioStream(m_converter);
    if (m_decoder)
        m_library->mpg123_delete(m_decoder);
}

bool Mp3Stream::startFormat()
{
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    if (m_library->mpg123_getformat(m_decoder, &rate, &channels, &encoding) != MPG123_OK)
        return false;
    if (m_converter) {
        // What is left of the old format still plays before the new one.
        m_library->SDL_AudioStreamFlush(m_converter);
        return true;
    }
    m_converter = m_library->SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(channels),
        static_cast<int>(rate), m_deviceFormat, static_cast<Uint8>(m_deviceChannels), m_deviceRate);
    return m_converter != nullptr;
}

bool Mp3Stream::decodeNext()
{
    off_t frameNumber = 0;
    unsigned char *samples = nullptr;
    size_t size = 0;
    const int result = m_library->mpg123_decode_frame(m_decoder, &frameNumber, &samples, &size);
    if (result == MPG123_NEW_FORMAT)
        return startFormat();
    if (result == MPG123_OK) {
        if (size > 0 && m_converter)
            m_library->SDL_AudioStreamPut(m_converter, samples, static_cast<int>(size));
        return true;
    }
    // The whole file was fed at once, so wanting more bytes means its end.
    m_decoderDone = true;
    if (m_converter)
        m_library->SDL_AudioStreamFlush(m_converter);
    return false;
}

bool Mp3Stream::mixInto(uint8_t *out, int len)
{
    const SdlLibrary &sdl = *m_library;
    int done = 0;
    while (done < len) {
        while (!m_decoderDone && sdl.SDL_AudioStreamAvailable(m_converter) < len - done)
            decodeNext();
        const int wanted = std::min(len - done, static_cast<int>(m_piece.size()));
        const int got = sdl.SDL_AudioStreamGet(m_converter, m_piece.data(), wanted);
        if (got <= 0)
            break;
        sdl.SDL_MixAudioFormat(out + done, m_piece.data(), m_deviceFormat, static_cast<Uint32>(got),
            SDL_MIX_MAXVOLUME);
        done += got;
    }
    return !m_decoderDone || sdl.SDL_AudioStreamAvailable(m_converter) > 0;
}
