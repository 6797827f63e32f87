// The comparer of generated and committed pictures: colour within one level
// passes, anything more, any change of alpha, a missing or extra picture and a
// change of size fail, each with a message that names the picture.
#include "artcompare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// 6 x 4 gives the 24 pixels that the mismatch message counts.
constexpr int kWidth = 6, kHeight = 4;

// Straight-alpha pixels with opaque, half-transparent and fully transparent ones.
QRgb fixturePixel(int x, int y) {
    // Every channel stays inside 0–255, with room for the offsets added by plus. At (0, 0) alpha
    // is 0. At (2, 1) it is 119. At (5, 0) it is 255.
    return qRgba(40 + 30 * x, 200 - 20 * y, 90 + 10 * x + 5 * y, (x * 51 + y * 17) % 256);
}

QImage fixture(int height = kHeight) {
    // Format_ARGB32 is not premultiplied, so a fully transparent pixel keeps its colour; the
    // transparent-pixel row relies on that.
    QImage image(kWidth, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < kWidth; ++x)
            image.setPixel(x, y, fixturePixel(x, y));
    return image;
}

QImage changed(int x, int y, QRgb pixel) {
    QImage image = fixture();
    image.setPixel(x, y, pixel);
    return image;
}

QString hex(QRgb c) {
    // Eight hex digits, zero-padded, in ARGB order. kHalf, qRgba(100, 180, 115, 119), becomes
    // "#7764b473".
    return QStringLiteral("#%1").arg(c, 8, 16, QLatin1Char('0'));
}

// (2, 1) is half transparent, (0, 0) fully transparent.
const QRgb kHalf = fixturePixel(2, 1);
// qRgba(40, 200, 90, 0): transparent, but with a colour that can still change.
const QRgb kClear = fixturePixel(0, 0);

QRgb plus(QRgb c, int r, int g, int b, int a) {
    // Nothing is clamped here; the fixture's values keep every change used in this file inside
    // 0–255.
    return qRgba(qRed(c) + r, qGreen(c) + g, qBlue(c) + b, qAlpha(c) + a);
}

// What a change does to the generated folder, which starts as a copy of the
// committed one (a.png and b.png).
using Change = std::function<void(const QDir& generated)>;

void save(const QDir& dir, const QString& name, const QImage& image) {
    // Creates parent folders such as "sub" first, so names with a subfolder can be saved.
    QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(name)).path()));
    QVERIFY(image.save(dir.filePath(name), "PNG"));
}

// Its numbers give the drawing rows something to change within and beyond the tolerance.
const QByteArray kDrawing = "<svg width=\"16\"><path d=\"M 1.5 2.25 L 3 4\"/></svg>\n";

void write(const QDir& dir, const QString& name, const QByteArray& text) {
    QVERIFY(QDir().mkpath(QFileInfo(dir.filePath(name)).path()));
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestArtCompare : public QObject {
    Q_OBJECT
private slots:
    void tolerance_data() {
        QTest::addColumn<Change>("change");
        // Expected problems; {diff} stands for the difference folder.
        QTest::addColumn<QStringList>("problems");
        const QString off = QStringLiteral("a.png: %1 of 24 pixels off; worst at (%2, %3): "
                                           "committed %4, generated %5; difference picture "
                                           "{diff}/a.png");
        QTest::newRow("identical") << Change([](const QDir&) {}) << QStringList();
        // A difference of one level in colour passes.
        QTest::newRow("colour one level up") << Change([](const QDir& d) {
            save(d, "a.png", changed(2, 1, plus(kHalf, 1, 0, 0, 0)));
        }) << QStringList();
        QTest::newRow("colour one level down") << Change([](const QDir& d) {
            save(d, "a.png", changed(2, 1, plus(kHalf, 0, -1, -1, 0)));
        }) << QStringList();
        // A change of 9 in each colour still passes, because the pixel's alpha is 0.
        QTest::newRow("colour of a transparent pixel") << Change([](const QDir& d) {
            save(d, "a.png", changed(0, 0, plus(kClear, 9, 9, 9, 0)));
        }) << QStringList();
        QTest::newRow("colour three levels") << Change([](const QDir& d) {
            save(d, "a.png", changed(2, 1, plus(kHalf, 0, 3, 0, 0)));
        }) << QStringList{off.arg(1).arg(2).arg(1).arg(hex(kHalf), hex(plus(kHalf, 0, 3, 0, 0)))};
        // Any change of alpha fails, even by one level.
        QTest::newRow("alpha one level") << Change([](const QDir& d) {
            save(d, "a.png", changed(2, 1, plus(kHalf, 0, 0, 0, 1)));
        }) << QStringList{off.arg(1).arg(2).arg(1).arg(hex(kHalf), hex(plus(kHalf, 0, 0, 0, 1)))};
        // Both pixels count as off, red +2 and blue -7, but only the worse one at (4, 3) is named.
        QTest::newRow("the worst of two pixels is named")
            << Change([](const QDir& d) {
                   QImage image = changed(2, 1, plus(kHalf, 2, 0, 0, 0));
                   image.setPixel(4, 3, plus(fixturePixel(4, 3), 0, 0, -7, 0));
                   save(d, "a.png", image);
               })
            << QStringList{off.arg(2).arg(4).arg(3).arg(
                   hex(fixturePixel(4, 3)), hex(plus(fixturePixel(4, 3), 0, 0, -7, 0)))};
        QTest::newRow("missing") << Change([](const QDir& d) {
            QVERIFY(QFile::remove(d.filePath("b.png")));
        })
                                 << QStringList{"b.png: committed, but the generator did not "
                                                "write it"};
        QTest::newRow("extra") << Change([](const QDir& d) { save(d, "c.png", fixture()); })
                               << QStringList{"c.png: written by the generator, but not "
                                              "committed"};
        QTest::newRow("size") << Change([](const QDir& d) { save(d, "b.png", fixture(5)); })
                              << QStringList{"b.png: size differs: committed 6 x 4, generated "
                                             "6 x 5"};
        QTest::newRow("missing in a subfolder")
            << Change([](const QDir& d) { QVERIFY(QFile::remove(d.filePath("sub/d.png"))); })
            << QStringList{"sub/d.png: committed, but the generator did not write it"};
        QTest::newRow("drawing numbers within tolerance") << Change([](const QDir& d) {
            write(d, "sub/c.svg", QByteArray(kDrawing).replace("1.5", "1.504"));
        }) << QStringList();
        QTest::newRow("drawing number off")
            << Change([](const QDir& d) {
                   write(d, "sub/c.svg", QByteArray(kDrawing).replace("1.5", "1.6"));
               })
            << QStringList{"sub/c.svg: the drawings differ at character 27: committed «1.5 2.25 L "
                           "3 4\"/></svg> », generated «1.6 2.25 L 3 4\"/></svg> »"};
        QTest::newRow("drawing text changed")
            << Change([](const QDir& d) {
                   write(d, "sub/c.svg", QByteArray(kDrawing).replace("path", "line"));
               })
            << QStringList{"sub/c.svg: the drawings differ at character 14: committed «\"><path "
                           "d=\"M 1.5 2.25 L 3 4\"/></svg> », generated «\"><line d=\"M 1.5 "
                           "2.25 L 3 4\"/></svg> »"};
    }
    void tolerance() {
        QFETCH(Change, change);
        QFETCH(QStringList, problems);
        QTemporaryDir work;
        const QDir committed(work.filePath("committed")), generated(work.filePath("generated"));
        const QString diff = work.filePath("difference");
        QVERIFY(QDir().mkpath(committed.path()) && QDir().mkpath(generated.path()));
        // Both folders start identical with a.png, b.png, sub/d.png and sub/c.svg. The row's
        // change is then applied to the generated folder only.
        for (const QDir& dir : {committed, generated}) {
            save(dir, "a.png", fixture());
            save(dir, "b.png", fixture());
            save(dir, "sub/d.png", fixture());
            write(dir, "sub/c.svg", kDrawing);
        }
        change(generated);
        const artcompare::FolderReport report =
            artcompare::compareFolders(committed.path(), generated.path(), diff);
        // Puts the real difference folder in place of {diff}, so the expected messages match the
        // report exactly.
        problems.replaceInStrings("{diff}", diff);
        QCOMPARE(report.problems, problems);
        // A difference picture exactly when pixels are off.
        QCOMPARE(QFile::exists(QDir(diff).filePath("a.png")),
                 !problems.isEmpty() && problems.first().startsWith("a.png"));
    }

    // The difference picture marks colour beyond the tolerance red, a change
    // of alpha blue, a change within the tolerance pale yellow.
    void differencePictureMarksThePixels() {
        // (2, 1) gets blue +4, beyond the tolerance. (3, 1) gets alpha -1, from 170 to 169. (4, 1)
        // gets red +1, within the tolerance.
        QImage generated = changed(2, 1, plus(kHalf, 0, 0, 4, 0));
        generated.setPixel(3, 1, plus(fixturePixel(3, 1), 0, 0, 0, -1));
        generated.setPixel(4, 1, plus(fixturePixel(4, 1), 1, 0, 0, 0));
        const QImage picture = artcompare::differencePicture(fixture(), generated);
        QCOMPARE(picture.size(), QSize(kWidth, kHeight));
        QCOMPARE(picture.pixel(2, 1), qRgb(255, 0, 0));
        QCOMPARE(picture.pixel(3, 1), qRgb(0, 0, 255));
        QCOMPARE(picture.pixel(4, 1), qRgb(255, 240, 160));
        // An unchanged pixel is expected as a light grey: equal channels, each at least 190.
        const QRgb same = picture.pixel(1, 1);
        QVERIFY(qRed(same) == qGreen(same) && qGreen(same) == qBlue(same) && qRed(same) >= 190);
    }
};

// No widgets are needed, only images and files, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestArtCompare)
#include "tst_artcompare.moc"
