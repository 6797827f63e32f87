// The shared look: the faces the layouts name resolve to the installed faces
// with Cyrillic, and every picture of the art comes out of its raw pixels
// exactly as out of its PNG file.
#include "platform/artraw.h"
#include "platform/look.h"

#include <QApplication>
#include <QDirIterator>
#include <QFontInfo>
#include <QResource>
#include <QTest>

class TestLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void designedFacesResolveToInstalledOnes_data() {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("installed");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << false << "PT Sans";
        QTest::newRow("MS Sans Serif, bold") << "MS Sans Serif" << true << "PT Sans";
        // The system has an alias of its own for this name; ours comes first.
        QTest::newRow("Arial") << "Arial" << false << "PT Sans";
        QTest::newRow("Arkhive") << "Arkhive" << false << "Old Standard TT";
        QTest::newRow("Arkhive, bold") << "Arkhive" << true << "Old Standard TT";
    }
    void designedFacesResolveToInstalledOnes() {
        QFETCH(QString, designed);
        QFETCH(bool, bold);
        QFETCH(QString, installed);
        const QByteArray family = designed.toLatin1();
        const QFont font = makeFont({family.constData(), 19, bold});
        QCOMPARE(font.family(), designed);
        QCOMPARE(QFontInfo(font).family(), installed);
        QCOMPARE(QFontInfo(font).bold(), bold);
    }

    // Each picture of ordinary screens has its raw pixels built in, and they
    // give the very pixmap the PNG file gives.
    void rawPicturesMatchTheirPngFiles() {
        int pictures = 0;
        for (QDirIterator it(QStringLiteral(":/art"), {QStringLiteral("*.png")}); it.hasNext();) {
            const QString png = it.next();
            if (png.endsWith(QLatin1String("@2x.png")))
                continue;
            const QString name = png.mid(6, png.size() - 10);
            QVERIFY2(QResource(QStringLiteral(":/art/%1.raw").arg(name)).isValid(),
                     qPrintable(name));
            const QImage fromRaw = artPixmap(name, 1.0).toImage();
            const QImage fromPng = QPixmap(png).toImage();
            QCOMPARE(fromRaw.format(), fromPng.format());
            QVERIFY2(fromRaw == fromPng, qPrintable(name));
            ++pictures;
        }
        QVERIFY(pictures > 30);
    }

    void rawFormRoundTripsAndRefusesOtherBytes() {
        QImage picture(3, 2, QImage::Format_ARGB32_Premultiplied);
        picture.fill(qRgba(10, 20, 30, 40));
        picture.setPixel(2, 1, qRgba(1, 2, 3, 4));
        QByteArray raw = artraw::pack(picture);
        QCOMPARE(raw.size(), 16 + 3 * 2 * 4);
        QCOMPARE(artraw::unpack(reinterpret_cast<const uchar*>(raw.constData()), raw.size()),
                 picture);
        // Bytes that do not start on a pixel boundary are copied.
        QByteArray shifted = QByteArray(1, '\0') + raw;
        const QImage copied =
            artraw::unpack(reinterpret_cast<const uchar*>(shifted.constData()) + 1, raw.size());
        QCOMPARE(copied, picture);

        const auto refused = [](QByteArray bytes) {
            return artraw::unpack(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size())
                .isNull();
        };
        QVERIFY(refused(raw.left(raw.size() - 1)));
        QVERIFY(refused(raw + "x"));
        QVERIFY(refused(QByteArray("PNG") + raw.mid(3)));
        QByteArray wrongFormat = raw;
        wrongFormat[12] = char(QImage::Format_RGB888);
        QVERIFY(refused(wrongFormat));
        QVERIFY(refused(QByteArray()));
        QVERIFY(artraw::pack(picture.convertToFormat(QImage::Format_RGB888)).isEmpty());
    }
};

QTEST_MAIN(TestLook)
#include "tst_look.moc"
