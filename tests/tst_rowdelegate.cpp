// The rows of a list drawn from laid-out texts kept between drawings come out
// exactly as the style draws them, in every state a row can be in, and a row
// the style draws in some other way is left to the style.
#include "platform/look.h"
#include "platform/rowdelegate.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTest>

namespace {

constexpr int RowHeight = 13;
// The journal list's rows, beside its scroll bar.
constexpr int RowWidth = 119;
const QColor Cream(0xF7, 0xF1, 0xDC);

// A list as the journal window has it, which tells the option it gives a row.
class List : public QListWidget {
public:
    explicit List(const QFont& font) {
        setFont(font);
        setGeometry(0, 0, 137, 97);
        setUniformItemSizes(true);
        setTextElideMode(Qt::ElideNone);
        QPalette colours = palette();
        colours.setColor(QPalette::Base, Cream);
        setPalette(colours);
    }

    QStyleOptionViewItem optionOf(int row) const {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = QRect(4, 4, RowWidth, RowHeight);
        option.index = model()->index(row, 0);
        return option;
    }
};

// The row drawn by `delegate` on a picture a little larger than the row, so
// that whatever is drawn outside it shows.
QImage drawn(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option) {
    QImage picture(option.rect.size() + QSize(8, 8), QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QPainter painter(&picture);
    delegate.paint(&painter, option, option.index);
    return picture;
}

} // namespace

class TestRowDelegate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutions(); }

    void rowsLookAsTheStyleDrawsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("pixelSize");
        // How many laid-out texts the delegate keeps after drawing the row:
        // none where the style draws it.
        QTest::addColumn<int>("kept");
        const int active = QStyle::State_Enabled | QStyle::State_Active;
        const QString stamp = QStringLiteral("13.12.2026  10:05:07");
        QTest::newRow("a date") << stamp << active << 11 << 1;
        QTest::newRow("selected") << stamp << (active | QStyle::State_Selected) << 11 << 1;
        QTest::newRow("selected, window inactive")
            << stamp << int(QStyle::State_Enabled | QStyle::State_Selected) << 11 << 1;
        QTest::newRow("disabled") << stamp << int(QStyle::State_Active) << 11 << 1;
        QTest::newRow("under the mouse") << stamp << (active | QStyle::State_MouseOver) << 11 << 1;
        QTest::newRow("large face, taller than the row")
            << QStringLiteral("7:07:07") << active << 20 << 1;
        QTest::newRow("blanks around") << QStringLiteral("  7:07:07  ") << active << 11 << 1;
        QTest::newRow("right to left") << QStringLiteral("שלום 12:00") << active << 11 << 1;
        QTest::newRow("Cyrillic") << QStringLiteral("Вторник, утро") << active << 11 << 1;
        // Left to the style.
        QTest::newRow("the focus frame")
            << stamp << (active | QStyle::State_HasFocus | QStyle::State_Selected) << 11 << 0;
        QTest::newRow("wider than the row")
            << QStringLiteral("Гадание двенадцатого марта две тысячи четвертого года") << active
            << 11 << 1;
        QTest::newRow("two lines") << QStringLiteral("13.12.2026\n10:05:07") << active << 11 << 0;
        QTest::newRow("empty") << QString() << active << 11 << 0;
    }
    void rowsLookAsTheStyleDrawsThem() {
        QFETCH(QString, text);
        QFETCH(int, state);
        QFETCH(int, pixelSize);
        QFETCH(int, kept);
        List list(makeFont({"MS Sans Serif", pixelSize}));
        list.addItems({QStringLiteral("first"), text});
        const TRowDelegate rows(RowHeight, nullptr);
        const QStyledItemDelegate style;
        QStyleOptionViewItem option = list.optionOf(1);
        option.state = QStyle::State(state);
        const QImage expected = drawn(style, option);
        QCOMPARE(drawn(rows, option), expected);
        QCOMPARE(rows.kept(), kept);
        // Drawn again from the text kept.
        QCOMPARE(drawn(rows, option), expected);
        QCOMPARE(rows.kept(), kept);
    }

    // Another face, or a room that a text no longer fits, lays the texts out
    // anew.
    void followsTheFaceAndTheRoom() {
        List list(makeFont({"MS Sans Serif", 11}));
        list.addItem(QStringLiteral("13.12.2026  10:05:07"));
        const TRowDelegate rows(RowHeight, nullptr);
        const QStyledItemDelegate style;
        QStyleOptionViewItem option = list.optionOf(0);
        QCOMPARE(drawn(rows, option), drawn(style, option));
        option.font = makeFont({"Arkhive", 14, /*bold*/ true});
        QCOMPARE(drawn(rows, option), drawn(style, option));
        option.rect.setWidth(40);
        QCOMPARE(drawn(rows, option), drawn(style, option));
        QCOMPARE(rows.kept(), 1);
    }

    void everyRowHasTheFixedHeight() {
        List list(makeFont({"Arkhive", 20}));
        list.addItem(QStringLiteral("13.12.2026  10:05:07"));
        const TRowDelegate rows(RowHeight, nullptr);
        const QStyledItemDelegate style;
        const QStyleOptionViewItem option = list.optionOf(0);
        const QSize natural = style.sizeHint(option, option.index);
        QVERIFY(natural.height() > RowHeight);
        QCOMPARE(rows.sizeHint(option, option.index), QSize(natural.width(), RowHeight));
    }
};

QTEST_MAIN(TestRowDelegate)
#include "tst_rowdelegate.moc"
