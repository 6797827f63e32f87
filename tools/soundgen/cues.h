// The four sound cues, synthesised: coins shaken in the hands, a soft
// shimmer, a temple bell and a plucked phrase.
#pragma once

#include "dsp.h"

namespace gen {

Signal jingling(); // several bronze coins shaken in cupped hands, a few times
Signal galaxy();   // a soft, high shimmer of the scale's notes
Signal temple();   // a temple bell struck once, its long decay trimmed
Signal mandolin(); // a plucked phrase: a rising arpeggio, a tremolo, a last chord

} // namespace gen
