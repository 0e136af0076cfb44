#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <memory>

std::vector<uint8_t> encodeMp3(const std::vector<int16_t> &samples, int sampleRate, int bitrateKbps)
{
    const std::unique_ptr<lame_global_flags, int (*)(lame_global_flags *)> lame(
        lame_init(), lame_close);
    if (!lame)
        return {};
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), bitrateKbps);
    lame_set_quality(lame.get(), 5);
    // No Xing/LAME tag frame: a plain stream of frames is all the players need.
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0)
        return {};

    // The buffer size lame asks for: 1.25 times the samples plus 7200 bytes.
    std::vector<uint8_t> mp3(samples.size() * 5 / 4 + 7200);
    const int written = lame_encode_buffer(lame.get(), samples.data(), nullptr,
        static_cast<int>(samples.size()), mp3.data(), static_cast<int>(mp3.size()));
    if (written < 0)
        return {};
    const int flushed = lame_encode_flush(
        lame.get(), mp3.data() + written, static_cast<int>(mp3.size()) - written);
    if (flushed < 0)
        return {};
    mp3.resize(static_cast<size_t>(written + flushed));
    return mp3;
}
