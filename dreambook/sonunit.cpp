#include "sonunit.h"

#include "app/mainform.h"
#include "app/program.h"
#include "dreambook/dreamdata.h"
#include "dreambook/prefixcombobox.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/speedbutton.h"

#include <QLabel>

namespace {

constexpr int HelpTopic = 6;
constexpr int DaysHelpTopic = 5;
constexpr int CloseFadeMs = 800;
// The message box takes at most this many characters of an interpretation.
constexpr int MessageTextLimit = 220;

const QString InterpretationFile = QStringLiteral("sleep.dat");
const QString InitialText = QStringLiteral("Что приснилось?");
const QString MissingText = QStringLiteral("В соннике отсутствует!");

} // namespace

TSonBox::TSonBox(Services& services, QWidget* parent) : TForm(services, parent) {
    setObjectName(QStringLiteral("SonBox"));
    setWindowTitle(QStringLiteral(" Восточный сонник"));
    setClientSize(536, 144);
    placeAt(251, 198);
    setHelpContext(HelpTopic);
    setCloseFade(CloseFadeMs);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, InfoBackground);
    setFont(makeFont({"MS Sans Serif", 11}));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 536, 144);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(artPixmap(QStringLiteral("dream_background")));

    createSubjectBox();
    createButtons();
    createNoteLine();

    guard([this] { FormCreate(); });
}

void TSonBox::createSubjectBox() {
    SonItemBox = new PrefixComboBox(this);
    SonItemBox->setObjectName(QStringLiteral("SonItemBox"));
    SonItemBox->setGeometry(131, 24, 270, 27);
    SonItemBox->setFont(makeFont({"Arkhive", 17}));
    SonItemBox->setItemHeight(19);
    SonItemBox->setMaxVisibleItems(8);
    // The items stay in list order: an item's position ties it to its line.
    SonItemBox->addItems(DreamSubjectList());
    SonItemBox->setCurrentIndex(-1);
    SonItemBox->setEditText(InitialText);
    SonItemBox->setFocus();

    link(SonItemBox, &QComboBox::editTextChanged, &TSonBox::SonItemBoxChange);
    link(SonItemBox, &QComboBox::currentIndexChanged, &TSonBox::SonItemBoxChange);
    connect(SonItemBox, &PrefixComboBox::characterTyped, this,
            [this](int character) { guard([this, character] { SonItemBoxKeyPress(character); }); });
}

void TSonBox::createButtons() {
    SonBtn = new TSpeedButton(this);
    SonBtn->setObjectName(QStringLiteral("SonBtn"));
    SonBtn->setGeometry(129, 64, 272, 43);
    SonBtn->setText(QStringLiteral(" Толкование"));
    SonBtn->setFont(makeFont({"Arkhive", 20, /*bold*/ true}));
    setEnabledColour(SonBtn, QPalette::ButtonText, ToolkitGreen);
    SonBtn->setGlyph(artPixmap(QStringLiteral("bamboo_glyph")));
    SonBtn->setDisabledGlyph(artPixmap(QStringLiteral("bamboo_glyph_disabled")));
    SonBtn->setGlyphSize(QSize(32, 32));
    SonBtn->setEnabled(false);
    link(SonBtn, &TSpeedButton::clicked, &TSonBox::SonBtnClick);

    HelpBut = new TSpeedButton(this);
    HelpBut->setObjectName(QStringLiteral("HelpBut"));
    HelpBut->setGeometry(462, 64, 47, 43);
    HelpBut->setGlyph(artPixmap(QStringLiteral("tb_help")));
    HelpBut->setGlyphSize(QSize(40, 40));
    HelpBut->setCursor(Qt::WhatsThisCursor);
    HelpBut->setToolTip(QStringLiteral("Дни по лунному календарю"));
    link(HelpBut, &TSpeedButton::clicked, &TSonBox::HelpButClick);
}

void TSonBox::createNoteLine() {
    Label1 = new QLabel(QStringLiteral("Сегодня:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(makeFont({"MS Sans Serif", 13, /*bold*/ false, /*underline*/ true}));
    setEnabledColour(Label1, QPalette::WindowText, ToolkitRed);
    Label1->move(8, 112);
    Label1->adjustSize();

    SonLabel = new QLabel(this);
    SonLabel->setObjectName(QStringLiteral("SonLabel"));
    SonLabel->setFont(makeFont({"MS Sans Serif", 13}));
    setEnabledColour(SonLabel, QPalette::WindowText, ToolkitBlue);
    SonLabel->move(72, 112);
    SonLabel->adjustSize();
}

void TSonBox::FormCreate() {
    const QDate today = services().clock->currentDate();
    // A failed load ends the handler here: the note stays empty for the run
    // and every request finds no line.
    SonResBox.loadFromFile(InterpretationFile);
    const QString note = DayNote(today.day());
    if (!note.isNull()) {
        SonLabel->setText(note);
        SonLabel->adjustSize();
    }
}

void TSonBox::SonItemBoxChange() {
    SonBtn->setEnabled(true);
}

void TSonBox::SonItemBoxKeyPress(int character) {
    if (character == KeyEnter)
        SonBtnClick();
}

void TSonBox::SonBtnClick() {
    if (MainBox)
        MainBox->playCue(QStringLiteral("galaxy.wav"));
    // Whatever fails from here on ends in the one failure message.
    bool shown = false;
    try {
        const int k = SonItemBox->currentIndex();
        if (k >= 0 && k < SonItemBox->count() && k < SonResBox.count()) {
            const QString subject = SonItemBox->itemText(k);
            // A line longer than the message box takes is cut to its first 220
            // characters.
            const QString text = SonResBox.at(k).left(MessageTextLimit);
            services().messages->information(subject, text);
            shown = true;
        }
    } catch (...) {
        shown = false;
    }
    if (!shown)
        services().messages->error(MissingText);
}

void TSonBox::HelpButClick() {
    services().help->showTopic(DaysHelpTopic);
}
