/*
 * Builds the coin-casting window and runs its seven steps through m_throwCounter, which every
 * click, Enter or Space passes to TellBtnClick. Each of steps 1 to 6 calls throwLine, which uses
 * Ran to throw three coins and stores the resulting line value in CurrentCasting.Lines at the
 * step's own index. Step 7 derives both trigrams, calls the result callback and then closes the
 * window. FormActivate runs at every showing and resets the counter and all pictures.
 * describeCasting runs after each change so the button's accessible description stays current.
 */
#include "tellunit.h"

#include "divination/hexagram.h"
#include "divination/tellparts.h"
#include "platform/accessibility.h"
#include "platform/look.h"
#include "platform/speedbutton.h"

#include <QLabel>
#include <QScopeGuard>

namespace {

// Every line picture, solid or broken, shares this left edge and size. Only the top, taken from
// LineTops, differs from slot to slot.
constexpr int LineLeft = 368;
constexpr int LineWidth = 105;
constexpr int LineHeight = 17;
// Slot tops of lines 1 to 6: 16 pixels apart within a trigram, 64 between
// the trigrams.
constexpr std::array<int, 6> LineTops = {256, 240, 224, 160, 144, 128};

// The caption of TellBtn before step 1 to 7 (index less one).
const std::array<QString, 7> StepCaptions = {
    QStringLiteral("Бросить монеты Судьбы первый раз..."),
    QStringLiteral("Бросить монеты Судьбы второй раз..."),
    QStringLiteral("Бросить монеты Судьбы третий раз..."),
    QStringLiteral("Бросить монеты Судьбы четвертый раз..."),
    QStringLiteral("Бросить монеты Судьбы пятый раз..."),
    QStringLiteral("Бросить монеты Судьбы шестой раз..."),
    QStringLiteral("Открыть «Книгу Перемен»..."),
};

// Ran waits this long before each of its three coins, so one throw makes three pauses.
constexpr int ThrowPauseMs = 100;

// What the lettering of the window says, for those who cannot see it.
const QString AdviceName = QStringLiteral("Напутствие");
// Ier2 carries this text as its accessible description, in place of the advice painted on it.
const QString AdviceText = QStringLiteral("Сосредоточься на вопросе, ответ на который для тебя "
                                          "важнее всего. Пусть ничто иное не занимает твой ум.");

// Indexed by line less one to build each line picture's accessible name.
const std::array<QString, 6> Ordinals = {
    QStringLiteral("Первая"),    QStringLiteral("Вторая"), QStringLiteral("Третья"),
    QStringLiteral("Четвертая"), QStringLiteral("Пятая"),  QStringLiteral("Шестая"),
};
const std::array<QString, 3> CoinNames = {
    QStringLiteral("Первая монета"),
    QStringLiteral("Вторая монета"),
    QStringLiteral("Третья монета"),
};
// Each coin's accessible description at creation and after every reset, until Ran gives it a face.
const QString CoinNotThrown = QStringLiteral("Не брошена");

// Any nonzero value reads as broken and zero as solid, the same 0/1 split that linePicture indexes
// by.
QString lineKind(int value) {
    return value ? QStringLiteral("прерванная") : QStringLiteral("сплошная");
}

const FormDesign Design = {
    .name = "MirvaneBox",
    .caption = QStringLiteral(" «Книга Перемен» приветствует тебя, о, Странник!"),
    .clientSize = {650, 432},
    .place = QPoint(253, 158),
    .helpTopic = 3,
    .closeFadeMs = 800,
    .colour = InfoBackground,
    .backgroundName = "Image1",
    .backgroundArt = "cast_background",
};

} // namespace

// describeCasting comes last because it reads TellBtn and the coin captions, which the steps
// before it create. With the counter at 1 it reports that no coins are thrown yet.
TMirvaneBox::TMirvaneBox(Services& services, SoundSwitch& sound, Casting& CurrentCasting,
                         std::function<void()> showResult, QWidget* parent)
    : TForm(services, Design, parent), m_sound(sound), CurrentCasting(CurrentCasting),
      m_showResult(std::move(showResult)) {
    createLettering();
    createCoins();
    createLines();
    createCommands();
    describeCasting();
}

// Without art the label starts empty. The three coin controls get their faces later, in
// FormActivate and Ran.
QLabel* TMirvaneBox::picture(const char* name, int left, int top, int width, int height,
                             const char* art) {
    auto* control = new QLabel(this);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(left, top, width, height);
    // Pictures are drawn at their own size from the top left corner and
    // clipped to the control.
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (art)
        control->setPixmap(artPixmap(QString::fromLatin1(art)));
    return control;
}

// Underlined labels use size 21 and the others size 19. adjustSize fits the label to its current
// text, so every later setText must be followed by another adjustSize.
QLabel* TMirvaneBox::label(const char* name, int left, int top, const QString& text,
                           bool underline) {
    auto* control = new QLabel(text, this);
    control->setObjectName(QString::fromLatin1(name));
    control->move(left, top);
    control->setFont(makeFont({"Arkhive", underline ? 21 : 19, true, underline}));
    setColour(control, QPalette::WindowText, ToolkitRed);
    control->adjustSize();
    return control;
}

void TMirvaneBox::createLettering() {
    Image1 = background();
    // The banner of the background repeats the window's caption word for word.
    hideFromScreenReaders(Image1);
    // Ier2 is the one lettering picture that screen readers hear.
    Ier2 = picture("Ier2", 380, 115, 209, 153, "ier2");
    Ier2->setAccessibleName(AdviceName);
    Ier2->setAccessibleDescription(AdviceText);
    // Brush-written signs that only decorate.
    Ier1 = picture("Ier1", 56, 120, 265, 137, "ier1");
    hideFromScreenReaders(Ier1);
}

void TMirvaneBox::createCoins() {
    // Monet2 holds the yin face and is never shown itself; Ran copies its pixmap onto a coin.
    Monet2 = picture("Monet2", 152, 8, 89, 89, "coin_yin");
    Monet2->hide();
    hideFromScreenReaders(Monet2);
    Mon1Label = label("Mon1Label", 72, 160, QString(), true);
    Mon2Label = label("Mon2Label", 176, 160, QString(), true);
    Mon3Label = label("Mon3Label", 280, 160, QString(), true);
    // m_coinLabels keeps the same order as m_coins, so index i gives a coin and its caption.
    m_coinLabels = {Mon1Label, Mon2Label, Mon3Label};
}

void TMirvaneBox::createLines() {
    // Per line value (solid 0, broken 1) and line 1 to 6; the broken pictures
    // lie behind the solid ones.
    QLabel** const pictures[2][6] = {
        {&Image11, &Image21, &Image31, &Image41, &Image51, &Image61},
        {&Image12, &Image22, &Image32, &Image42, &Image52, &Image62},
    };
    for (const int value : {1, 0}) {
        for (int line = 1; line <= 6; ++line) {
            const QByteArray name = "Image" + QByteArray::number(line * 10 + 1 + value);
            QLabel* control = picture(name.constData(), LineLeft, LineTops[line - 1], LineWidth,
                                      LineHeight, value ? "line_broken" : "line_solid");
            control->setAccessibleName(QStringLiteral("%1 черта снизу: %2")
                                           .arg(Ordinals[std::size_t(line - 1)], lineKind(value)));
            *pictures[value][line - 1] = control;
            // Each picture is reachable both through its named member and through m_lines, which
            // linePicture uses.
            m_lines[line - 1][value] = control;
        }
    }
}

void TMirvaneBox::createCommands() {
    // The coins start without art. FormActivate gives them Monet3's face before the first throw.
    Mon1 = picture("Mon1", 48, 224, 89, 89);
    Mon2 = picture("Mon2", 152, 224, 89, 89);
    Mon3 = picture("Mon3", 255, 224, 89, 89);
    m_coins = {Mon1, Mon2, Mon3};
    for (std::size_t i = 0; i < m_coins.size(); ++i) {
        m_coins[i]->setAccessibleName(CoinNames[i]);
        m_coins[i]->setAccessibleDescription(CoinNotThrown);
    }
    // The pictures the coins take their faces from.
    Monet1 = picture("Monet1", 152, 8, 89, 89, "coin_yang");
    Monet1->hide();
    Monet3 = picture("Monet3", 176, 8, 57, 57);
    Monet3->hide();
    for (QLabel* face : {Monet1, Monet3})
        hideFromScreenReaders(face);

    TellBtn = new TSpeedButton(this);
    TellBtn->setObjectName(QStringLiteral("TellBtn"));
    TellBtn->setText(StepCaptions[0]);
    TellBtn->setGeometry(116, 360, 418, 32);
    TellBtn->setFont(makeFont({"Arkhive", 19, true}));
    setEnabledColour(TellBtn, QPalette::ButtonText, ToolkitGreen);
    // The one control that takes the focus: Enter and Space throw through it,
    // and screen readers hear its caption and the casting so far.
    TellBtn->setFocusPolicy(Qt::TabFocus);
    TellBtn->setFocus();
    // The button, Image2 and the Enter and Space keys all reach the same handler, so they advance
    // one shared counter.
    link(TellBtn, &TSpeedButton::clicked, &TMirvaneBox::TellBtnClick);

    Ier = picture("Ier", 144, 87, 113, 41, "ier");
    Ier->hide();
    hideFromScreenReaders(Ier);
    LabelUp1 = label("LabelUp1", 512, 128, QStringLiteral("Верхняя"), false);
    LabelUp2 = label("LabelUp2", 504, 152, QStringLiteral("триграмма"), false);
    LabelDown1 = label("LabelDown1", 516, 224, QStringLiteral("Нижняя"), false);
    LabelDown2 = label("LabelDown2", 504, 248, QStringLiteral("триграмма"), false);
    for (QLabel* name : {LabelUp1, LabelUp2, LabelDown1, LabelDown2})
        name->hide();

    // Image2 is an invisible hit area over a painted part of the background that throws like the
    // button.
    Image2 = new ClickArea(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(552, 304, 81, 113);
    Image2->setCursor(Qt::PointingHandCursor);
    Image2->setToolTip(QStringLiteral("Бросить монеты Судьбы..."));
    Image2->setAccessibleName(Image2->toolTip());
    link(Image2, &ClickArea::clicked, &TMirvaneBox::TellBtnClick);

    RxSplitter1 = new DividerBar(this);
    RxSplitter1->setObjectName(QStringLiteral("RxSplitter1"));
    RxSplitter1->setGeometry(352, 104, 3, 225);
    hideFromScreenReaders(RxSplitter1);
}

// Every showing plays the cue and then resets the casting to step 1.
void TMirvaneBox::onShown() {
    FormShow();
    FormActivate();
}

void TMirvaneBox::FormShow() {
    m_sound.playCue(QStringLiteral("galaxy.wav"));
}

// Resets only what the window shows and the counter. Values left in CurrentCasting.Lines stay, but
// castingState reads only the lines thrown since this reset.
void TMirvaneBox::FormActivate() {
    m_throwCounter = 1;
    TellBtn->setText(StepCaptions[0]);
    for (QLabel* caption : m_coinLabels) {
        caption->clear();
        caption->adjustSize();
    }
    for (const auto& slot : m_lines) {
        for (QLabel* line : slot)
            line->hide();
    }
    for (QLabel* name : {LabelDown1, LabelDown2, LabelUp1, LabelUp2})
        name->hide();
    for (QLabel* coin : m_coins) {
        // Monet3's pixmap is the face of a coin not yet thrown.
        coin->setPixmap(Monet3->pixmap());
        coin->setAccessibleDescription(CoinNotThrown);
    }
    Ier1->show();
    Ier2->show();
    Ier->hide();
    describeCasting();
}

QString TMirvaneBox::castingState() const {
    const int thrown = qBound(0, m_throwCounter - 1, 6);
    if (thrown == 0)
        return QStringLiteral("Монеты еще не брошены.");
    QStringList coins;
    // The captions show the faces of the last throw only, because Ran overwrites them on every
    // throw.
    for (const QLabel* caption : m_coinLabels)
        coins << caption->text();
    QStringList lines;
    for (int line = 1; line <= thrown; ++line)
        lines << lineKind(CurrentCasting.Lines[std::size_t(line)]);
    return QStringLiteral("Последний бросок: %1. Черты снизу вверх: %2.")
        .arg(coins.join(QStringLiteral(", ")), lines.join(QStringLiteral(", ")));
}

void TMirvaneBox::describeCasting() {
    TellBtn->setAccessibleDescription(castingState());
}

void TMirvaneBox::onKeyTyped(int character) {
    if (character == KeyEnter || character == KeySpace)
        TellBtnClick();
    else if (character == KeyEscape)
        close();
}

// Once openBook has raised the counter to 8, clicks do nothing until FormActivate resets it.
void TMirvaneBox::TellBtnClick() {
    if (m_throwCounter >= 1 && m_throwCounter <= 6)
        throwLine(m_throwCounter);
    else if (m_throwCounter == 7)
        openBook();
}

int TMirvaneBox::Ran() {
    std::array<int, 3> coins{};
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // On this thread: input that arrives meanwhile waits for the next step.
        services().pauser->pause(ThrowPauseMs);
        coins[i] = ThrowCoin(*services().random);
        // A coin result of 0 takes the yang face and caption; any other result takes yin.
        m_coins[i]->setPixmap(coins[i] == 0 ? Monet1->pixmap() : Monet2->pixmap());
        m_coinLabels[i]->setText(coins[i] == 0 ? QStringLiteral("Ян") : QStringLiteral("Инь"));
        m_coinLabels[i]->adjustSize();
        // The coin's accessible description follows its caption, so screen readers hear the face
        // that is shown.
        m_coins[i]->setAccessibleDescription(m_coinLabels[i]->text());
    }
    // throwLine uses this result to pick the solid (0) or broken (1) picture of the slot.
    return LineFromCoins(coins[0], coins[1], coins[2]);
}

QLabel* TMirvaneBox::linePicture(int line, int value) const {
    // Both indices go unchecked: line must be 1 to 6 and value 0 or 1.
    return m_lines[std::size_t(line - 1)][std::size_t(value)];
}

void TMirvaneBox::throwLine(int line) {
    // The first throw replaces the advice and the signs with the Ier picture.
    if (line == 1) {
        Ier1->hide();
        Ier2->hide();
        Ier->show();
    }
    m_sound.playCue(QStringLiteral("jingling.wav"));
    const int value = Ran();
    CurrentCasting.Lines[std::size_t(line)] = std::uint8_t(value);
    linePicture(line, value)->show();
    TellBtn->setText(StepCaptions[std::size_t(line)]);
    if (line == 3) {
        LabelDown1->show();
        LabelDown2->show();
    } else if (line == 6) {
        LabelUp1->show();
        LabelUp2->show();
    }
    // The counter rises before describeCasting, so the description already includes the line just
    // thrown.
    ++m_throwCounter;
    describeCasting();
}

void TMirvaneBox::openBook() {
    const auto& lines = CurrentCasting.Lines;
    CurrentCasting.LowerTrigram = std::uint8_t(TrigramFromLines(lines[1], lines[2], lines[3]));
    CurrentCasting.UpperTrigram = std::uint8_t(TrigramFromLines(lines[4], lines[5], lines[6]));
    // The casting ends with the result window: once it has been closed, this
    // window fades out and the casting command goes on.
    const auto finish = qScopeGuard([this] {
        // The guard runs even if m_showResult throws. The counter goes from 7 to 8, so
        // TellBtnClick ignores further clicks until the next showing.
        ++m_throwCounter;
        close();
    });
    m_showResult();
}
