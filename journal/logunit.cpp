#include "logunit.h"

#include "app/mainform.h"
#include "app/program.h"
#include "divination/hexagram.h"
#include "platform/look.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextEdit>

namespace {

constexpr int ClientWidth = 520;
constexpr int ClientHeight = 513;
constexpr int HelpTopic = 3;
constexpr int CloseFadeMs = 800;
constexpr int ItemHeight = 13;

QLabel* greenLabel(QWidget* parent, const char* name, const QString& caption, int left, int top) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(makeFont({"MS Sans Serif", 11}));
    setColour(label, QPalette::WindowText, ToolkitGreen);
    label->move(left, top);
    label->adjustSize();
    return label;
}

// Every row of the list is the same fixed height, whatever the font gives.
class FixedRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(ItemHeight);
        return size;
    }
};

void showText(QTextEdit* memo, const QString& text) {
    memo->setPlainText(text);
    QTextCursor all(memo->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    memo->moveCursor(QTextCursor::Start);
}

} // namespace

TLogForm::TLogForm(Services& services, QWidget* parent) : TForm(services, parent) {
    setObjectName(QStringLiteral("LogForm"));
    setWindowTitle(QStringLiteral(" Журнал гаданий"));
    setClientSize(ClientWidth, ClientHeight);
    placeAt(248, 107);
    setHelpContext(HelpTopic);
    setCloseFade(CloseFadeMs);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, CreamColour);
    setFont(makeFont({"MS Sans Serif", 11}));

    createList();
    createResults();
    LogsBox->setFocus();

    link(LogsBox, &QListWidget::itemSelectionChanged, &TLogForm::LogsBoxClick);
}

void TLogForm::createList() {
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(16, 8, 153, 121);

    Label1 = greenLabel(this, "Label1", QStringLiteral("Дата:"), 24, 10);
    Label2 = greenLabel(this, "Label2", QStringLiteral("Время:"), 88, 10);

    LogsBox = new QListWidget(this);
    LogsBox->setObjectName(QStringLiteral("LogsBox"));
    LogsBox->setGeometry(24, 26, 137, 97);
    // No border of its own, but the tiled bevel: an etched edge, sunken
    // outside and raised inside.
    LogsBox->setFrameStyle(QFrame::Box | QFrame::Sunken);
    LogsBox->setLineWidth(1);
    LogsBox->setSelectionMode(QAbstractItemView::SingleSelection);
    LogsBox->setSortingEnabled(false);
    LogsBox->setUniformItemSizes(true);
    LogsBox->setItemDelegate(new FixedRowDelegate(LogsBox));
    LogsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogsBox->setTextElideMode(Qt::ElideNone);
    setColour(LogsBox, QPalette::Base, CreamColour);
}

QGroupBox* TLogForm::createGroup(const char* name, const QString& caption, const QRect& place) {
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(QString::fromLatin1(name));
    group->setFont(makeFont({"MS Sans Serif", 11}));
    setColour(group, QPalette::WindowText, ToolkitGreen);
    group->setGeometry(place);
    return group;
}

QTextEdit* TLogForm::createMemo(QWidget* parent, const QRect& place) {
    auto* memo = new QTextEdit(parent);
    memo->setGeometry(place);
    memo->setReadOnly(true);
    // The caret still moves, so that text below the lower edge can be reached.
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setAcceptRichText(false);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setWordWrapMode(QTextOption::WordWrap);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFrameShape(QFrame::NoFrame);
    memo->document()->setDocumentMargin(2);
    setColour(memo, QPalette::Base, CreamColour);
    setColour(memo, QPalette::Text, Qt::black);
    return memo;
}

void TLogForm::createResults() {
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(makeFont({"Arkhive", 20, /*bold*/ true, /*underline*/ true}));
    setColour(Label3, QPalette::WindowText, ToolkitGreen);
    Label3->move(192, 56);
    Label3->adjustSize();

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(432, 8, 81, 81);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(artPixmap(QStringLiteral("booklet")));
    // A long name runs on over the picture's transparent ground, not under it.
    Label3->raise();

    GroupBox1 = createGroup("GroupBox1", QStringLiteral(" Стандартное толкование: "),
                            QRect(6, 138, 509, 158));
    Res1Memo = createMemo(this, QRect(12, 153, 497, 137));
    Res1Memo->setObjectName(QStringLiteral("Res1Memo"));
    GroupBox2 = createGroup("GroupBox2", QStringLiteral(" Толкование по Орвену: "),
                            QRect(6, 305, 509, 205));
    Res2Memo = createMemo(this, QRect(12, 320, 497, 183));
    Res2Memo->setObjectName(QStringLiteral("Res2Memo"));

    setTabOrder(LogsBox, Res1Memo);
    setTabOrder(Res1Memo, Res2Memo);
}

void TLogForm::formShow() {
    FormShow();
}

void TLogForm::FormShow() {
    const LineList& journal = MainBox->LogBox;
    const JournalRows rows = journalRows(journal.count());
    const QStringList texts = journalRowTexts(journal, rows);
    {
        // Rebuilding is no selection by the user.
        const QSignalBlocker quiet(LogsBox);
        LogsBox->clear();
        m_rows = rows;
        LogsBox->addItems(texts);
        // No current row either, so that the first arrow key selects the top row.
        LogsBox->setCurrentIndex(QModelIndex());
    }
}

void TLogForm::LogsBoxClick() {
    const QModelIndexList chosen = LogsBox->selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return;
    const qsizetype row = chosen.first().row();
    if (!m_rows.hasRow(row))
        return;
    // The number is checked before anything changes, so a bad line leaves the
    // entry shown last in place.
    const int h = journalHexagramNumber(MainBox->LogBox.at(m_rows.numberLine(row)));
    Label3->setText(HexagramName(h));
    Label3->adjustSize();
    Res1Memo->clear();
    Res2Memo->clear();
    showText(Res1Memo, StandardInterpretation(MainBox->TellBox, h));
    showText(Res2Memo, CommentaryInterpretation(MainBox->TellBox1, h));
}
