#include "linelist.h"

#include "cp1251.h"
#include "verror.h"

#include <QtEndian>
#include <algorithm>
#include <bit>
#include <cstring>

namespace {

QString sizeText(qint64 bytes) {
    constexpr qint64 MiB = 1024 * 1024;
    return bytes % MiB == 0 ? QStringLiteral("%1 МБ").arg(bytes / MiB)
                            : QStringLiteral("%1 байт").arg(bytes);
}

constexpr quint64 Ones = 0x0101010101010101ULL;
constexpr quint64 Lows = 0x7F7F7F7F7F7F7F7FULL;

// The top bit of each byte of `x` that is zero, and no other bit. A byte is
// zero when its low seven bits plus 0x7F do not reach its top bit and that
// bit is clear too; no carry passes into the next byte.
quint64 zeroBytes(quint64 x) {
    return ~(((x & Lows) + Lows) | x | Lows);
}

// The top bit of each byte of `v` that is a CR or an LF, and no other bit; the
// byte at the lowest address in the lowest bits.
quint64 lineEndBytes(quint64 v) {
    return zeroBytes(v ^ (Ones * '\r')) | zeroBytes(v ^ (Ones * '\n'));
}

// The first CR or LF in [at, end), or end. Eight bytes at a time are tested
// for either at once.
const char* nextLineEnd(const char* at, const char* end) {
    while (end - at >= 8) {
        quint64 v;
        std::memcpy(&v, at, sizeof v);
        if (lineEndBytes(v))
            break;
        at += 8;
    }
    while (at < end && *at != '\r' && *at != '\n')
        ++at;
    return at;
}

// The number of LF bytes in [begin, begin + size), eight bytes at a time.
qsizetype lineFeeds(const char* begin, qsizetype size) {
    qsizetype count = 0;
    qsizetype at = 0;
    while (size - at >= 8) {
        // Each byte of the sum counts the line feeds at its place, up to 255.
        quint64 sum = 0;
        for (int round = 0; round < 255 && size - at >= 8; ++round, at += 8) {
            quint64 v;
            std::memcpy(&v, begin + at, sizeof v);
            sum += zeroBytes(v ^ (Ones * '\n')) >> 7;
        }
        // Added in pairs first, so that no sum passes 16 bits.
        const quint64 pairs = (sum & 0x00FF00FF00FF00FFULL) + ((sum >> 8) & 0x00FF00FF00FF00FFULL);
        count += qsizetype((pairs * 0x0001000100010001ULL) >> 48);
    }
    return count + std::count(begin + at, begin + size, '\n');
}

// What an empty loaded line reads as; it needs no converting.
const QString& emptyLine() {
    static const QString empty;
    return empty;
}

} // namespace

LineList& LineList::operator=(const LineList& other) {
    if (this != &other) {
        m_text = other.m_text;
        m_added = other.m_added;
        m_decoded.clear();
    }
    return *this;
}

QByteArrayView LineList::loadedLine(qsizetype index) const {
    const char* const from = m_text->bytes.constData() + m_text->starts[size_t(index)];
    return QByteArrayView(from, nextLineEnd(from, m_text->bytes.constData() + m_text->used));
}

const QString& LineList::at(qsizetype index) const {
    const qsizetype loaded = loadedCount();
    if (index < 0 || index >= loaded + m_added.size())
        throw listIndexError(index);
    if (index >= loaded)
        return m_added.at(index - loaded);
    if (m_decoded.empty())
        m_decoded.resize(size_t(loaded));
    QString& line = m_decoded[size_t(index)];
    if (line.isNull()) {
        const QByteArrayView bytes = loadedLine(index);
        if (bytes.isEmpty())
            return emptyLine();
        line = cp1251::decode(bytes);
    }
    return line;
}

void LineList::clear() {
    m_text.reset();
    m_decoded = {};
    m_added.clear();
}

QStringList LineList::toStringList() const {
    QStringList lines;
    lines.reserve(count());
    for (qsizetype i = 0; i < count(); ++i)
        lines.append(at(i));
    return lines;
}

void LineList::setLines(const QStringList& lines) {
    m_text.reset();
    m_decoded = {};
    m_added = lines;
}

void LineList::setText(const QByteArray& bytes) {
    auto text = std::make_shared<Text>();
    text->bytes = bytes;
    const char* const begin = bytes.constData();
    const void* zero = std::memchr(begin, '\0', size_t(bytes.size()));
    const qsizetype used = zero ? static_cast<const char*>(zero) - begin : bytes.size();
    text->used = used;
    std::vector<qsizetype>& starts = text->starts;
    // Room for a line per line feed, the usual line end.
    starts.reserve(size_t(lineFeeds(begin, used)) + 1);
    if (used > 0)
        starts.push_back(0);
    // Where the line being read starts. Each line end ends it; a CR LF counts
    // once, at its CR.
    qsizetype lineStart = 0;
    bool saved = true;
    const auto lineEnd = [&](qsizetype at) {
        if (at < lineStart)
            return;
        const bool crLf = begin[at] == '\r' && at + 1 < used && begin[at + 1] == '\n';
        saved = saved && crLf;
        lineStart = at + (crLf ? 2 : 1);
        if (lineStart < used)
            starts.push_back(lineStart);
    };
    qsizetype at = 0;
    for (; used - at >= 8; at += 8) {
        for (quint64 ends = lineEndBytes(qFromLittleEndian<quint64>(begin + at)); ends != 0;
             ends &= ends - 1)
            lineEnd(at + std::countr_zero(ends) / 8);
    }
    for (; at < used; ++at) {
        if (begin[at] == '\r' || begin[at] == '\n')
            lineEnd(at);
    }
    // The last line has a line end of its own.
    text->saved = saved && lineStart >= used;
    m_text = std::move(text);
    m_decoded = {};
    m_added.clear();
}

QByteArray LineList::joinText(qsizetype from) const {
    from = std::clamp<qsizetype>(from, 0, count());
    const qsizetype loaded = loadedCount();
    qsizetype addedSize = 0;
    for (qsizetype i = std::max(from, loaded) - loaded; i < m_added.size(); ++i)
        addedSize += m_added.at(i).size() + 2;

    QByteArray out;
    if (from < loaded) {
        const Text& text = *m_text;
        const qsizetype start = text.starts[size_t(from)];
        if (text.saved) {
            // The loaded lines are already in the saved form.
            if (addedSize == 0)
                return start == 0 ? text.bytes.left(text.used)
                                  : text.bytes.sliced(start, text.used - start);
            out.reserve(text.used - start + addedSize);
            out.append(text.bytes.constData() + start, text.used - start);
        } else {
            // Each line with CR LF in place of whatever ended it: at most one
            // byte more than the line took with its own end, two more for a
            // last line that had none.
            out.resize(text.used - start + (loaded - from) + 1 + addedSize);
            char* to = out.data();
            for (qsizetype i = from; i < loaded; ++i) {
                const QByteArrayView line = loadedLine(i);
                to = std::copy(line.begin(), line.end(), to);
                *to++ = '\r';
                *to++ = '\n';
            }
            out.truncate(to - out.constData());
        }
    }
    const qsizetype before = out.size();
    out.resize(before + addedSize);
    char* to = out.data() + before;
    for (qsizetype i = std::max(from, loaded) - loaded; i < m_added.size(); ++i) {
        to = cp1251::encodeInto(m_added.at(i), to);
        *to++ = '\r';
        *to++ = '\n';
    }
    return out;
}

bool LineList::isSharedWith(const LineList& other) const {
    return m_text == other.m_text && m_added.isSharedWith(other.m_added);
}

void LineList::loadFromFile(const QString& fileName, qint64 limit) {
    const fileio::ReadResult read = fileio::readFile(fileName, limit);
    setText(read.bytes);
    if (!read.toEnd)
        throw VError(QStringLiteral("Файл «%1» длиннее %2; из него прочитаны только первые %2.")
                         .arg(fullPathOf(fileName), sizeText(limit)));
}

void LineList::saveToFile(const QString& fileName) const {
    fileio::replaceFile(fileName, joinText());
}
