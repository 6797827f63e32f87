// RIFF WAVE files: 16-bit PCM, mono, at the generator's sample rate.
#pragma once

#include "dsp.h"

#include <string>

namespace gen {

// Rounds every sample to 16 bits (values beyond full scale are clamped) and
// writes the file. Returns false when it cannot be written.
bool writeWav(const std::string& path, const Signal& signal);

} // namespace gen
