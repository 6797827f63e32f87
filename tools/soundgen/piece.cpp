#include "piece.h"

#include "dsp.h"
#include "smf.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace gen {

namespace {

constexpr int Division = 480;
constexpr int Bar = 4 * Division;
constexpr int Tempo = 952381; // 63 quarter notes a minute

enum Channel { Lead = 0, Koto = 1, Pad = 2, Bell = 3 };

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "soundgen: %s\n", what.c_str());
    std::exit(2);
}

// D E F# A B, and nothing else, in every part.
void checkPentatonic(int key) {
    switch (key % 12) {
    case 2:
    case 4:
    case 6:
    case 9:
    case 11:
        return;
    default:
        fail("a note outside the scale: " + std::to_string(key));
    }
}

int parseDuration(std::string_view text) {
    if (text.empty())
        fail("a note without its length");
    int ticks = 0;
    switch (text[0]) {
    case 'w':
        ticks = Bar;
        break;
    case 'h':
        ticks = Bar / 2;
        break;
    case 'q':
        ticks = Division;
        break;
    case 'e':
        ticks = Division / 2;
        break;
    case 's':
        ticks = Division / 4;
        break;
    case 't':
        ticks = Division / 8;
        break;
    default:
        fail("an unknown length: " + std::string(text));
    }
    if (text.size() > 1 && text[1] == '.')
        ticks += ticks / 2;
    return ticks;
}

// "F#5" -> 78; middle C is C4 = 60.
int parsePitch(std::string_view text) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        fail("an unknown pitch: " + std::string(text));
    int semitone = base[text[0] - 'A'];
    std::size_t i = 1;
    if (i < text.size() && text[i] == '#') {
        ++semitone;
        ++i;
    } else if (i < text.size() && text[i] == 'b') {
        --semitone;
        ++i;
    }
    if (i >= text.size())
        fail("a pitch without its octave: " + std::string(text));
    const int octave = text[i] - '0';
    return 12 * (octave + 1) + semitone;
}

struct Note {
    int tick;
    int duration;
    int key;    // -1 for a rest
    bool grace; // starts with a short grace note from the scale step above
    bool scoop; // slides up into the note from below
};

// A line written bar by bar: "D5:q. E5:e F#5:h | ...". Every bar must hold
// exactly four quarter notes.
std::vector<Note> parseLine(std::string_view text, int startTick) {
    std::vector<Note> notes;
    int tick = startTick;
    int barStart = startTick;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find_first_of(" |", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view token = text.substr(pos, end - pos);
        if (!token.empty()) {
            Note note{tick, 0, -1, false, false};
            std::string_view body = token;
            while (!body.empty() && (body[0] == '^' || body[0] == '~')) {
                (body[0] == '^' ? note.grace : note.scoop) = true;
                body.remove_prefix(1);
            }
            const std::size_t colon = body.find(':');
            if (colon == std::string_view::npos)
                fail("a note without its length: " + std::string(token));
            const std::string_view pitch = body.substr(0, colon);
            note.duration = parseDuration(body.substr(colon + 1));
            if (pitch != "r") {
                note.key = parsePitch(pitch);
                checkPentatonic(note.key);
            }
            notes.push_back(note);
            tick += note.duration;
        }
        if (end < text.size() && text[end] == '|') {
            if (tick - barStart != Bar)
                fail("a bar of " + std::to_string(tick - barStart) + " ticks at tick " +
                     std::to_string(barStart));
            barStart = tick;
        }
        pos = end + 1;
    }
    if (tick - barStart != Bar)
        fail("the last bar of a line is " + std::to_string(tick - barStart) + " ticks long");
    return notes;
}

// The next note of the scale above `key`.
int stepAbove(int key) {
    for (int k = key + 1;; ++k) {
        switch (k % 12) {
        case 2:
        case 4:
        case 6:
        case 9:
        case 11:
            return k;
        default:
            break;
        }
    }
}

struct Chord {
    int pad[4];
    int koto[5]; // the koto's five strings for this chord, low to high
};

// Open, pentatonic chords: no third where the scale has none to give.
const Chord D{{50, 57, 64, 66}, {50, 57, 62, 64, 66}};     // D A E F#
const Chord Bm{{47, 54, 57, 62}, {47, 54, 59, 62, 64}};    // B F# A D
const Chord Em{{52, 57, 59, 62}, {52, 59, 62, 64, 69}};    // E A B D
const Chord Asus{{45, 52, 59, 62}, {45, 52, 57, 59, 62}};  // A E B D
const Chord FsSus{{54, 57, 59, 64}, {54, 57, 59, 64, 66}}; // F# A B E

// The harmony, one chord a bar, and the koto's figure for each bar.
enum Figure { Flow, Flow2, Sparse, Sparse2, Turn, Walk, Written };

struct BarPlan {
    const Chord* chord;
    Figure koto;
};

const BarPlan Plan[] = {
    // Intro
    {&D, Flow},
    {&D, Flow2},
    // A
    {&D, Flow},
    {&Bm, Flow},
    {&Em, Flow},
    {&D, Flow2},
    {&D, Flow},
    {&Bm, Flow},
    {&Asus, Flow},
    {&D, Flow2},
    // B
    {&Bm, Sparse},
    {&Em, Sparse2},
    {&Bm, Written},
    {&Asus, Written},
    {&Bm, Sparse},
    {&Em, Sparse2},
    {&FsSus, Sparse},
    {&Asus, Flow},
    // A'
    {&D, Turn},
    {&Bm, Flow},
    {&Em, Turn},
    {&D, Flow2},
    {&Bm, Turn},
    {&Em, Flow},
    {&Asus, Turn},
    {&D, Flow2},
    // Coda
    {&D, Written},
    {&Bm, Walk},
    {&Em, Walk},
    {&Asus, Written},
};
constexpr int Bars = int(sizeof(Plan) / sizeof(Plan[0]));

int barTick(int bar) {
    return bar * Bar;
}

// The shakuhachi: a question that rises to F# and stops on E, its answer that
// reaches B and comes home to D; then a higher, minor-coloured middle in
// which the koto answers the flute; the first tune again, filled out; and a
// coda that lets the line sink to A.
const char* const LeadLine =
    // Intro
    "r:w | r:h r:q A4:q |"
    // A
    " ~D5:q. E5:e F#5:h | E5:e F#5:e A5:q ~F#5:q. E5:e | ~D5:h. B4:e D5:e | ~E5:h. r:q |"
    " D5:q. E5:e F#5:q A5:q | ~B5:h A5:e B5:e A5:e F#5:e | ^E5:q. F#5:e E5:q D5:e B4:e |"
    " ~D5:h. r:q |"
    // B
    " r:q F#5:q ~B5:q. A5:e | ~B5:h. A5:e F#5:e | ~E5:h r:h | r:h r:q A4:e B4:e |"
    " D5:q. E5:e F#5:q B5:q | ~D6:h B5:q. A5:e | B5:e A5:e F#5:q ^E5:q. D5:e | ~E5:h. r:q |"
    // A'
    " ~D5:q. E5:e F#5:e A5:e F#5:q | E5:e F#5:e A5:q ~B5:h | ^A5:q. F#5:e E5:q D5:q |"
    " ~E5:h. r:q | F#5:q. A5:e B5:q A5:q | ~F#5:h E5:e D5:e B4:q | A4:q. B4:e D5:q E5:q |"
    " ~D5:w |"
    // Coda
    " r:w | r:h r:q F#5:q | E5:q. D5:e ~B4:h | ~A4:h. r:q";

// The koto's own lines: its answers in the middle part and its bars in the coda.
const char* const KotoAnswers[] = {
    "r:h F#4:e A4:e B4:e D5:e",   // B, bar 3
    "E5:q D5:e B4:e A4:h",        // B, bar 4
    "D4:e A3:e D4:q. E4:e F#4:q", // coda, bar 1
    "A2:q E3:q A3:q B3:e D4:e",   // coda, bar 4: climbs back to the start
};

struct Performance {
    Random random{0x5EEDBA5Eull};
    int velocity(int base, int spread) { return base + random.integer(-spread, spread); }
};

void writeLead(MidiTrack& track, Performance& perf) {
    for (const Note& n : parseLine(LeadLine, 0)) {
        if (n.key < 0)
            continue;
        int start = n.tick;
        int duration = n.duration;
        if (n.grace) {
            constexpr int GraceTicks = Division / 8;
            track.note(start, GraceTicks, stepAbove(n.key), perf.velocity(70, 4));
            start += GraceTicks;
            duration -= GraceTicks;
        }
        if (n.scoop) {
            // From about a third of a semitone below, within a sixth of a beat.
            constexpr int Steps = 8;
            for (int i = 0; i < Steps; ++i)
                track.pitchBend(start + i * (Division / 6) / Steps, 8192 - 1400 + 1400 * i / Steps);
            track.pitchBend(start + Division / 6, 8192);
        }
        // Long notes swell a little and take on a slow vibrato.
        if (duration >= Division + Division / 2) {
            const int steps = duration / 60;
            for (int i = 0; i <= steps; ++i) {
                const double f = double(i) / steps;
                const double swell = f < 0.4 ? f / 0.4 : (1 - f) / 0.6;
                track.controller(start + i * 60, 11, 92 + int(20 * swell));
                const double vib = f < 0.35 ? 0 : (f - 0.35) / 0.65;
                track.controller(start + i * 60, 1, int(38 * vib * (f > 0.9 ? (1 - f) * 10 : 1)));
            }
        }
        // A soft edge between notes: each sounds a hair shorter than written.
        track.note(start, duration - 12, n.key, perf.velocity(duration >= Division ? 84 : 76, 5));
    }
}

void writeKotoFigure(MidiTrack& track, Performance& perf, int tick, const Chord& chord,
                     Figure figure, int baseVelocity) {
    struct Step {
        int string;
        int ticks;
    };
    static const Step flow[] = {{0, 240}, {1, 240}, {2, 240}, {3, 240},
                                {4, 240}, {3, 240}, {2, 240}, {1, 240}};
    static const Step flow2[] = {{0, 240}, {1, 240}, {2, 240}, {4, 240},
                                 {3, 240}, {4, 240}, {2, 240}, {1, 240}};
    static const Step sparse[] = {{0, 720}, {2, 240}, {3, 480}, {1, 480}};
    static const Step sparse2[] = {{0, 480}, {2, 240}, {3, 240}, {4, 480}, {2, 480}};
    static const Step turn[] = {{0, 240}, {1, 240}, {2, 240}, {3, 240}, {4, 240},
                                {3, 240}, {2, 120}, {3, 120}, {2, 240}};
    static const Step walk[] = {{0, 480}, {1, 480}, {2, 480}, {3, 480}};
    const Step* steps = flow;
    int count = 8;
    switch (figure) {
    case Flow:
        break;
    case Flow2:
        steps = flow2;
        break;
    case Sparse:
        steps = sparse;
        count = 4;
        break;
    case Sparse2:
        steps = sparse2;
        count = 5;
        break;
    case Turn:
        steps = turn;
        count = 9;
        break;
    case Walk:
        steps = walk;
        count = 4;
        break;
    case Written:
        return;
    }
    int t = tick;
    for (int i = 0; i < count; ++i) {
        const int key = chord.koto[steps[i].string];
        checkPentatonic(key);
        // A plucked string rings past its written length; the koto lets it.
        const int accent = (t - tick) % Division == 0 ? 8 : 0;
        const int lag = i == 0 ? 0 : perf.random.integer(0, 8);
        track.note(t + lag, steps[i].ticks + Division / 2, key,
                   perf.velocity(baseVelocity + accent, 4));
        t += steps[i].ticks;
    }
}

void writeKoto(MidiTrack& track, Performance& perf) {
    int answer = 0;
    for (int bar = 0; bar < Bars; ++bar) {
        const BarPlan& plan = Plan[bar];
        const bool middle = bar >= 10 && bar < 18;
        const int base = middle ? 50 : (bar >= 26 ? 52 : 56);
        if (plan.koto == Written) {
            for (const Note& n : parseLine(KotoAnswers[answer++], barTick(bar))) {
                if (n.key >= 0)
                    track.note(n.tick, n.duration + Division / 2, n.key,
                               perf.velocity(middle ? 66 : 58, 4));
            }
            continue;
        }
        writeKotoFigure(track, perf, barTick(bar), *plan.chord, plan.koto, base);
    }
}

// Held chords; a note that the next chord keeps is held over rather than
// struck again.
void writePad(MidiTrack& track, Performance& perf, int endTick) {
    struct Held {
        int key;
        int since;
    };
    std::vector<Held> held;
    for (int bar = 0; bar <= Bars; ++bar) {
        const int tick = barTick(bar);
        const Chord* next = bar < Bars ? Plan[bar].chord : nullptr;
        std::vector<Held> kept;
        for (const Held& h : held) {
            bool stays = false;
            if (next)
                for (int k : next->pad)
                    stays = stays || k == h.key;
            if (stays)
                kept.push_back(h);
            else
                track.note(h.since, (bar < Bars ? tick : endTick) - h.since, h.key,
                           perf.velocity(46, 3));
        }
        held = kept;
        if (!next)
            break;
        for (int k : next->pad) {
            checkPentatonic(k);
            bool already = false;
            for (const Held& h : held)
                already = already || h.key == k;
            if (!already)
                held.push_back({k, tick});
        }
    }
    // The strings breathe with the form: quiet in the intro, fuller in the
    // middle, back to the intro's level by the end of the coda.
    const struct {
        int bar;
        int value;
    } swells[] = {{0, 76}, {2, 86}, {10, 96}, {18, 92}, {26, 90}, {30, 76}};
    for (std::size_t i = 0; i + 1 < sizeof(swells) / sizeof(swells[0]); ++i) {
        const int from = barTick(swells[i].bar), to = barTick(swells[i + 1].bar);
        const int steps = (to - from) / 240;
        for (int s = 0; s < steps; ++s)
            track.controller(from + s * 240, 11,
                             swells[i].value + (swells[i + 1].value - swells[i].value) * s / steps);
    }
}

void writeBell(MidiTrack& track) {
    // Now and then, at the start of a part, one soft stroke.
    track.note(barTick(0), Bar, 74, 72);             // D5, the intro
    track.note(barTick(10), Bar, 71, 66);            // B4, the middle part
    track.note(barTick(18), Bar, 81, 60);            // A5, the return
    track.note(barTick(28) + Division, Bar, 74, 56); // D5, the coda
}

void setUp(MidiTrack& track, int program, int volume, int pan, int reverb, int chorus) {
    track.program(0, program);
    track.controller(0, 7, volume);
    track.controller(0, 10, pan);
    track.controller(0, 91, reverb);
    track.controller(0, 93, chorus);
    track.controller(0, 1, 0);
    track.controller(0, 11, 100);
    track.pitchBend(0, 8192);
}

} // namespace

std::vector<std::uint8_t> composePiece(PieceFacts* facts) {
    const int endTick = barTick(Bars);
    Performance perf;

    MidiTrack conductor("plain", 0);
    conductor.tempo(0, Tempo);
    conductor.timeSignature(0, 4, 2);

    MidiTrack lead("Shakuhachi", Lead);
    setUp(lead, 77, 100, 64, 62, 10);
    writeLead(lead, perf);

    MidiTrack koto("Koto", Koto);
    setUp(koto, 107, 108, 48, 54, 0);
    writeKoto(koto, perf);

    MidiTrack pad("Strings", Pad);
    setUp(pad, 49, 76, 80, 80, 30);
    writePad(pad, perf, endTick);

    MidiTrack bell("Bell", Bell);
    setUp(bell, 14, 92, 88, 96, 0);
    writeBell(bell);

    for (const MidiTrack* t : {&lead, &koto, &pad, &bell})
        if (t->lastNoteStart() >= endTick)
            fail("a note starts after the end of the piece");

    if (facts)
        *facts = {Bars, Division, endTick, Tempo};
    return encodeMidiFile({conductor, lead, koto, pad, bell}, Division, endTick);
}

} // namespace gen
