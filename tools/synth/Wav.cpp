/*
 * Builds a WAV file in memory, a 44-byte header and then the samples, with numbers written low
 * byte first.
 */
#include "synth/Wav.h"

#include <algorithm>
#include <cstdint>

namespace synth {

std::string EncodeWav(const Samples& samples) {
    constexpr uint32_t kSampleBytes = 2;
    const auto dataBytes = static_cast<uint32_t>(samples.size()) * kSampleBytes;
    std::string bytes;
    const auto put = [&bytes](uint32_t value, uint32_t width) {
        for (uint32_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
    };

    bytes += "RIFF";
    // Counts the bytes after this field: 36 of header plus the data.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // Size of the format chunk.
    put(1, 2);   // PCM.
    put(1, 2);   // Channels.
    put(kSampleRate, 4);
    put(kSampleRate * kSampleBytes, 4);
    put(kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    bytes += "data";
    put(dataBytes, 4);
    for (float sample : samples) {
        // The cast wraps negative values and `put` keeps the low 16 bits: -1 becomes -32767,
        // stored as 0x8001.
        put(static_cast<uint32_t>(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX)), kSampleBytes);
    }
    return bytes;
}

}  // namespace synth
