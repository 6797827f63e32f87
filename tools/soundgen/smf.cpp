/*
 * Builds Standard MIDI File bytes. A MidiTrack stores set-up and controller events as raw bytes
 * and keeps notes apart as start/end pairs. Only encode turns the notes into note-on and note-off
 * events: it first trims overlapping strokes of the same key, then sorts everything by tick and by
 * Order. Last, it writes the events as delta times inside an MTrk chunk. encodeMidiFile puts the
 * header in front and joins the track chunks in the order given. encode is const, so recording can
 * finish before encoding starts.
 */
#include "smf.h"

#include <algorithm>

namespace gen {

namespace {

// At an equal tick, releases come before controllers and controllers before new notes. A note that
// ends as another starts is released first, and a controller change takes effect before the new
// stroke sounds.
enum Order { SetUp = 0, Release = 1, Control = 2, Start = 3 };

// Seven bits per byte, most significant first, with the high bit set on every byte but the last;
// 200 becomes 0x81 0x48. Five bytes cover any 32-bit value.
void putVarLen(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t buffer[5];
    int n = 0;
    buffer[n++] = value & 0x7F;
    while (value >>= 7)
        buffer[n++] = std::uint8_t(0x80 | (value & 0x7F));
    while (n)
        out.push_back(buffer[--n]);
}

// Big-endian, as chunk lengths require.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

} // namespace

void MidiTrack::add(int tick, int order, std::vector<std::uint8_t> bytes) {
    m_events.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::program(int tick, int number) {
    add(tick, SetUp, {std::uint8_t(0xC0 | m_channel), std::uint8_t(number)});
}

void MidiTrack::controller(int tick, int number, int value) {
    add(tick, Control, {std::uint8_t(0xB0 | m_channel), std::uint8_t(number), std::uint8_t(value)});
}

void MidiTrack::pitchBend(int tick, int value) {
    // The 14-bit value goes out as its low seven bits, then its high seven; 8192 gives 0x00 0x40.
    add(tick, Control,
        {std::uint8_t(0xE0 | m_channel), std::uint8_t(value & 0x7F),
         std::uint8_t((value >> 7) & 0x7F)});
}

void MidiTrack::note(int tick, int duration, int key, int velocity) {
    // Only the end tick is stored here; the on and off events are built in encode.
    m_notes.push_back({tick, tick + duration, key, velocity});
}

int MidiTrack::lastNoteStart() const {
    int last = -1;
    for (const Note& n : m_notes)
        last = std::max(last, n.start);
    return last;
}

void MidiTrack::tempo(int tick, int microsecondsPerQuarter) {
    const auto v = std::uint32_t(microsecondsPerQuarter);
    // Tempo meta event: three bytes of microseconds per quarter note, big-endian.
    add(tick, SetUp, {0xFF, 0x51, 3, std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
}

void MidiTrack::timeSignature(int tick, int numerator, int denominatorPower) {
    add(tick, SetUp,
        {0xFF, 0x58, 4, std::uint8_t(numerator), std::uint8_t(denominatorPower), 24, 8});
}

std::vector<std::uint8_t> MidiTrack::encode(int endTick) const {
    std::vector<MidiEvent> sorted = m_events;
    std::vector<Note> notes = m_notes;
    std::stable_sort(notes.begin(), notes.end(),
                     [](const Note& a, const Note& b) { return a.start < b.start; });
    // After sorting by start, any later stroke of the same key that begins before a note ends cuts
    // that note's end to its own start. Key 62 at 0..720 and again at 480 gives the first note an
    // end of 480.
    for (std::size_t i = 0; i < notes.size(); ++i)
        for (std::size_t j = i + 1; j < notes.size() && notes[j].start < notes[i].end; ++j)
            if (notes[j].key == notes[i].key)
                notes[i].end = notes[j].start;
    for (const Note& n : notes) {
        sorted.push_back(
            {n.start,
             Start,
             {std::uint8_t(0x90 | m_channel), std::uint8_t(n.key), std::uint8_t(n.velocity)}});
        sorted.push_back(
            {n.end, Release, {std::uint8_t(0x80 | m_channel), std::uint8_t(n.key), 64}});
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const MidiEvent& a, const MidiEvent& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    body.insert(body.end(), {0x00, 0xFF, 0x03, std::uint8_t(m_name.size())});
    body.insert(body.end(), m_name.begin(), m_name.end());
    int last = 0;
    for (const MidiEvent& e : sorted) {
        // Events past endTick are clamped to it, so every delta stays non-negative.
        const int tick = std::min(e.tick, endTick);
        putVarLen(body, std::uint32_t(tick - last));
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = tick;
    }
    // The end-of-track event lands exactly at endTick, even when the last event is earlier.
    putVarLen(body, std::uint32_t(endTick - last));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<std::uint8_t> chunk = {'M', 'T', 'r', 'k'};
    put32(chunk, std::uint32_t(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<std::uint8_t> encodeMidiFile(const std::vector<MidiTrack>& tracks, int division,
                                         int endTick) {
    // Header chunk of length 6 and format 1, followed by the 16-bit track count and ticks per
    // quarter, both big-endian.
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(std::uint8_t(tracks.size() >> 8));
    out.push_back(std::uint8_t(tracks.size()));
    out.push_back(std::uint8_t(division >> 8));
    out.push_back(std::uint8_t(division));
    for (const MidiTrack& track : tracks) {
        const auto chunk = track.encode(endTick);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

} // namespace gen
