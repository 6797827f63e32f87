// Opening a MIDI piece for the music player, without any sound library: the
// file read whole within a size limit, its structure checked, and the
// General MIDI SoundFont that will play it found. The module's player opens
// its pieces this way, and so does the program while the module is not yet
// loaded, so that both accept and refuse the same files in the same words.
#pragma once

#include "midifile.h"

#include <QByteArray>
#include <QString>

struct MidiPiece {
    QByteArray bytes;
    MidiSummary summary;
    QString soundFont;
};

// Reads and checks the piece; any fault throws VError with a text for the
// user. A path that is not a regular file (a folder, a pipe, a device) is
// refused without waiting on it.
MidiPiece openMidiPiece(const QString& fileName);

// The SoundFont to use, the first of the General MIDI sets installed (the
// first candidate when none is).
QString generalMidiSoundFont();

// Throws VError when the SoundFont at `path` is not there to be read.
void requireSoundFont(const QString& path);
