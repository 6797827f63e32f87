#include "look.h"

#include "artraw.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QWidget>
#include <qpa/qplatformfontdatabase.h>

void installFontSubstitutions() {
    const std::pair<QString, QStringList> faces[] = {
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arial"), {QStringLiteral("PT Sans"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Arkhive"),
         {QStringLiteral("Old Standard TT"), QStringLiteral("EB Garamond"),
          QStringLiteral("PT Serif"), QStringLiteral("DejaVu Serif")}},
    };
    // The first installed face of each list answers to the designed name in
    // the toolkit's font database, so that the toolkit finds it at once. A
    // substitution list instead would make it query the system's fallback
    // fonts for every size and weight at start, and for "Arial" the system's
    // own alias would win over ours.
    const QStringList families = QFontDatabase::families();
    for (const auto& [designed, installed] : faces) {
        for (const QString& face : installed) {
            if (families.contains(face, Qt::CaseInsensitive)) {
                QPlatformFontDatabase::registerAliasToFontFamily(face, designed);
                break;
            }
        }
    }
}

QFont makeFont(const FontSpec& spec) {
    QFont font(QString::fromLatin1(spec.family));
    font.setPixelSize(spec.pixelSize);
    font.setBold(spec.bold);
    font.setUnderline(spec.underline);
    return font;
}

QPixmap artPixmap(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio <= 0)
        devicePixelRatio = qApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString base = QStringLiteral(":/art/") + name;
    if (devicePixelRatio > 1.0) {
        const QString doubled = base + QStringLiteral("@2x.png");
        if (QFile::exists(doubled)) {
            QPixmap pixmap(doubled);
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    // The raw pixels that the build made of the picture are drawn where they
    // lie, without decoding; the PNG file stands in when there are none.
    const QResource raw(base + QStringLiteral(".raw"));
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression) {
        const QImage pixels = artraw::unpack(raw.data(), raw.size());
        if (!pixels.isNull())
            return QPixmap::fromImage(pixels);
    }
    return QPixmap(base + QStringLiteral(".png"));
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

void setEnabledColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Active, role, colour);
    pal.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(pal);
}
