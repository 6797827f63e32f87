#include "agreeunit.h"

#include "app/mainform.h"
#include "app/program.h"
#include "platform/look.h"
#include "platform/speedbutton.h"

#include <QLabel>

TAgreeBox::TAgreeBox(Services& services, QWidget* parent) : TForm(services, parent) {
    setObjectName(QStringLiteral("AgreeBox"));
    setWindowTitle(QStringLiteral(" Правила «Книги»"));
    setClientSize(400, 386);
    placeAt(280, 97);
    setHelpContext(3);
    setCloseFade(800);
    setColour(this, QPalette::Window, ButtonFace);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 400, 386);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(artPixmap(QStringLiteral("rules_background")));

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

void TAgreeBox::formShow() {
    FormShow();
}

void TAgreeBox::FormShow() {
    MainBox->playCue(QStringLiteral("mandolin.wav"));
}

void TAgreeBox::CloseButtonClick() {
    close();
}

void TAgreeBox::formKeyPress(int character) {
    if (character == KeyEnter || character == KeyEscape)
        close();
}
