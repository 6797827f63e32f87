/*
 * Records QPainter drawing as SVG text. SvgSheet is the paint device and owns an SvgEngine. The
 * engine copies pen, brush, transform and opacity from each state update. It turns every path or
 * polygon into <path> elements appended to the body, and writes each distinct gradient once into a
 * defs block. Anything it cannot express clears the complete flag instead of failing. document()
 * wraps defs and body in an svg root sized like the sheet.
 */
#include "svgsheet.h"

#include <QBrush>
#include <QList>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include <climits>
#include <cmath>

namespace art {

namespace {

// Two decimals are a hundredth of a unit: far below a pixel at any icon size.
QByteArray num(double v) {
    // Trailing zeros and a bare point are removed: 1.50 becomes "1.5", 2.00 becomes "2", and
    // -0.001 rounds to "-0.00", then "-0", which is returned as "0".
    QByteArray s = QByteArray::number(v, 'f', 2);
    while (s.endsWith('0'))
        s.chop(1);
    if (s.endsWith('.'))
        s.chop(1);
    return s == "-0" ? QByteArray("0") : s;
}

QByteArray colour(const QColor& c) {
    // Only #rrggbb is written. Alpha goes into a separate opacity attribute.
    return c.name(QColor::HexRgb).toLatin1();
}

QByteArray pathData(const QPainterPath& path) {
    QByteArray d;
    QPointF start;
    auto point = [&](const QPointF& p) {
        d += num(p.x()) + ' ' + num(p.y());
    };
    const int n = path.elementCount();
    for (int i = 0; i < n; ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        // A curve occupies three elements (two control points and the end point), so next is the
        // index just after the whole segment.
        const int next = e.isCurveTo() ? i + 3 : i + 1;
        // A subpath that ends where it began is closed, so that a stroke joins there.
        const bool closes = !e.isMoveTo() && (next >= n || path.elementAt(next).isMoveTo()) &&
                            QPointF(path.elementAt(next - 1)) == start;
        if (e.isMoveTo()) {
            start = e;
            d += 'M';
            point(e);
        } else if (e.isLineTo()) {
            // A closing straight segment is left out, because the Z written below draws the same
            // line.
            if (!closes) {
                d += 'L';
                point(e);
            }
        } else if (e.isCurveTo()) {
            d += 'C';
            point(e);
            d += ' ';
            point(path.elementAt(i + 1));
            d += ' ';
            point(path.elementAt(i + 2));
        }
        // A closing curve is kept and Z follows it.
        if (closes)
            d += 'Z';
        // Together with the loop's ++i, this moves to next and skips the curve's two extra
        // elements.
        i = next - 1;
    }
    return d;
}

// SVG's matrix(a b c d e f) takes the same order as m11 m12 m21 m22 dx dy.
QByteArray matrix(const QTransform& t) {
    return "matrix(" + num(t.m11()) + ' ' + num(t.m12()) + ' ' + num(t.m21()) + ' ' + num(t.m22()) +
           ' ' + num(t.dx()) + ' ' + num(t.dy()) + ')';
}

} // namespace

class SvgEngine final : public QPaintEngine {
public:
    // Claims every feature, so QPainter hands paths, gradients and transforms straight to this
    // engine instead of emulating them.
    SvgEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    // Nothing needs setting up or flushing, so beginning and ending always succeed.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the fields flagged as dirty are copied. The others keep the value from an earlier
    // update.
    void updateState(const QPaintEngineState& state) override {
        const DirtyFlags f = state.state();
        if (f & DirtyPen)
            pen_ = state.pen();
        if (f & DirtyBrush)
            brush_ = state.brush();
        if (f & DirtyTransform)
            transform_ = state.transform();
        if (f & DirtyOpacity)
            opacity_ = state.opacity();
        // Composition modes other than source-over, enabled clipping and clip paths or regions
        // cannot be written, so they mark the document incomplete.
        if ((f & DirtyCompositionMode) &&
            state.compositionMode() != QPainter::CompositionMode_SourceOver)
            complete_ = false;
        if ((f & DirtyClipEnabled) && state.isClipEnabled())
            complete_ = false;
        if ((f & (DirtyClipPath | DirtyClipRegion)) && state.clipOperation() != Qt::NoClip)
            complete_ = false;
    }

    void drawPath(const QPainterPath& path) override {
        // The path is mapped into device coordinates before writing, so elements need no transform
        // attribute. An empty path writes nothing.
        const QByteArray d = pathData(transform_.map(path));
        if (d.isEmpty())
            return;
        // The fill is written before the stroke, so the stroke lies on top.
        if (brush_.style() != Qt::NoBrush) {
            body_ += "<path d=\"" + d + "\"" + paint("fill", brush_);
            if (path.fillRule() == Qt::OddEvenFill)
                body_ += " fill-rule=\"evenodd\"";
            body_ += "/>\n";
        }
        if (pen_.style() == Qt::NoPen)
            return;
        // Dash patterns are not written and would show as solid lines, so any non-solid pen marks
        // the document incomplete.
        if (pen_.style() != Qt::SolidLine)
            complete_ = false;
        // The path is already transformed, so the stroke width is scaled by the square root of
        // |det|. For example, a scale of 2 on both axes gives det 4 and doubles the width.
        // Cosmetic pens keep their width.
        const double scale =
            pen_.isCosmetic() ? 1.0 : std::sqrt(std::abs(transform_.determinant()));
        // A zero width is written as 1.
        const double width = (pen_.widthF() > 0 ? pen_.widthF() : 1.0) * scale;
        body_ += "<path d=\"" + d + "\" fill=\"none\"" + paint("stroke", pen_.brush()) +
                 " stroke-width=\"" + num(width) + "\"";
        // Flat caps match SVG's default butt cap, so no attribute is written. Any other cap
        // besides round is written as square.
        switch (pen_.capStyle()) {
        case Qt::FlatCap:
            break;
        case Qt::RoundCap:
            body_ += " stroke-linecap=\"round\"";
            break;
        default:
            body_ += " stroke-linecap=\"square\"";
            break;
        }
        switch (pen_.joinStyle()) {
        case Qt::RoundJoin:
            body_ += " stroke-linejoin=\"round\"";
            break;
        case Qt::BevelJoin:
            body_ += " stroke-linejoin=\"bevel\"";
            break;
        default:
            // The toolkit measures the limit from the join point, SVG across the whole miter.
            body_ += " stroke-miterlimit=\"" + num(std::max(1.0, 2 * pen_.miterLimit())) + "\"";
            break;
        }
        body_ += "/>\n";
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 2)
            return;
        QPainterPath path;
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline is stroked only. The brush is cleared for that one call and restored, so
        // later fills still use it. The path is not closed.
        if (mode == PolylineMode) {
            const QBrush brush = brush_;
            brush_ = Qt::NoBrush;
            drawPath(path);
            brush_ = brush;
            return;
        }
        // Filled polygons are closed, so pathData ends the subpath with Z.
        path.closeSubpath();
        drawPath(path);
    }

    // Pixmaps and text have no representation here.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { complete_ = false; }
    void drawTextItem(const QPointF&, const QTextItem&) override { complete_ = false; }

    bool complete() const { return complete_; }
    const QByteArray& defs() const { return defs_; }
    const QByteArray& body() const { return body_; }

private:
    // The attributes that paint with `brush`: a colour, or a gradient kept once in defs.
    QByteArray paint(const char* what, const QBrush& brush) {
        const QByteArray name(what);
        // A solid colour's alpha is multiplied by the painter opacity, and the opacity attribute
        // is written only when the result is below 1.
        if (brush.style() == Qt::SolidPattern) {
            QByteArray out = ' ' + name + "=\"" + colour(brush.color()) + '"';
            const double alpha = brush.color().alphaF() * opacity_;
            if (alpha < 1)
                out += ' ' + name + "-opacity=\"" + num(alpha) + '"';
            return out;
        }
        const QGradient* g = brush.gradient();
        // Only linear and radial gradients in logical coordinates are written. Others paint "none"
        // and mark the document incomplete.
        if (!g || g->coordinateMode() != QGradient::LogicalMode ||
            (g->type() != QGradient::LinearGradient && g->type() != QGradient::RadialGradient)) {
            complete_ = false;
            return ' ' + name + "=\"none\"";
        }
        QByteArray def;
        if (g->type() == QGradient::LinearGradient) {
            const auto* l = static_cast<const QLinearGradient*>(g);
            // The "@" id stays in the stored text, so two equal gradients produce identical
            // strings for the lookup below.
            def = "<linearGradient id=\"@\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
                  num(l->start().x()) + "\" y1=\"" + num(l->start().y()) + "\" x2=\"" +
                  num(l->finalStop().x()) + "\" y2=\"" + num(l->finalStop().y()) + '"';
        } else {
            const auto* r = static_cast<const QRadialGradient*>(g);
            def = "<radialGradient id=\"@\" gradientUnits=\"userSpaceOnUse\" cx=\"" +
                  num(r->center().x()) + "\" cy=\"" + num(r->center().y()) + "\" r=\"" +
                  num(r->radius()) + "\" fx=\"" + num(r->focalPoint().x()) + "\" fy=\"" +
                  num(r->focalPoint().y()) + '"';
        }
        // The brush transform is applied first, then the painter transform. The gradient then
        // lines up with the paths, which are already in device coordinates.
        const QTransform t = brush.transform() * transform_;
        if (!t.isIdentity())
            def += " gradientTransform=\"" + matrix(t) + '"';
        if (g->spread() == QGradient::ReflectSpread)
            def += " spreadMethod=\"reflect\"";
        else if (g->spread() == QGradient::RepeatSpread)
            def += " spreadMethod=\"repeat\"";
        def += ">\n";
        for (const QGradientStop& stop : g->stops()) {
            def += "  <stop offset=\"" + num(stop.first) + "\" stop-color=\"" +
                   colour(stop.second) + '"';
            if (stop.second.alphaF() < 1)
                def += " stop-opacity=\"" + num(stop.second.alphaF()) + '"';
            def += "/>\n";
        }
        def +=
            g->type() == QGradient::LinearGradient ? "</linearGradient>\n" : "</radialGradient>\n";
        // An identical definition reuses its earlier id. A new one gets the next number, counting
        // from g1.
        qsizetype index = gradients_.indexOf(def);
        if (index < 0) {
            index = gradients_.size();
            gradients_.append(def);
            QByteArray numbered = def;
            defs_ += numbered.replace("id=\"@\"", "id=\"g" + QByteArray::number(index + 1) + '"');
        }
        QByteArray out = ' ' + name + "=\"url(#g" + QByteArray::number(index + 1) + ")\"";
        // Stop alphas already sit in the stops, so only the painter opacity is added here.
        if (opacity_ < 1)
            out += ' ' + name + "-opacity=\"" + num(opacity_) + '"';
        return out;
    }

    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    double opacity_ = 1.0;
    bool complete_ = true;
    // Unnumbered definitions in order of first use. A definition's index plus one is its id
    // number.
    QList<QByteArray> gradients_;
    QByteArray defs_;
    // Elements in the order they were painted.
    QByteArray body_;
};

// The engine lives as long as the sheet and is never reset, so every painter used on the sheet
// appends to the same document.
SvgSheet::SvgSheet(QSize size) : size_(size), engine_(std::make_unique<SvgEngine>()) {}

SvgSheet::~SvgSheet() = default;

QPaintEngine* SvgSheet::paintEngine() const {
    return engine_.get();
}

bool SvgSheet::complete() const {
    return engine_->complete();
}

QByteArray SvgSheet::document(const QString& title, const QString& description) const {
    const QByteArray w = QByteArray::number(size_.width()), h = QByteArray::number(size_.height());
    // Width, height and viewBox agree, so one user unit is one pixel.
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                     w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + ' ' + h + "\">\n";
    // Title and description are escaped for XML and encoded as UTF-8.
    out += "<title>" + title.toHtmlEscaped().toUtf8() + "</title>\n";
    out += "<desc>" + description.toHtmlEscaped().toUtf8() + "</desc>\n";
    if (!engine_->defs().isEmpty())
        out += "<defs>\n" + engine_->defs() + "</defs>\n";
    out += engine_->body();
    out += "</svg>\n";
    return out;
}

int SvgSheet::metric(PaintDeviceMetric metric) const {
    constexpr int dpi = 96;
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // Millimetres follow from 96 dpi. For example, 256 px × 25.4 / 96 = 67.7, which rounds to
        // 68.
        return int(std::lround(size_.width() * 25.4 / dpi));
    case PdmHeightMM:
        return int(std::lround(size_.height() * 25.4 / dpi));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // A ratio of 1, given in the scaled form this metric expects.
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return QPaintDevice::metric(metric);
}

} // namespace art
