// Rendering plumbing shared by all pictures: painting at a scale factor, saving the
// 1x and 2x copies, and device-resolution layers for per-pixel ink effects.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

namespace art {

// What a drawing routine knows about its target: the logical size of the picture and
// the factor between logical units and device pixels.
struct Canvas {
    QSizeF size;
    double scale = 1.0;
    QRectF rect() const { return QRectF(QPointF(0, 0), size); }
};

using DrawFn = std::function<void(QPainter&, const Canvas&)>;

enum class Backdrop { Transparent, Opaque };

// Paints one picture at the given scale and returns the image.
QImage paintImage(QSize size, double scale, Backdrop backdrop, const DrawFn& draw);

// Straight-alpha pixel from a premultiplied one, rounded to the nearest level. Qt's own
// conversion takes approximate SIMD paths whose results differ by a level between
// processors, so the generator does this arithmetic itself.
QRgb unpremultiplied(QRgb premultiplied);

// A picture as it is saved: straight alpha (ARGB32), or RGB32 with every pixel opaque for
// an opaque backdrop. Takes premultiplied or straight ARGB32.
QImage straightAlpha(const QImage& src, Backdrop backdrop);

// Washed-out grey copy of a picture, for disabled states (straight alpha).
QImage greyed(const QImage& src);

// Writes pictures into the output folder, always as a pair: name.png and name@2x.png.
class Output {
public:
    explicit Output(QString dir) : dir_(std::move(dir)) {}

    // Only pictures whose names are listed get painted (all of them when the list is empty).
    void setOnly(QStringList names) { only_ = std::move(names); }

    void picture(const QString& name, QSize size, Backdrop backdrop, const DrawFn& draw);
    // Like picture(), but every rendered image goes through `post` before it is saved.
    void picture(const QString& name, QSize size, Backdrop backdrop, const DrawFn& draw,
                 const std::function<QImage(const QImage&)>& post);

    bool ok() const { return ok_; }
    int count() const { return count_; }
    qint64 bytes() const { return bytes_; }

private:
    void save(QImage image, Backdrop backdrop, const QString& file);

    QString dir_;
    QStringList only_;
    bool ok_ = true;
    int count_ = 0;
    qint64 bytes_ = 0;
};

// A colour with float channels in [0, 1], for per-pixel mixing.
struct Rgbf {
    double r = 0, g = 0, b = 0;
    static Rgbf of(const QColor& c) { return {c.redF(), c.greenF(), c.blueF()}; }
};

Rgbf mix(const Rgbf& a, const Rgbf& b, double t);
QColor mix(const QColor& a, const QColor& b, double t);
QColor withAlpha(QColor c, double alpha);
// Premultiplied pixel value of colour c at coverage alpha.
QRgb premul(const Rgbf& c, double alpha);
// Source-over of a premultiplied pixel onto an opaque-or-not premultiplied pixel.
QRgb over(QRgb dst, const Rgbf& c, double alpha);

// A piece of the picture held at device resolution. Per-pixel effects are evaluated at
// pixel centres in logical coordinates, so 1x and 2x renders show the same texture.
class Layer {
public:
    Layer(const Canvas& canvas, const QRectF& logical);

    int width() const { return img_.width(); }
    int height() const { return img_.height(); }
    double scale() const { return scale_; }
    const QRectF& rect() const { return rect_; }
    QImage& image() { return img_; }
    const QImage& image() const { return img_; }

    double xAt(int ix) const { return rect_.left() + (ix + 0.5) / scale_; }
    double yAt(int iy) const { return rect_.top() + (iy + 0.5) / scale_; }
    QRgb* row(int iy) { return reinterpret_cast<QRgb*>(img_.scanLine(iy)); }

    // fn(x, y) -> premultiplied QRgb, evaluated for every pixel.
    template <class F> void shade(F fn) {
        for (int iy = 0; iy < height(); ++iy) {
            QRgb* line = row(iy);
            const double y = yAt(iy);
            for (int ix = 0; ix < width(); ++ix)
                line[ix] = fn(xAt(ix), y);
        }
    }

    void drawOn(QPainter& p, double opacity = 1.0) const;

private:
    QImage img_;
    QRectF rect_;
    double scale_;
};

// An offscreen sheet the size of the canvas: paint strokes into it at full strength and
// lay it down once with an overall opacity, so overlaps inside one wash do not darken.
class InkSheet {
public:
    InkSheet(QPainter& target, const Canvas& canvas, double opacity);
    ~InkSheet();
    InkSheet(const InkSheet&) = delete;
    InkSheet& operator=(const InkSheet&) = delete;

    QPainter& painter() { return painter_; }
    QImage& image() { return img_; }

private:
    QPainter& target_;
    QImage img_;
    QPainter painter_;
    double opacity_;
};

} // namespace art
