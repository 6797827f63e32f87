// The background music "plain.mid": a calm pentatonic piece in D (the notes
// D E F# A B) for shakuhachi, koto, slow strings and a tubular bell, in the
// form intro, A, B, A', coda. The coda ends on the open chord on A whose
// koto figure climbs back into the intro, so the piece loops without a seam.
#pragma once

#include <cstdint>
#include <vector>

namespace gen {

struct PieceFacts {
    int bars;
    int division;
    int endTick;
    int microsecondsPerQuarter;
};

std::vector<std::uint8_t> composePiece(PieceFacts* facts = nullptr);

} // namespace gen
