/*
 * Checks a Standard MIDI File before it is played. The header is read first, then the chunks are
 * walked by their lengths, and the events of each MTrk chunk are parsed by readTrack through a
 * Reader bounded to that chunk. Any fault comes back as false and becomes a text for the user. The
 * summary is written only when every check passes.
 */
#include "midifile.h"

namespace {

class Reader {
public:
    Reader(const QByteArray& bytes, qsizetype begin, qsizetype end)
        : m_data(reinterpret_cast<const unsigned char*>(bytes.constData())), m_pos(begin),
          m_end(end) {}

    bool atEnd() const { return m_pos >= m_end; }
    qsizetype left() const { return m_end - m_pos; }

    // At the end, `out` is left untouched.
    bool byte(int* out) {
        if (m_pos >= m_end)
            return false;
        *out = m_data[m_pos++];
        return true;
    }

    bool skip(qint64 count) {
        // A negative count or one past the bytes left is refused, and the position does not move.
        if (count < 0 || count > left())
            return false;
        m_pos += qsizetype(count);
        return true;
    }

    // A variable-length quantity: at most four bytes of seven bits.
    bool varLen(qint64* out) {
        qint64 value = 0;
        for (int i = 0; i < 4; ++i) {
            int b = 0;
            if (!byte(&b))
                return false;
            // Example: bytes 0x81 0x00 give (1 << 7) | 0 = 128. A fourth byte that still has its
            // high bit set fails, so a value has at most 28 bits.
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) {
                *out = value;
                return true;
            }
        }
        return false;
    }

private:
    const unsigned char* m_data;
    qsizetype m_pos;
    qsizetype m_end;
};

// No bounds check is made here; callers must ensure at + 4 <= size, as the 14-byte and 8-byte
// checks below do.
quint32 be32(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}

int be16(const QByteArray& b, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData()) + at;
    return (p[0] << 8) | p[1];
}

const QString Damaged = QStringLiteral("файл поврежден");

// One track's events; adds its notes and returns its length in ticks.
bool readTrack(Reader r, qint64* length, int* notes) {
    qint64 ticks = 0;
    // Zero means no channel status has been seen yet.
    int running = 0;
    while (!r.atEnd()) {
        qint64 delta = 0;
        int status = 0;
        if (!r.varLen(&delta) || !r.byte(&status))
            return false;
        ticks += delta;
        if (status == 0xFF) { // meta event
            int type = 0;
            qint64 size = 0;
            if (!r.byte(&type) || !r.varLen(&size) || !r.skip(size))
                return false;
            // End of Track stops the parse; any bytes after it are not read, and the length counts
            // ticks only up to it.
            if (type == 0x2F)
                break;
            continue;
        }
        if (status == 0xF0 || status == 0xF7) { // system exclusive
            qint64 size = 0;
            if (!r.varLen(&size) || !r.skip(size))
                return false;
            continue;
        }
        int first = 0;
        // Example: after 0x90 0x3C 0x40, the bytes 0x3E 0x40 are another note-on with 0x3E as its
        // first data byte.
        if (status < 0x80) { // running status: this byte is the first data byte
            if (running == 0)
                return false;
            first = status;
            status = running;
        } else {
            if (status >= 0xF0) // system common and real-time messages have no place in a file
                return false;
            if (!r.byte(&first))
                return false;
            // Only channel messages set the running status; meta and system exclusive events leave
            // it as it was.
            running = status;
        }
        const int kind = status & 0xF0;
        int second = 0;
        // Program change (0xC0) and channel pressure (0xD0) carry one data byte, and every other
        // channel message carries two.
        if (kind != 0xC0 && kind != 0xD0 && !r.byte(&second))
            return false;
        if (first > 0x7F || second > 0x7F)
            return false;
        // A note-on with velocity 0 acts as a note-off and is not counted.
        if (kind == 0x90 && second > 0)
            ++*notes;
    }
    *length = ticks;
    return true;
}

} // namespace

bool readMidiSummary(const QByteArray& bytes, MidiSummary* summary, QString* problem) {
    const auto fail = [problem](const QString& text) {
        *problem = text;
        return false;
    };
    if (bytes.isEmpty())
        return fail(QStringLiteral("файл пуст"));
    // A header length above 6 is allowed; the walk below starts past the whole header.
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || be32(bytes, 4) < 6)
        return fail(QStringLiteral("это не MIDI-файл"));
    const int format = be16(bytes, 8);
    const int declaredTracks = be16(bytes, 10);
    const int division = be16(bytes, 12);
    if (format > 2)
        return fail(QStringLiteral("неизвестный формат MIDI-файла (%1)").arg(format));
    // The top bit of the division marks SMPTE timing.
    if (division & 0x8000)
        return fail(QStringLiteral("время в файле задано кадрами SMPTE, такой файл не играется"));
    if (division == 0)
        return fail(Damaged);

    MidiSummary s;
    s.division = division;
    qsizetype pos = 8 + qsizetype(be32(bytes, 4));
    while (s.tracks < declaredTracks) {
        if (bytes.size() - pos < 8)
            return fail(Damaged);
        const qint64 size = be32(bytes, pos + 4);
        // A chunk of another kind is skipped and not counted, so the loop runs until the declared
        // number of MTrk chunks has been read. A declared count of 0 reads none and fails at the
        // note check.
        const bool isTrack = bytes.mid(pos, 4) == "MTrk";
        pos += 8;
        // The size is checked against the bytes left before the track is read or skipped.
        if (size > bytes.size() - pos)
            return fail(Damaged);
        if (isTrack) {
            qint64 length = 0;
            if (!readTrack(Reader(bytes, pos, pos + qsizetype(size)), &length, &s.notes))
                return fail(Damaged);
            s.lengthTicks = qMax(s.lengthTicks, length);
            ++s.tracks;
        }
        pos += qsizetype(size);
    }
    // A file passes only with at least one struck note and a nonzero length.
    if (s.notes == 0 || s.lengthTicks == 0)
        return fail(QStringLiteral("в нем нет ни одной ноты"));
    *summary = s;
    return true;
}
