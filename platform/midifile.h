// A check of a Standard MIDI File's structure before it is handed to the
// synthesiser: the header, every track's events, and the piece's length.
#pragma once

#include <QByteArray>
#include <QString>

struct MidiSummary {
    int tracks = 0;
    int division = 0;       // ticks of a quarter note
    qint64 lengthTicks = 0; // of the longest track, up to its end
    int notes = 0;          // notes struck (note-on with a velocity)
};

// Reads the file's structure. On a fault returns false and says what is
// wrong in `problem`, in words for the user.
bool readMidiSummary(const QByteArray& bytes, MidiSummary* summary, QString* problem);
