#include "aboutunit.h"

#include "info/links.h"
#include "platform/accessibility.h"
#include "platform/linklabel.h"
#include "platform/look.h"
#include "platform/shadowlabel.h"
#include "platform/speedbutton.h"

#include <QFrame>
#include <QLabel>

namespace {

const FormDesign Design = {
    .name = "AboutBox",
    .caption = QStringLiteral(" О программе..."),
    .clientSize = {298, 223},
    .place = QPoint(380, 212),
    .helpTopic = 2,
    .closeFadeMs = 500,
    .colour = ButtonFace,
    .backgroundName = "Image2",
    .backgroundArt = "about_background",
};

// Colours of the window toolkit: the bevel's shadow and the inactive border.
const QColor ButtonShadow(0xA0, 0xA0, 0xA0);
const QColor InactiveBorder(0xF4, 0xF7, 0xFC);

// The decorative face of the text block is a narrow one; the faces standing in
// for the design's are condensed to about its width, so that every caption
// keeps to its place inside the bevel.
constexpr int NarrowStretch = 80;

const FontSpec TextFont{"Arkhive", 17};
const FontSpec LinkFont{"Arkhive", 17, /*bold*/ false, /*underline*/ true};

QFont blockFont(const FontSpec& spec) {
    QFont font = makeFont(spec);
    font.setStretch(NarrowStretch);
    return font;
}

TShadowLabel* makeShadowLabel(QWidget* parent, const char* name, const FontSpec& font,
                              const QColor& colour, const QString& text, QPoint place) {
    auto* label = new TShadowLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(blockFont(font));
    setColour(label, QPalette::WindowText, colour);
    label->move(place);
    label->adjustSize();
    return label;
}

TLinkLabel* makeLink(QWidget* parent, const char* name, const FontSpec& font, const QString& text,
                     QPoint place, const QString& hint, const QString& accessibleName) {
    auto* link = new TLinkLabel(text, parent);
    link->setObjectName(QString::fromLatin1(name));
    link->setFont(blockFont(font));
    setColour(link, QPalette::WindowText, ToolkitBlue);
    link->move(place);
    link->adjustSize();
    link->setToolTip(hint);
    link->setAccessibleName(accessibleName);
    return link;
}

} // namespace

TAboutBox::TAboutBox(Services& services, SoundSwitch& sound, QWidget* parent)
    : TForm(services, Design, parent), m_sound(sound) {
    Image2 = background();
    hideFromScreenReaders(Image2);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel1->setLineWidth(1);
    Bevel1->setGeometry(75, 16, 215, 153);
    setColour(Bevel1, QPalette::Dark, ButtonShadow);
    setColour(Bevel1, QPalette::Light, TShadowLabel::ButtonHighlight);
    hideFromScreenReaders(Bevel1);

    createLabels();
    createLinks();

    CloseButton = new TSpeedButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setText(QStringLiteral("Ok"));
    CloseButton->setGeometry(5, 191, 289, 28);
    CloseButton->setFont(makeFont({"Arkhive", 19, true}));
    setEnabledColour(CloseButton, QPalette::ButtonText, ToolkitGreen);
    CloseButton->setGlyph(artPixmap(QStringLiteral("check_glyph")));
    CloseButton->setDisabledGlyph(artPixmap(QStringLiteral("check_glyph_disabled")));
    CloseButton->setGlyphSize(QSize(20, 20));
    link(CloseButton, &TSpeedButton::clicked, &TAboutBox::CloseButtonClick);
    // Focused when the window opens, so that Enter still closes it; Tab goes
    // on to the two links.
    CloseButton->setFocusPolicy(Qt::TabFocus);
    CloseButton->setFocus();
    setTabOrder(CloseButton, Label4);
    setTabOrder(Label4, Label5);
}

void TAboutBox::createLabels() {
    RxLabel6 = makeShadowLabel(this, "RxLabel6", {"Arkhive", 19, true}, ToolkitBlue,
                               QStringLiteral("Вирдана"), {80, 24});
    RxLabel1 = makeShadowLabel(this, "RxLabel1", TextFont, Qt::black,
                               QStringLiteral("Version 4.01"), {80, 48});
    RxLabel1->setShadowColour(InactiveBorder);
    RxLabel3 =
        makeShadowLabel(this, "RxLabel3", TextFont, Qt::black, QStringLiteral("E-mail:"), {80, 96});
    RxLabel4 =
        makeShadowLabel(this, "RxLabel4", TextFont, Qt::black, QStringLiteral("Web:"), {80, 120});
}

void TAboutBox::createLinks() {
    const QString mailHint = QStringLiteral("Написать письмо разработчику...");
    const QString webHint = QStringLiteral("Официальный сайт программы...");
    const QString webName =
        QStringLiteral("Официальный сайт программы: ") + links::text(links::WebSite);
    Label4 = makeLink(
        this, "Label4", LinkFont, links::text(links::SupportMail), {128, 96}, mailHint,
        QStringLiteral("Написать письмо разработчику: ") + links::text(links::SupportMail));
    Label5 = makeLink(this, "Label5", LinkFont, links::text(links::WebCaption), {128, 120}, webHint,
                      webName);
    // The two slashes of the address, drawn over the three blanks of Label5's
    // caption: centred between the colon and the first letter of the host, on
    // the same baseline, in whatever faces stand in for the design's.
    Label1 =
        makeLink(this, "Label1", {"Arial", 17}, QStringLiteral("//"), {154, 120}, webHint, webName);
    const QFontMetrics address = Label5->fontMetrics();
    const QFontMetrics slashes = Label1->fontMetrics();
    const int gapFrom = address.tightBoundingRect(QStringLiteral("http:")).right() + 1;
    const int gapTo = address.horizontalAdvance(QStringLiteral("http:   ")) +
                      address.tightBoundingRect(links::text(links::WebHost)).left();
    const QRect ink = slashes.tightBoundingRect(Label1->text());
    Label1->move(Label5->x() + (gapFrom + gapTo - ink.width()) / 2 - ink.left(),
                 Label5->y() + address.ascent() - slashes.ascent());
    Label4->setKeyboardReachable(true);
    Label5->setKeyboardReachable(true);
    // The slashes are a piece of Label5's address, which screen readers hear
    // whole with it.
    hideFromScreenReaders(Label1);
    link(Label4, &TLinkLabel::clicked, &TAboutBox::Label4Click);
    link(Label5, &TLinkLabel::clicked, &TAboutBox::Label5Click);
    link(Label1, &TLinkLabel::clicked, &TAboutBox::Label5Click);
}

void TAboutBox::onShown() {
    FormShow();
}

void TAboutBox::FormShow() {
    m_sound.playCue(QStringLiteral("temple.wav"));
}

void TAboutBox::Label4Click() {
    openAddress(services(), QStringLiteral("mailto:") + Label4->text());
}

void TAboutBox::Label5Click() {
    openAddress(services(), links::text(links::WebSite));
}

void TAboutBox::CloseButtonClick() {
    close();
}

void TAboutBox::onKeyTyped(int character) {
    if (character == KeyEnter || character == KeyEscape)
        close();
}
