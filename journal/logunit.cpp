#include "logunit.h"

#include "divination/hexagram.h"
#include "journal/journal.h"
#include "platform/accessibility.h"
#include "platform/focusring.h"
#include "platform/look.h"
#include "platform/rowdelegate.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QTextEdit>
#include <QTextLayout>

namespace {

constexpr int ItemHeight = 13;

// The hexagram's name: its face, the room it has before the picture, and the
// smallest size it may be set in when two lines of that room are not enough.
const FontSpec NameFont{"Arkhive", 20, /*bold*/ true, /*underline*/ true};
constexpr int NameGap = 8;
constexpr int NameMaxLines = 2;
constexpr int NameMinPixels = 12;

const FormDesign Design = {
    .name = "LogForm",
    .caption = QStringLiteral(" Журнал гаданий"),
    .clientSize = {520, 513},
    .place = QPoint(248, 107),
    .helpTopic = 3,
    .closeFadeMs = 800,
    .colour = CreamColour,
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

// The lines `text` takes in `font` when wrapped at word boundaries to `width`,
// or 0 when a word alone is wider.
int wrappedLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    int lines = 0;
    bool wordTooWide = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        wordTooWide = wordTooWide || line.naturalTextWidth() > width;
        ++lines;
    }
    layout.endLayout();
    return wordTooWide ? 0 : lines;
}

} // namespace

// The rows of the list, read from the journal when the view asks for them:
// only the rows in sight are ever read, so a journal of any length lists at
// once and holds no copy of its texts.
class JournalRowModel final : public QAbstractListModel {
public:
    JournalRowModel(const Journal& journal, QObject* parent)
        : QAbstractListModel(parent), m_journal(journal) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : int(m_rows.count);
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if ((role != Qt::DisplayRole && role != Qt::AccessibleTextRole) ||
            !m_rows.hasRow(index.row()))
            return QVariant();
        return journalRowText(m_journal.lines(), m_rows, index.row());
    }

    // Lists the rows anew.
    void list(const JournalRows& rows) {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

private:
    const Journal& m_journal;
    JournalRows m_rows;
};

TLogForm::TLogForm(Services& services, const Interpretations& texts, const Journal& LogBox,
                   QWidget* parent)
    : TForm(services, Design, parent), m_texts(texts), LogBox(LogBox) {
    createList();
    createResults();
    LogsBox->setFocus();
    // The rows are listed and laid out while the program starts, so that the
    // first showing, like every later one, only brings them up to date. The
    // list is drawn once out of sight as well: it takes its size and lays its
    // scroll bar out for all its rows, the rows in sight keep their texts laid
    // out, and the font has the glyphs of the dates ready.
    guard([this] {
        listRows();
        LogsBox->doItemsLayout();
        LogsBox->grab();
    });

    link(LogsBox->selectionModel(), &QItemSelectionModel::selectionChanged,
         &TLogForm::LogsBoxClick);
}

void TLogForm::createList() {
    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(16, 8, 153, 121);
    hideFromScreenReaders(Bevel1);

    const FontSpec headings{"MS Sans Serif", 11};
    Label1 = makeLabel(this, "Label1", headings, ToolkitGreen, QStringLiteral("Дата:"), {24, 10});
    Label2 = makeLabel(this, "Label2", headings, ToolkitGreen, QStringLiteral("Время:"), {88, 10});

    LogsBox = new QListView(this);
    LogsBox->setObjectName(QStringLiteral("LogsBox"));
    m_model = new JournalRowModel(LogBox, this);
    LogsBox->setModel(m_model);
    LogsBox->setGeometry(24, 26, 137, 97);
    // No border of its own, but the tiled bevel: an etched edge, sunken
    // outside and raised inside.
    LogsBox->setFrameStyle(QFrame::Box | QFrame::Sunken);
    LogsBox->setLineWidth(1);
    LogsBox->setSelectionMode(QAbstractItemView::SingleSelection);
    LogsBox->setUniformItemSizes(true);
    // Every row is the same fixed height, whatever the font gives.
    LogsBox->setItemDelegate(new TRowDelegate(ItemHeight, LogsBox));
    LogsBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogsBox->setTextElideMode(Qt::ElideNone);
    setColour(LogsBox, QPalette::Base, CreamColour);
    LogsBox->setAccessibleName(QStringLiteral("Дата и время гаданий"));
    // Neither the list nor the memos draw a focus mark of their own that
    // shows before a row is chosen or the caret blinks: a green ring does.
    new TFocusRing(LogsBox, ToolkitGreen);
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
    Label3 = makeLabel(this, "Label3", NameFont, ToolkitGreen, QString(), {192, 56});

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(432, 8, 81, 81);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(artPixmap(QStringLiteral("booklet")));
    hideFromScreenReaders(Image1);

    GroupBox1 = createGroup("GroupBox1", QStringLiteral(" Стандартное толкование: "),
                            QRect(6, 138, 509, 158));
    Res1Memo = createMemo(this, QRect(12, 153, 497, 137));
    Res1Memo->setObjectName(QStringLiteral("Res1Memo"));
    Res1Memo->setAccessibleName(QStringLiteral("Стандартное толкование"));
    GroupBox2 = createGroup("GroupBox2", QStringLiteral(" Толкование по Орвену: "),
                            QRect(6, 305, 509, 205));
    Res2Memo = createMemo(this, QRect(12, 320, 497, 183));
    Res2Memo->setObjectName(QStringLiteral("Res2Memo"));
    Res2Memo->setAccessibleName(QStringLiteral("Толкование по Орвену"));

    for (QTextEdit* memo : {Res1Memo, Res2Memo})
        new TFocusRing(memo, ToolkitGreen);
    setTabOrder(LogsBox, Res1Memo);
    setTabOrder(Res1Memo, Res2Memo);
}

void TLogForm::onShown() {
    FormShow();
}

void TLogForm::FormShow() {
    // Listing the rows anew or clearing the selection selects nothing: the
    // entry shown last stays in place.
    listRows();
    LogsBox->clearSelection();
    // No current row either, so that the first arrow key selects the top row.
    LogsBox->setCurrentIndex(QModelIndex());
    // The list keeps no scroll position from the last showing: it opens at
    // the top, on the newest casting.
    LogsBox->scrollToTop();
}

// Brings the rows in step with the journal: when its lines are no longer
// the ones listed last, the rows are listed anew. Only the rows in sight are
// read and laid out again, whatever the journal's length.
void TLogForm::listRows() {
    const LineList& journal = LogBox.lines();
    if (journal.isSharedWith(m_listedLines))
        return;
    m_rows = journalRows(journal.count());
    m_model->list(m_rows);
    m_listedLines = journal;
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
    const int h = journalHexagramNumber(LogBox.lines().at(m_rows.numberLine(row)));
    Label3->setText(HexagramName(h));
    fitName();
    Res1Memo->clear();
    Res2Memo->clear();
    showText(Res1Memo, StandardInterpretation(m_texts, h));
    showText(Res2Memo, CommentaryInterpretation(m_texts, h));
}

// The name stands on one line in the designed size while it fits the room
// left of the picture; a longer one is wrapped onto two lines there, and only
// a name that two lines cannot hold is set smaller, in the same face.
void TLogForm::fitName() {
    const QString name = Label3->text();
    const int room = Image1->x() - NameGap - Label3->x();
    QFont font = makeFont(NameFont);
    while (font.pixelSize() > NameMinPixels) {
        const int lines = wrappedLines(name, font, room);
        if (lines > 0 && lines <= NameMaxLines)
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    Label3->setFont(font);
    const bool oneLine = QFontMetrics(font).horizontalAdvance(name) <= room;
    Label3->setWordWrap(!oneLine);
    if (oneLine)
        Label3->adjustSize();
    else
        Label3->resize(room, Label3->heightForWidth(room));
}
