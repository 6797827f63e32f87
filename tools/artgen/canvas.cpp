/*
 * Renders pictures offscreen, converts them for saving and writes them out. `paintImage` scales a
 * painter so drawing code works in logical units while pixels land at 1x or 2x. `Output` paints
 * each name at both factors, passes each image through an optional post step, then saves it via
 * `straightAlpha`, which does its own exact unpremultiply. The colour helpers blend straight-float
 * colours into premultiplied pixels for per-pixel effects. `Layer` and `InkSheet` are
 * device-resolution buffers that are drawn back onto a painter with its transform reset.
 */
#include "canvas.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace art {

QImage paintImage(QSize size, double scale, Backdrop backdrop, const DrawFn& draw) {
    // The device size is rounded to whole pixels. For example, 24x24 at scale 2 gives 48x48.
    const QSize device(int(std::lround(size.width() * scale)),
                       int(std::lround(size.height() * scale)));
    QImage img(device, QImage::Format_ARGB32_Premultiplied);
    img.fill(backdrop == Backdrop::Opaque ? Qt::white : Qt::transparent);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                     QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    // The draw function receives both the logical size and the scale, so per-pixel code can work
    // at device resolution.
    draw(p, Canvas{QSizeF(size), scale});
    p.end();
    return img;
}

// A fully opaque pixel returns unchanged, and a fully transparent one becomes 0. The lambda rounds
// to nearest by adding a/2. For example, a = 128 and c = 64 give (16320 + 64) / 128 = 128. The
// `min` keeps channels that exceed alpha within 255.
QRgb unpremultiplied(QRgb p) {
    const int a = qAlpha(p);
    if (a == 255)
        return p;
    if (a == 0)
        return 0;
    const auto straight = [a](int c) {
        return std::min(255, (c * 255 + a / 2) / a);
    };
    return qRgba(straight(qRed(p)), straight(qGreen(p)), straight(qBlue(p)), a);
}

QImage straightAlpha(const QImage& src, Backdrop backdrop) {
    if (src.format() != QImage::Format_ARGB32_Premultiplied &&
        src.format() != QImage::Format_ARGB32) {
        std::fprintf(stderr, "artgen: a picture came in pixel format %d\n", int(src.format()));
        // Any other pixel format ends the whole program with status 1.
        std::exit(1);
    }
    const bool premultiplied = src.format() == QImage::Format_ARGB32_Premultiplied;
    const bool opaque = backdrop == Backdrop::Opaque;
    QImage out(src.size(), opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = premultiplied ? unpremultiplied(in[x]) : in[x];
            // For an opaque backdrop the alpha byte is forced to 0xff.
            line[x] = opaque ? (c | 0xff000000u) : c;
        }
    }
    return out;
}

QImage greyed(const QImage& src) {
    QImage out = straightAlpha(src, Backdrop::Transparent);
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb c = line[x];
            // Luminance is squeezed into the 110–225 range: black maps to 110 and white to
            // round(110 + 114.75) = 225. Alpha drops to 85%. The work is done on straight alpha,
            // so the grey is not scaled by coverage.
            const double l = 0.30 * qRed(c) + 0.59 * qGreen(c) + 0.11 * qBlue(c);
            const int v = int(std::lround(110 + l * 0.45));
            line[x] = qRgba(v, v, v, int(qAlpha(c) * 0.85));
        }
    }
    return out;
}

void Output::picture(const QString& name, QSize size, Backdrop backdrop, const DrawFn& draw) {
    picture(name, size, backdrop, draw, nullptr);
}

void Output::picture(const QString& name, QSize size, Backdrop backdrop, const DrawFn& draw,
                     const std::function<QImage(const QImage&)>& post) {
    if (!only_.isEmpty() && !only_.contains(name))
        return;
    // Each picture is painted twice from scratch, once at 1x and once at 2x. `draw` and `post`
    // therefore run once per factor.
    for (int factor : {1, 2}) {
        QImage img = paintImage(size, factor, backdrop, draw);
        if (post)
            img = post(img);
        const QString file = factor == 1 ? name + ".png" : name + "@2x.png";
        save(img, backdrop, QDir(dir_).filePath(file));
    }
}

void Output::save(QImage image, Backdrop backdrop, const QString& file) {
    image = straightAlpha(image, backdrop);
    // A failed write clears `ok_` but still lets the other files be attempted. Only written files
    // count toward `count_` and `bytes_`.
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
        ok_ = false;
        return;
    }
    const qint64 size = QFileInfo(file).size();
    bytes_ += size;
    ++count_;
    std::printf("%-28s %5d x %-4d %8lld bytes\n", qPrintable(QFileInfo(file).fileName()),
                image.width(), image.height(), static_cast<long long>(size));
}

// Linear blend: t = 0 gives a and t = 1 gives b. `t` is not clamped.
Rgbf mix(const Rgbf& a, const Rgbf& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

static int channel(double v) {
    return int(std::lround(std::clamp(v, 0.0, 1.0) * 255.0));
}

// For example, white at alpha 0.5 gives (128, 128, 128, 128), since 127.5 rounds up.
QRgb premul(const Rgbf& c, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    return qRgba(channel(c.r * alpha), channel(c.g * alpha), channel(c.b * alpha), channel(alpha));
}

// Treats `dst` as premultiplied: result = colour × alpha + dst × (1 − alpha). The same formula
// applies to the alpha channel. On a transparent `dst` it equals `premul`.
QRgb over(QRgb dst, const Rgbf& c, double alpha) {
    alpha = std::clamp(alpha, 0.0, 1.0);
    const double k = 1.0 - alpha;
    return qRgba(channel(c.r * alpha + qRed(dst) / 255.0 * k),
                 channel(c.g * alpha + qGreen(dst) / 255.0 * k),
                 channel(c.b * alpha + qBlue(dst) / 255.0 * k),
                 channel(alpha + qAlpha(dst) / 255.0 * k));
}

// The area is clipped to the canvas and widened outward to whole device pixels, with at least 1x1.
// `rect_` is then converted back to logical units so `xAt` and `yAt` hit pixel centres. For
// example, x 10.3–20.6 at scale 2 becomes pixels 20–42 and `rect_` 10–21.
Layer::Layer(const Canvas& canvas, const QRectF& logical) : scale_(canvas.scale) {
    const QRectF clipped = logical.intersected(canvas.rect());
    const int x0 = int(std::floor(clipped.left() * scale_));
    const int y0 = int(std::floor(clipped.top() * scale_));
    const int x1 = std::max(x0 + 1, int(std::ceil(clipped.right() * scale_)));
    const int y1 = std::max(y0 + 1, int(std::ceil(clipped.bottom() * scale_)));
    img_ = QImage(x1 - x0, y1 - y0, QImage::Format_ARGB32_Premultiplied);
    img_.fill(Qt::transparent);
    rect_ = QRectF(x0 / scale_, y0 / scale_, (x1 - x0) / scale_, (y1 - y0) / scale_);
}

void Layer::drawOn(QPainter& p, double opacity) const {
    p.save();
    // The layer's opacity multiplies whatever opacity the painter already carries.
    p.setOpacity(p.opacity() * opacity);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Layers live in canvas coordinates; lay them down pixel for pixel.
    p.resetTransform();
    // With the transform reset, the image lands on device pixels one for one. Smooth scaling is
    // turned off because nothing is resampled.
    p.drawImage(QPointF(std::round(rect_.left() * scale_), std::round(rect_.top() * scale_)), img_);
    p.restore();
}

InkSheet::InkSheet(QPainter& target, const Canvas& canvas, double opacity)
    : target_(target), opacity_(opacity) {
    img_ = QImage(int(std::lround(canvas.size.width() * canvas.scale)),
                  int(std::lround(canvas.size.height() * canvas.scale)),
                  QImage::Format_ARGB32_Premultiplied);
    img_.fill(Qt::transparent);
    painter_.begin(&img_);
    painter_.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                            QPainter::SmoothPixmapTransform);
    // Same coordinates as the target, whatever transform it carries right now.
    painter_.setTransform(target.transform());
}

// The painter must end before its image is drawn. The sheet also has to be destroyed while
// `target_` is still painting, because the composite happens here.
InkSheet::~InkSheet() {
    if (painter_.isActive())
        painter_.end();
    target_.save();
    target_.setOpacity(target_.opacity() * opacity_);
    target_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    target_.resetTransform();
    target_.drawImage(QPointF(0, 0), img_);
    target_.restore();
}

} // namespace art
