// The hexagram model: coins, lines, trigrams, the King Wen table, the names
// and the look-up of the two interpretations.
#pragma once

#include "platform/linelist.h"

#include <QString>
#include <array>
#include <cstdint>

class RandomSource;

inline constexpr int HexagramCount = 64;

// Hexagram numbers of the King Wen arrangement, row = upper trigram,
// column = lower trigram, both counted from 1 (index less one here).
extern const std::array<std::array<std::uint8_t, 8>, 8> TrigramTable;

// Names in UTF-8 for hexagram numbers 1 to 64 (element n - 1 is hexagram n).
// Each begins with a blank, which belongs to the name wherever it is shown.
extern const std::array<const char*, HexagramCount> HexagramNames;

// One coin: 0 ("Ян") or 1 ("Инь"). r from 0 to 99 is divided by 100 and
// rounded half to even, so 0..50 give 0 and 51..99 give 1.
int ThrowCoin(RandomSource& random);
int CoinFromPercent(int r);

// 1 when an odd number of the coins show 1, otherwise 0.
int LineFromCoins(int coin1, int coin2, int coin3);

// 1 + 4a + 2b + c for the lines a (lowest), b, c (highest).
int TrigramFromLines(int a, int b, int c);

// The table entry for an upper and a lower trigram number, each 1 to 8.
int FindHexagram(int upper, int lower);

// The name of hexagram n (1 to 64); any other number fails with an error.
QString HexagramName(int n);

// The two interpretation lists, loaded once at start and read for the whole
// run: the standard interpretations ("mirvane.dat") and the translator's
// commentary ("orven.dat"), line n - 1 for hexagram n.
struct Interpretations {
    LineList TellBox;
    LineList TellBox1;
};

// Line n - 1 of the standard (mirvane.dat) or commentary (orven.dat) list.
QString StandardInterpretation(const LineList& list, int n);
QString CommentaryInterpretation(const LineList& list, int n);
QString StandardInterpretation(const Interpretations& texts, int n);
QString CommentaryInterpretation(const Interpretations& texts, int n);

// The casting in progress and the trigram numbers of the last completed one.
// One record lives for the whole run: the casting window writes it and the
// result window reads it.
struct Casting {
    std::array<std::uint8_t, 7> Lines{}; // index 1 to 6, bottom line first
    std::uint8_t LowerTrigram = 0;
    std::uint8_t UpperTrigram = 0;

    // The hexagram of the last completed casting.
    int hexagram() const { return FindHexagram(UpperTrigram, LowerTrigram); }
};
