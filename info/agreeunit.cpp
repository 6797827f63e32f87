/*
 * Builds the rules window: a form whose background picture carries the rules, one close button,
 * and a sound cue on showing. The constructor takes the background that TForm makes from Design
 * and gives it an accessible name and description, so screen readers hear the text drawn in the
 * picture. It then makes the button and focuses it. The button, Enter and Escape each close the
 * window, and onShown plays mandolin.wav through the shared SoundSwitch.
 */
#include "agreeunit.h"

#include "platform/look.h"
#include "platform/speedbutton.h"

#include <QLabel>

namespace {

// What the rules picture says, for those who cannot see it.
const QString RulesName = QStringLiteral("Правила «Книги»");
// Set as the background picture's accessible description, so it has to say what the picture shows;
// "\n" separates its paragraphs.
const QString RulesText = QStringLiteral(
    "Правила «Книги»:\n"
    "Книга приветствует тебя, мудрый, и готова ответить на вопросы, что тебя волнуют.\n"
    "Ее главное правило: никогда не задавай один и тот же вопрос дважды за одно гадание, даже "
    "если ответ покажется тебе слишком мрачным. Книга не терпит непослушания.\n"
    "А теперь сосредоточься на своем вопросе. Программа воспроизведет бросок священных монет, и "
    "твоя судьба окажется в руках Книги.");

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
    Image1->setAccessibleName(RulesName);
    Image1->setAccessibleDescription(RulesText);

    CloseButton = new TSpeedButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setText(QStringLiteral("Ok"));
    CloseButton->setGeometry(105, 311, 193, 28);
    CloseButton->setFont(makeFont({"Arkhive", 20, true}));
    setEnabledColour(CloseButton, QPalette::ButtonText, ToolkitGreen);
    CloseButton->setGlyph(artPixmap(QStringLiteral("check_glyph")));
    CloseButton->setDisabledGlyph(artPixmap(QStringLiteral("check_glyph_disabled")));
    CloseButton->setGlyphSize(QSize(20, 20));
    // Focused when the window opens, so that it shows what Enter does.
    CloseButton->setFocusPolicy(Qt::TabFocus);
    CloseButton->setFocus();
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

// Any character other than Enter or Escape leaves the window open.
void TAgreeBox::onKeyTyped(int character) {
    if (character == KeyEnter || character == KeyEscape)
        close();
}
