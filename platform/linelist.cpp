#include "linelist.h"

#include "cp1251.h"
#include "verror.h"

#include <algorithm>
#include <cstring>

namespace {

QString sizeText(qint64 bytes) {
    constexpr qint64 MiB = 1024 * 1024;
    return bytes % MiB == 0 ? QStringLiteral("%1 МБ").arg(bytes / MiB)
                            : QStringLiteral("%1 байт").arg(bytes);
}

// The first CR or LF in [at, end), or end. Eight bytes at a time are tested
// for either at once.
const char* nextLineEnd(const char* at, const char* end) {
    constexpr quint64 Ones = 0x0101010101010101ULL;
    constexpr quint64 Highs = 0x8080808080808080ULL;
    while (end - at >= 8) {
        quint64 v;
        std::memcpy(&v, at, sizeof v);
        const quint64 lf = v ^ (Ones * '\n');
        const quint64 cr = v ^ (Ones * '\r');
        if ((((lf - Ones) & ~lf) | ((cr - Ones) & ~cr)) & Highs)
            break;
        at += 8;
    }
    while (at < end && *at != '\r' && *at != '\n')
        ++at;
    return at;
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
    const char* end = begin + bytes.size();
    if (const void* zero = std::memchr(begin, '\0', size_t(bytes.size())))
        end = static_cast<const char*>(zero);
    text->used = end - begin;
    // Room for a line per line feed, the usual line end.
    text->starts.reserve(size_t(std::count(begin, end, '\n')) + 1);
    const char* from = begin;
    while (from < end) {
        text->starts.push_back(from - begin);
        const char* at = nextLineEnd(from, end);
        if (at == end) {
            // The last line has no line end.
            text->saved = false;
            break;
        }
        if (*at == '\r' && at + 1 < end && at[1] == '\n')
            ++at;
        else
            text->saved = false;
        from = at + 1;
    }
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
