// A Standard MIDI File writer: format 1, one track per part, delta times in
// ticks of a quarter note.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace gen {

struct MidiEvent {
    int tick = 0;
    // Order among events of the same tick: meta and set-up first, then note
    // releases, then controllers, then new notes.
    int order = 0;
    std::vector<std::uint8_t> bytes;
};

class MidiTrack {
public:
    MidiTrack(std::string name, int channel) : m_name(std::move(name)), m_channel(channel) {}

    int channel() const { return m_channel; }
    void program(int tick, int number);
    void controller(int tick, int number, int value);
    void pitchBend(int tick, int value); // 0 .. 16383, centre 8192
    void note(int tick, int duration, int key, int velocity);
    void tempo(int tick, int microsecondsPerQuarter);
    void timeSignature(int tick, int numerator, int denominatorPower);

    // The events, sorted, every one at or before `endTick`, with the end of
    // track at `endTick`. A note struck again while it still sounds is
    // released just before the new stroke, so that the old release cannot cut
    // the new note short.
    std::vector<std::uint8_t> encode(int endTick) const;
    // The latest tick at which a note starts, or -1.
    int lastNoteStart() const;

private:
    struct Note {
        int start, end, key, velocity;
    };
    void add(int tick, int order, std::vector<std::uint8_t> bytes);

    std::string m_name;
    int m_channel;
    std::vector<MidiEvent> m_events;
    std::vector<Note> m_notes;
};

// The whole file; every track ends at `endTick`, so the piece is exactly that long.
std::vector<std::uint8_t> encodeMidiFile(const std::vector<MidiTrack>& tracks, int division,
                                         int endTick);

} // namespace gen
