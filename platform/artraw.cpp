/*
 * Converts a 32-bit picture to the raw byte form and back: pack writes the header and copies each
 * scan line without its padding, and unpack checks the header against the byte count before
 * wrapping the rows as an image.
 */
#include "artraw.h"

#include <QtEndian>
#include <cstring>

namespace artraw {
namespace {

constexpr char Magic[4] = {'V', 'R', 'A', 'W'};
constexpr qsizetype HeaderSize = 16;
// Far beyond any picture of the program; keeps the size arithmetic small.
constexpr quint32 MaxSide = 1 << 14;

bool supported(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

QByteArray pack(const QImage& picture) {
    if (picture.isNull() || !supported(picture.format()))
        return {};
    const qsizetype row = qsizetype(picture.width()) * 4;
    // Left uninitialized because the header and every row are written below; a 3×2 picture takes
    // 16 + 12×2 = 40 bytes.
    QByteArray out(HeaderSize + row * picture.height(), Qt::Uninitialized);
    char* to = out.data();
    std::memcpy(to, Magic, sizeof Magic);
    qToLittleEndian<quint32>(quint32(picture.width()), to + 4);
    qToLittleEndian<quint32>(quint32(picture.height()), to + 8);
    qToLittleEndian<quint32>(quint32(picture.format()), to + 12);
    for (int y = 0; y < picture.height(); ++y)
        std::memcpy(to + HeaderSize + y * row, picture.constScanLine(y), size_t(row));
    return out;
}

QImage unpack(const uchar* data, qsizetype size) {
    if (!data || size < HeaderSize || std::memcmp(data, Magic, sizeof Magic) != 0)
        return {};
    const quint32 width = qFromLittleEndian<quint32>(data + 4);
    const quint32 height = qFromLittleEndian<quint32>(data + 8);
    const auto format = QImage::Format(qFromLittleEndian<quint32>(data + 12));
    // The size must match exactly, so extra or missing bytes reject the data; MaxSide keeps width
    // × height × 4 small.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide || !supported(format) ||
        size != HeaderSize + qsizetype(width) * height * 4)
        return {};
    const uchar* pixels = data + HeaderSize;
    const QImage inPlace(pixels, int(width), int(height), int(width) * 4, format);
    // The rows are used in place only when they start aligned for 32-bit pixels; otherwise copy()
    // gives the image its own buffer.
    if (reinterpret_cast<quintptr>(pixels) % alignof(quint32) == 0)
        return inPlace;
    return inPlace.copy();
}

} // namespace artraw
