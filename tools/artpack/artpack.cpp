// Writes pictures as raw pixels in the form the window system's pixmaps hold
// them, so that the program draws them without decoding a PNG at start.
//
//   artpack OUT.raw IN.png
//
// The file is a 16-byte header (the bytes "VRAW", then width, height and the
// QImage format as little-endian 32-bit numbers) followed by the rows, four
// bytes a pixel, with no padding.
#include "platform/artraw.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: artpack OUT.raw IN.png\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[2]));
    if (picture.isNull()) {
        std::fprintf(stderr, "artpack: cannot read %s\n", argv[2]);
        return 1;
    }
    // What a pixmap made from the picture holds: premultiplied alpha where
    // the picture has transparent pixels, opaque pixels otherwise.
    const QImage pixels = QPixmap::fromImage(picture).toImage();
    const QByteArray raw = artraw::pack(pixels);
    if (raw.isEmpty()) {
        std::fprintf(stderr, "artpack: %s has pixels of an unexpected kind\n", argv[2]);
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(raw) != raw.size() || !out.flush()) {
        std::fprintf(stderr, "artpack: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
