// A paint device that keeps what is painted on it as an SVG document: filled and stroked
// paths in solid colours and linear or radial gradients. A picture drawn with QPainter
// for the PNG copies can be drawn once more on it and saved as a scalable image.
#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QString>

#include <memory>

namespace art {

class SvgEngine;

class SvgSheet final : public QPaintDevice {
public:
    explicit SvgSheet(QSize size);
    ~SvgSheet() override;
    SvgSheet(const SvgSheet&) = delete;
    SvgSheet& operator=(const SvgSheet&) = delete;

    QPaintEngine* paintEngine() const override;

    // False when something was painted that the document cannot hold (an image, text,
    // a clip or a composition mode): the SVG would not show the picture.
    bool complete() const;
    QByteArray document(const QString& title, const QString& description) const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    std::unique_ptr<SvgEngine> engine_;
};

} // namespace art
