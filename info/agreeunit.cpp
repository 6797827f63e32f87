#include "agreeunit.h"

#include "platform/look.h"
#include "platform/speedbutton.h"

#include <QLabel>

namespace {

const FormDesign Design = {
    .name = "AgreeBox",
    .caption = QStringLiteral(" Правила «Книги»"),
    .clientSize = {400, 386},
    .place = QPoint(280, 97),
    .helpTopic = 3,
    .closeFadeMs = 800,
    .colour = ButtonFace,
    .backgroundName = "Image1",
    .backgroundArt = "rules_background",
};

} // namespace

TAgreeBox::TAgreeBox(Services& services, SoundSwitch& sound, QWidget* parent)
    : TForm(services, Design, parent), m_sound(sound) {
    Image1 = background();

    CloseButton = new TSpeedButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setText(QStringLiteral("Ok"));
    CloseButton->setGeometry(105, 311, 193, 28);
    CloseButton->setFont(makeFont({"Arkhive", 20, true}));
    setEnabledColour(CloseButton, QPalette::ButtonText, ToolkitGreen);
    CloseButton->setGlyph(artPixmap(QStringLiteral("check_glyph")));
    CloseButton->setDisabledGlyph(artPixmap(QStringLiteral("check_glyph_disabled")));
    CloseButton->setGlyphSize(QSize(20, 20));
    link(CloseButton, &TSpeedButton::clicked, &TAgreeBox::CloseButtonClick);
}

void TAgreeBox::onShown() {
    FormShow();
}

void TAgreeBox::FormShow() {
    m_sound.playCue(QStringLiteral("mandolin.wav"));
}

void TAgreeBox::CloseButtonClick() {
    close();
}

void TAgreeBox::onKeyTyped(int character) {
    if (character == KeyEnter || character == KeyEscape)
        close();
}
