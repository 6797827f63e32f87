#include "resunit.h"

#include "divination/hexagram.h"
#include "journal/journal.h"
#include "journal/stamp.h"
#include "platform/accessibility.h"
#include "platform/focusring.h"
#include "platform/look.h"
#include "platform/printing.h"
#include "platform/secretpanel.h"
#include "platform/speedbutton.h"
#include "platform/verror.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

namespace {

constexpr int EditWidth = 361;
constexpr int EditBorder = 2;

const QString CueFile = QStringLiteral("temple.wav");

// The print job carries the book's name in straight quotation marks; a PDF
// file is proposed under the name alone.
const QString PrintJobTitle = QStringLiteral("\"Книга Перемен\"");
const QString PrintFileName = QStringLiteral("Книга Перемен");
const QString PrintErrorText = QStringLiteral("Ошибка печати! Проверьте принтер!");

// Centred on the screen, and its caption is the hexagram's name.
const FormDesign Design = {
    .name = "ResBox",
    .caption = QString(),
    .clientSize = {465, 468},
    .place = std::nullopt,
    .helpTopic = 3,
    .closeFadeMs = 0,
    .colour = ButtonFace,
    .font = {"MS Sans Serif", 13},
    .backgroundName = "Image1",
    .backgroundArt = "result_background",
};

} // namespace

TResBox::TResBox(Services& services, SoundSwitch& sound, const Interpretations& texts,
                 Journal& LogBox, const Casting& CurrentCasting, QWidget* parent)
    : TForm(services, Design, parent), m_sound(sound), m_texts(texts), LogBox(LogBox),
      CurrentCasting(CurrentCasting) {
    createControls();

    link(ShutBox, &QCheckBox::toggled, &TResBox::ShutBoxClick);
    link(SecretPanel, &TSecretPanel::clicked, &TResBox::SecretPanelClick);
    link(PrnButton, &TSpeedButton::clicked, &TResBox::PrnButtonClick);
}

void TResBox::createControls() {
    Image1 = background();
    hideFromScreenReaders(Image1);

    // The box comes first in the tab order, so it has the focus when the
    // window opens.
    ShutBox = new QCheckBox(this);
    ShutBox->setObjectName(QStringLiteral("ShutBox"));
    ShutBox->setGeometry(56, 425, 14, 14);
    ShutBox->setAutoFillBackground(true);
    setColour(ShutBox, QPalette::Window, ToolkitSilver);
    ShutBox->setFocus();
    // The box fills its little silver inlay; the focus is a ring around it in
    // the green of its caption.
    new TFocusRing(ShutBox, ToolkitGreen);

    HexLabel = makeLabel(this, "HexLabel", {"Arkhive", 21, true}, ToolkitGreen);
    HexLabel->setGeometry(32, 30, 393, 23);
    HexLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    createPanel();
    createEdit();
    createPrintButton();

    Label1 = makeLabel(this, "Label1", {"Arkhive", 17, true}, ToolkitGreen,
                       QStringLiteral("Толкование по Орвену"), {76, 422});
    // The caption beside the box names it.
    Label1->setBuddy(ShutBox);
    setTabOrder(ShutBox, PrnButton);
}

void TResBox::createPanel() {
    SecretPanel = new TSecretPanel(this);
    SecretPanel->setObjectName(QStringLiteral("SecretPanel"));
    SecretPanel->setGeometry(36, 66, 395, 309);
    SecretPanel->setFont(makeFont({"Arkhive", 19, true}));
    setColour(SecretPanel, QPalette::Window, CreamColour);
    setColour(SecretPanel, QPalette::WindowText, Qt::black);
    SecretPanel->setCursor(Qt::BusyCursor);
    SecretPanel->setToolTip(QStringLiteral("Кликните, чтобы остановить/запустить скроллинг"));
    SecretPanel->setCycled(true);
    SecretPanel->setInterval(MovingInterval);
    SecretPanel->setActive(true);
}

void TResBox::createEdit() {
    // Never shown: it only breaks the interpretation into lines at its inner
    // width, the box less its sunken border, in its own font.
    ResEdit = new QTextEdit(this);
    ResEdit->setObjectName(QStringLiteral("ResEdit"));
    ResEdit->hide();
    hideFromScreenReaders(ResEdit);
    ResEdit->setGeometry(56, 104, EditWidth, 249);
    // The lines are broken in a face as wide as the old 16-pixel sans serif
    // the layout names (DejaVu Sans), so that every line still fits the panel
    // when drawn there in the larger decorative face.
    ResEdit->setFont(makeFont({"DejaVu Sans", 16}));
    ResEdit->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ResEdit->setLineWidth(EditBorder);
    ResEdit->setAcceptRichText(false);
    ResEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    ResEdit->document()->setDocumentMargin(0);
    ResEdit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    ResEdit->setLineWrapColumnOrWidth(EditWidth - 2 * EditBorder);
}

void TResBox::createPrintButton() {
    PrnButton = new TSpeedButton(this);
    PrnButton->setObjectName(QStringLiteral("PrnButton"));
    PrnButton->setGeometry(94, 384, 277, 32);
    PrnButton->setText(QStringLiteral(" Печать"));
    PrnButton->setFont(makeFont({"Arkhive", 20, true}));
    PrnButton->setGlyph(artPixmap(QStringLiteral("print_glyph")));
    PrnButton->setGlyphSize(QSize(25, 25));
    setColour(PrnButton, QPalette::ButtonText, ToolkitGreen);
    setColour(PrnButton, QPalette::WindowText, ToolkitGreen);
    PrnButton->setFocusPolicy(Qt::TabFocus);
}

QStringList TResBox::editLines() const {
    QTextDocument* document = ResEdit->document();
    // Lays the whole document out before its lines are read.
    document->documentLayout()->documentSize();
    QStringList lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        const QTextLayout* layout = block.layout();
        if (!layout || layout->lineCount() == 0) {
            lines << text;
            continue;
        }
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << text.mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

void TResBox::recordCasting(const QString& stampLine, int hexagram) {
    // The entry stays in the journal list even when the file cannot be
    // written now; it is written with the next entry or at the end of the run.
    // The result is shown either way.
    try {
        LogBox.append(stampLine, QString::number(hexagram));
    } catch (const VError& e) {
        services().messages->errorBox(e.text());
    }
}

void TResBox::clearText() {
    ResEdit->clear();
    SecretPanel->setInterval(MovingInterval);
    SecretPanel->clearLines();
}

void TResBox::showInterpretation(int hexagram) {
    const QString text = ShutBox->isChecked() ? CommentaryInterpretation(m_texts, hexagram)
                                              : StandardInterpretation(m_texts, hexagram);
    ResEdit->setPlainText(text);
    SecretPanel->setLines(editLines());
}

void TResBox::onShown() {
    FormShow();
}

void TResBox::FormShow() {
    const QString stampLine = journalStampLine(*services().clock, QLocale());
    const int hexagram = CurrentCasting.hexagram();
    recordCasting(stampLine, hexagram);
    m_sound.playCue(CueFile);
    clearText();
    const QString name = HexagramName(hexagram);
    setWindowTitle(name);
    HexLabel->setText(name);
    showInterpretation(hexagram);
}

void TResBox::ShutBoxClick() {
    clearText();
    showInterpretation(CurrentCasting.hexagram());
}

void TResBox::SecretPanelClick() {
    SecretPanel->setInterval(SecretPanel->interval() == MovingInterval ? PausedInterval
                                                                       : MovingInterval);
}

QStringList TResBox::printedLines() const {
    const int hexagram = CurrentCasting.hexagram();
    return {windowTitle(),
            QString(),
            QStringLiteral(" Стандартное толкование:"),
            StandardInterpretation(m_texts, hexagram),
            QString(),
            QStringLiteral(" Толкование по Орвену:"),
            CommentaryInterpretation(m_texts, hexagram)};
}

void TResBox::PrnButtonClick() {
    const std::unique_ptr<QPrinter> printer = services().printerSetup->choose(this, PrintFileName);
    if (!printer)
        return;
    requirePrintTarget(*printer);
    // Both texts are looked up before the edit is touched; the panel goes on
    // with its own copy of the lines meanwhile.
    const QStringList lines = printedLines();
    ResEdit->clear();
    QTextCursor cursor(ResEdit->document());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        cursor.insertText(lines[i]);
    }
    bool printed = false;
    try {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSize(12);
        printDocument(*ResEdit->document(), *printer, PrintJobTitle, font);
        printed = true;
    } catch (...) {
        // Whatever went wrong, the user is told to check the printer.
    }
    if (!printed)
        services().messages->error(PrintErrorText);
    close();
}
