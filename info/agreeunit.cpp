#include "agreeunit.h"

#include "app/mainform.h"
#include "app/program.h"
#include "platform/look.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

QIcon checkGlyph() {
    QIcon glyph;
    glyph.addPixmap(artPixmap(QStringLiteral("check_glyph")), QIcon::Normal);
    glyph.addPixmap(artPixmap(QStringLiteral("check_glyph_disabled")), QIcon::Disabled);
    return glyph;
}

} // namespace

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

    CloseButton = new QPushButton(QStringLiteral("Ok"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(105, 311, 193, 28);
    CloseButton->setFlat(true);
    CloseButton->setAutoDefault(false);
    CloseButton->setFocusPolicy(Qt::NoFocus);
    CloseButton->setFont(makeFont({"Arkhive", 20, true}));
    setEnabledColour(CloseButton, QPalette::ButtonText, ToolkitGreen);
    CloseButton->setIcon(checkGlyph());
    CloseButton->setIconSize(QSize(20, 20));
    link(CloseButton, &QPushButton::clicked, &TAgreeBox::CloseButtonClick);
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
