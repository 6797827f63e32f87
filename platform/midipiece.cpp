#include "midipiece.h"

#include "fileio.h"
#include "verror.h"

#include <QFileInfo>

namespace {

// A MIDI piece is small; anything larger than this is not one.
constexpr qint64 LargestPiece = 16 * 1024 * 1024;

VError cannotOpen(const QString& path, const QString& why) {
    return VError(
        QStringLiteral("Не удается открыть музыку \"%1\": %2").arg(fullPathOf(path), why));
}

} // namespace

MidiPiece openMidiPiece(const QString& fileName) {
    // A file that cannot be read fails like every data file of the program;
    // one that is read but is no piece to play, in words of its own.
    fileio::ReadResult read = fileio::readFile(fileName, LargestPiece);
    if (!read.toEnd)
        throw cannotOpen(fileName, QStringLiteral("файл слишком велик для MIDI-файла"));
    MidiPiece piece;
    piece.bytes = std::move(read.bytes);
    QString problem;
    if (!readMidiSummary(piece.bytes, &piece.summary, &problem))
        throw cannotOpen(fileName, problem);
    piece.soundFont = generalMidiSoundFont();
    requireSoundFont(piece.soundFont);
    return piece;
}

QString generalMidiSoundFont() {
    const char* const candidates[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/soundfonts/default.sf2",
    };
    for (const char* path : candidates)
        if (QFileInfo(QString::fromLatin1(path)).isFile())
            return QString::fromLatin1(path);
    return QString::fromLatin1(candidates[0]);
}

void requireSoundFont(const QString& path) {
    const QFileInfo font(path);
    if (!font.isFile() || !font.isReadable())
        throw VError(QStringLiteral("Не найден набор инструментов General MIDI \"%1\"").arg(path));
}
