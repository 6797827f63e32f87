#include "sonunit.h"

#include "dreambook/dreamdata.h"
#include "dreambook/prefixcombobox.h"
#include "platform/accessibility.h"
#include "platform/clock.h"
#include "platform/look.h"
#include "platform/speedbutton.h"
#include "platform/verror.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int DaysHelpTopic = 5;
// The message box takes at most this many characters of an interpretation.
constexpr int MessageTextLimit = 220;

const QString InterpretationFile = QStringLiteral("sleep.dat");
const QString InitialText = QStringLiteral("Что приснилось?");
const QString MissingText = QStringLiteral("В соннике отсутствует!");

const FormDesign Design = {
    .name = "SonBox",
    .caption = QStringLiteral(" Восточный сонник"),
    .clientSize = {536, 144},
    .place = QPoint(251, 198),
    .helpTopic = 6,
    .closeFadeMs = 800,
    .colour = InfoBackground,
    .backgroundName = "Image1",
    .backgroundArt = "dream_background",
};

} // namespace

TSonBox::TSonBox(Services& services, SoundSwitch& sound, QWidget* parent)
    : TForm(services, Design, parent), m_sound(sound) {
    Image1 = background();
    hideFromScreenReaders(Image1);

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
    SonItemBox->setPrompt(InitialText);
    // Screen readers on Linux name an editable box by its text; the edit
    // inside it, which takes the focus, keeps the question.
    SonItemBox->setAccessibleName(InitialText);
    SonItemBox->lineEdit()->setAccessibleName(InitialText);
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
    SonBtn->setFocusPolicy(Qt::TabFocus);
    link(SonBtn, &TSpeedButton::clicked, &TSonBox::SonBtnClick);

    HelpBut = new TSpeedButton(this);
    HelpBut->setObjectName(QStringLiteral("HelpBut"));
    HelpBut->setGeometry(462, 64, 47, 43);
    HelpBut->setGlyph(artPixmap(QStringLiteral("tb_help")));
    HelpBut->setGlyphSize(QSize(40, 40));
    HelpBut->setCursor(Qt::WhatsThisCursor);
    HelpBut->setToolTip(QStringLiteral("Дни по лунному календарю"));
    HelpBut->setFocusPolicy(Qt::TabFocus);
    link(HelpBut, &TSpeedButton::clicked, &TSonBox::HelpButClick);
    setTabOrder(SonItemBox, SonBtn);
    setTabOrder(SonBtn, HelpBut);
}

void TSonBox::createNoteLine() {
    Label1 = makeLabel(this, "Label1", {"MS Sans Serif", 13, /*bold*/ false, /*underline*/ true},
                       ToolkitRed, QStringLiteral("Сегодня:"), {8, 112});

    SonLabel =
        makeLabel(this, "SonLabel", {"MS Sans Serif", 13}, ToolkitBlue, QString(), {72, 112});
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
    m_sound.playCue(QStringLiteral("galaxy.wav"));
    // A subject without an interpretation ends in the one failure message;
    // any other error goes on to the program's error box.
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
    } catch (const VError&) {
        shown = false;
    }
    if (!shown)
        services().messages->error(MissingText);
}

void TSonBox::HelpButClick() {
    services().help->showTopic(DaysHelpTopic);
}
