// Pictures as raw pixels, ready to draw: a 16-byte header (the bytes "VRAW",
// then width, height and the QImage format as little-endian 32-bit numbers)
// followed by the rows, four bytes a pixel in the machine's own order, with no
// padding. The build writes the program's pictures in this form beside the
// PNG files, so that showing one needs no decoding.
#pragma once

#include <QByteArray>
#include <QImage>

namespace artraw {

// The raw form of a picture in Format_RGB32 or Format_ARGB32_Premultiplied;
// empty for any other format.
QByteArray pack(const QImage& picture);

// The picture held in `size` bytes at `data`, or a null image when they are
// no raw picture. The image uses the bytes in place when they are aligned for
// whole pixels, so they must outlive it; otherwise it holds a copy.
QImage unpack(const uchar* data, qsizetype size);

} // namespace artraw
