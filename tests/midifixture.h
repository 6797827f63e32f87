// Small MIDI pieces written by the tests themselves: one track, 480 ticks a
// quarter note at 120 quarters a minute, so a beat is half a second.
#pragma once

#include <QByteArray>
#include <QList>

#include <algorithm>

namespace fixture {

constexpr int Division = 480;
constexpr int TicksPerSecond = 2 * Division;

struct Note {
    int start; // ticks
    int length;
    int key;
};

inline void putVarLen(QByteArray& out, quint32 value) {
    char buffer[5];
    int n = 0;
    buffer[n++] = char(value & 0x7F);
    while (value >>= 7)
        buffer[n++] = char(0x80 | (value & 0x7F));
    while (n)
        out += buffer[--n];
}

inline void putEvent(QByteArray& track, int& last, int tick, const QByteArray& bytes) {
    putVarLen(track, quint32(tick - last));
    track += bytes;
    last = tick;
}

// The notes, on one instrument (General MIDI program number, 0-based), and
// the end of the track at `endTick`.
inline QByteArray midiPiece(const QList<Note>& notes, int endTick, int program = 73) {
    struct Event {
        int tick;
        QByteArray bytes;
    };
    QList<Event> events;
    for (const Note& n : notes) {
        events.append({n.start, QByteArray("\x90") + char(n.key) + char(100)});
        events.append({n.start + n.length, QByteArray("\x80") + char(n.key) + char(64)});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick < b.tick; });
    QByteArray track;
    int last = 0;
    putEvent(track, last, 0, QByteArray("\xFF\x51\x03\x07\xA1\x20", 6)); // 500000 us a beat
    putEvent(track, last, 0, QByteArray("\xC0") + char(program));
    for (const Event& e : events)
        putEvent(track, last, e.tick, e.bytes);
    putEvent(track, last, endTick, QByteArray("\xFF\x2F\x00", 3));

    QByteArray file("MThd\0\0\0\x06\0\0\0\x01", 12);
    file += char(Division >> 8);
    file += char(Division & 0xFF);
    file += "MTrk";
    for (int shift = 24; shift >= 0; shift -= 8)
        file += char((track.size() >> shift) & 0xFF);
    return file + track;
}

// Two notes, a second in all.
inline QByteArray shortPiece() {
    return midiPiece({{0, Division, 72}, {Division, Division, 76}}, 2 * Division);
}

} // namespace fixture
