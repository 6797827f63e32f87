/*
 * Encodes a signal as a mono 16-bit PCM WAV image in memory, with a little-endian header followed
 * by the samples, and writes it in one call.
 */
#include "wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>

namespace gen {

namespace {

void put16(std::string& out, std::uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::int16_t toPcm(double v) {
    // Rounds half up, then clamps to ±32767, so -32768 never appears.
    const double scaled = std::floor(v * 32767.0 + 0.5);
    if (scaled > 32767)
        return 32767;
    if (scaled < -32767)
        return -32767;
    return std::int16_t(scaled);
}

} // namespace

bool writeWav(const std::string& path, const Signal& signal) {
    const std::uint32_t dataBytes = std::uint32_t(signal.size() * 2);
    std::string out;
    out += "RIFF";
    // Counts the bytes after this field: 36 header bytes plus the samples.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, SampleRate);
    // Byte rate is 2 bytes per mono 16-bit frame.
    put32(out, SampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    for (double v : signal)
        put16(out, std::uint16_t(toPcm(v)));
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), std::streamsize(out.size()));
    // False if opening or writing failed.
    return bool(file);
}

} // namespace gen
