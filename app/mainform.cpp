#include "mainform.h"

#include "app/program.h"
#include "info/links.h"
#include "journal/journal.h"
#include "platform/accessibility.h"
#include "platform/clock.h"
#include "platform/focusring.h"
#include "platform/form.h"
#include "platform/gifanimator.h"
#include "platform/guard.h"
#include "platform/look.h"
#include "platform/randomsource.h"
#include "platform/speedbutton.h"
#include "platform/verror.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int ClientWidth = 700;
constexpr int ClientHeight = 512;
constexpr int ToolBarHeight = 51;
constexpr int ButtonWidth = 57;
constexpr int ButtonHeight = 44;
constexpr int ButtonGap = 8;
constexpr int HelpTopic = 1;
// The ring around the sound switch while it has the focus: the ink of the
// toolbar's pictures.
const QColor SwitchFocusColour(0x2B, 0x2B, 0x2B);

const QString MusicFile = QStringLiteral("plain.mid");
const QString StandardFile = QStringLiteral("mirvane.dat");
const QString CommentaryFile = QStringLiteral("orven.dat");
const QString JournalFileName = QStringLiteral("Log.txt");

// What the main picture says, for those who cannot see it.
const QString GreetingName = QStringLiteral("Приветствие");
const QString GreetingText = QStringLiteral(
    "Приветствуем тебя, Странник!\n"
    "Древняя Книга Перемен готова говорить с тобой. Приходи к ней с ясной мыслью и открытым "
    "сердцем — и она укажет путь.\n"
    "Вопрошая Книгу, помни:\n"
    "Задавай только один вопрос за раз.\n"
    "Спрашивай искренне, не ради забавы.\n"
    "Не повторяй вопрос дважды за одно гадание.\n"
    "Пока падают монеты, держи вопрос в мыслях.\n"
    "Да будет ясным твой путь!");

void showModal(TForm* window) {
    if (window)
        window->ShowModal();
}

} // namespace

TMainBox::TMainBox(Services& services, RunState& state)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_services(services), guard(*services.messages), m_state(state) {
    setObjectName(QStringLiteral("MainBox"));
    setWindowTitle(QStringLiteral(" Вирдана"));
    setFixedSize(ClientWidth, ClientHeight);
    move(184, 83);
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, CreamColour);
    setFont(makeFont({"MS Sans Serif", 11}));
    exposeAsWindow(this);

    createPicture();
    createToolBar();
    createSoundSwitch();
    setTabOrderFromSwitch();

    addHelpKey(this, m_services, HelpTopic);
    // The desktop session ending closes the window like any close request.
    m_services.session->watch(
        this, [this] { close(); }, [this] { sessionEnding(); });

    guard([this] { FormCreate(); });
}

TMainBox::~TMainBox() {
    // The player outlives the window; its late notifications find no one.
    m_services.music->onNotify = nullptr;
    m_services.music->onFailure = nullptr;
}

TSpeedButton* TMainBox::addToolButton(const char* name, const char* picture, const QString& hint,
                                      int x) {
    auto* button = new TSpeedButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(x, (ToolBarHeight - ButtonHeight) / 2, ButtonWidth, ButtonHeight);
    button->setGlyph(artPixmap(QString::fromLatin1(picture)));
    button->setGlyphSize(QSize(40, 40));
    button->setToolTip(hint);
    // Reached with Tab; a click leaves the focus where it was.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

void TMainBox::createToolBar() {
    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setGeometry(0, 0, ClientWidth, ToolBarHeight);
    ToolBar1->setAutoFillBackground(true);

    const auto left = [](int i) {
        return 2 + i * (ButtonWidth + ButtonGap);
    };
    BookButton =
        addToolButton("BookButton", "tb_book", QStringLiteral("Задать вопрос «Книге»..."), left(0));
    LogButton =
        addToolButton("LogButton", "tb_log", QStringLiteral("Журнал выполненных гаданий"), left(1));
    SonnButton =
        addToolButton("SonnButton", "tb_sonn", QStringLiteral("Восточный сонник"), left(2));
    GorosButton =
        addToolButton("GorosButton", "tb_goros", QStringLiteral("Заказать гороскоп..."), left(3));
    HelpButton = addToolButton("HelpButton", "tb_help", QStringLiteral("Справка"), left(4));
    HelpButton->setCursor(Qt::WhatsThisCursor);
    AboutButton =
        addToolButton("AboutButton", "tb_about", QStringLiteral("О программе..."), left(5));
    const int right = ClientWidth - 2 - 2 * ButtonWidth;
    SpeedButton1 = addToolButton(
        "SpeedButton1", "tb_tea",
        QString::fromUtf8(links::PartnerSlogan.data(), qsizetype(links::PartnerSlogan.size())),
        right);
    ExitButton = addToolButton("ExitButton", "tb_exit", QStringLiteral("Закрыть «Книгу»..."),
                               right + ButtonWidth);

    auto& boxes = *m_services.messages;
    connectGuarded(BookButton, &TSpeedButton::clicked, this, &TMainBox::BookButtonClick, boxes);
    connectGuarded(LogButton, &TSpeedButton::clicked, this, &TMainBox::LogButtonClick, boxes);
    connectGuarded(SonnButton, &TSpeedButton::clicked, this, &TMainBox::SonnButtonClick, boxes);
    connectGuarded(GorosButton, &TSpeedButton::clicked, this, &TMainBox::GorosButtonClick, boxes);
    connectGuarded(HelpButton, &TSpeedButton::clicked, this, &TMainBox::HelpButtonClick, boxes);
    connectGuarded(AboutButton, &TSpeedButton::clicked, this, &TMainBox::AboutButtonClick, boxes);
    connectGuarded(SpeedButton1, &TSpeedButton::clicked, this, &TMainBox::SpeedButton1Click, boxes);
    connectGuarded(ExitButton, &TSpeedButton::clicked, this, &TMainBox::ExitButtonClick, boxes);
}

void TMainBox::createPicture() {
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, ToolBarHeight, ClientWidth, ClientHeight - ToolBarHeight);
    Image1->setPixmap(artPixmap(QStringLiteral("main_background")));
    Image1->setAccessibleName(GreetingName);
    Image1->setAccessibleDescription(GreetingText);

    BookBut = new TSpeedButton(this);
    BookBut->setObjectName(QStringLiteral("BookBut"));
    BookBut->setGeometry(560, 434, 105, 57);
    BookBut->setCursor(Qt::PointingHandCursor);
    BookBut->setToolTip(QStringLiteral("Задать вопрос «Книге»..."));
    connectGuarded(BookBut, &TSpeedButton::clicked, this, &TMainBox::BookButtonClick,
                   *m_services.messages);
}

void TMainBox::createSoundSwitch() {
    const QString hint = QStringLiteral("Включить/выключить звук");
    // The loudspeaker beside the switch: five frames of a tenth of a second,
    // moving from the start while the switch is on.
    Animator2 = new TRxGIFAnimator(this);
    Animator2->setObjectName(QStringLiteral("Animator2"));
    Animator2->setGeometry(8, 486, 20, 19);
    QList<QPixmap> frames;
    for (int i = 0; i < 5; ++i)
        frames << artPixmap(QStringLiteral("speaker_%1").arg(i));
    Animator2->setFrames(frames);
    Animator2->setFrameDelay(100);
    Animator2->setToolTip(hint);
    Animator2->setAnimate(true);
    // It only shows what the switch says.
    hideFromScreenReaders(Animator2);

    MusBox = new QCheckBox(this);
    MusBox->setObjectName(QStringLiteral("MusBox"));
    MusBox->setGeometry(32, 488, 14, 14);
    MusBox->setChecked(true);
    // The switch sits on a dark shadow-coloured ground, like a small inlay.
    MusBox->setAutoFillBackground(true);
    setColour(MusBox, QPalette::Window, QColor(0x69, 0x69, 0x69));
    // Disabled, it is plainly greyed, not a white box left unticked: a grey
    // face inside a lighter grey edge.
    QPalette greyed = MusBox->palette();
    greyed.setColor(QPalette::Disabled, QPalette::Base, ToolkitSilver);
    greyed.setColor(QPalette::Disabled, QPalette::Window, QColor(0xB4, 0xB4, 0xB4));
    MusBox->setPalette(greyed);
    MusBox->setToolTip(hint);
    MusBox->setAccessibleName(hint);
    MusBox->setFocusPolicy(Qt::StrongFocus);
    new TFocusRing(MusBox, SwitchFocusColour);
    setFocusProxy(MusBox);
    connectGuarded(MusBox, &QCheckBox::toggled, this, &TMainBox::MusBoxClick, *m_services.messages);
}

// The switch first, then the toolbar from left to right.
void TMainBox::setTabOrderFromSwitch() {
    QWidget* previous = MusBox;
    for (QWidget* button : {BookButton, LogButton, SonnButton, GorosButton, HelpButton, AboutButton,
                            SpeedButton1, ExitButton}) {
        setTabOrder(previous, button);
        previous = button;
    }
}

void TMainBox::setEnabledCommands() {
    BookButton->setEnabled(AgreeBox && MirvaneBox);
    BookBut->setEnabled(AgreeBox && MirvaneBox);
    LogButton->setEnabled(LogForm != nullptr);
    SonnButton->setEnabled(SonBox != nullptr);
    GorosButton->setEnabled(GorosBox != nullptr);
    AboutButton->setEnabled(AboutBox != nullptr);
}

void TMainBox::FormCreate() {
    m_startDirectory = QDir::currentPath();
    m_services.random->seed(m_services.clock->counter());

    // The music and the sound switch. A piece that cannot be played is
    // reported once and the run goes on without sound; so does a machine
    // without a recording device, in silence.
    m_services.music->onNotify = [this](NotifyValue value) {
        if (value == NotifyValue::Successful)
            guard([this] { MediaPlayerNotify(); });
    };
    // A piece the player took and could not play after all (its sound came
    // later) is reported as a piece that cannot be opened.
    m_services.music->onFailure = [this](const QString& text) {
        guard([this, &text] { musicFailed(text); });
    };
    if (openMusic() && m_services.capture->count() == 0)
        silenceForGood();

    // The three loads are independent: a file that fails is reported and the
    // others still load.
    loadList(m_state.Texts.TellBox, StandardFile);
    loadList(m_state.Texts.TellBox1, CommentaryFile);
    guard([this] { m_state.LogBox.open(QDir(m_startDirectory).filePath(JournalFileName)); });
}

bool TMainBox::openMusic() {
    bool opened = false;
    guard([this, &opened] {
        m_services.music->open(MusicFile);
        opened = true;
    });
    if (!opened)
        silenceForGood();
    return opened;
}

void TMainBox::musicFailed(const QString& text) {
    silenceForGood();
    throw VError(text);
}

// The switch turned off as by the user, then greyed for the rest of the run:
// the indicator stands on the frame it shows, frame 0 at start.
void TMainBox::silenceForGood() {
    MusBox->setChecked(false);
    MusBox->setEnabled(false);
}

void TMainBox::loadList(LineList& list, const QString& fileName) {
    guard([&list, &fileName] { list.loadFromFile(fileName); });
}

void TMainBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        MusBox->setFocus();
        QTimer::singleShot(0, this, [this] { guard([this] { FormShow(); }); });
    }
}

void TMainBox::FormShow() {
    m_services.animator->showGrowing(this, 500);
    if (MusBox->isChecked() && m_services.music->isOpen())
        m_services.music->play();
}

void TMainBox::BookButtonClick() {
    // However the rules window is closed, the casting window follows.
    showModal(AgreeBox);
    showModal(MirvaneBox);
}

void TMainBox::LogButtonClick() {
    showModal(LogForm);
}

void TMainBox::SonnButtonClick() {
    showModal(SonBox);
}

void TMainBox::GorosButtonClick() {
    showModal(GorosBox);
}

void TMainBox::HelpButtonClick() {
    m_services.help->showTopic(HelpTopic);
}

void TMainBox::AboutButtonClick() {
    showModal(AboutBox);
}

void TMainBox::SpeedButton1Click() {
    openAddress(m_services, QString::fromLatin1(links::PartnerStartPage.data(),
                                                qsizetype(links::PartnerStartPage.size())));
}

void TMainBox::ExitButtonClick() {
    close();
}

void TMainBox::MusBoxClick() {
    const bool on = MusBox->isChecked();
    m_state.Sound.setOn(on);
    Animator2->setAnimate(on);
    // Once the music has been released at the close, the switch moves only
    // the indicator and the cues.
    MusicPlayer& music = *m_services.music;
    if (!music.isOpen())
        return;
    if (on)
        music.resume();
    else
        music.pause();
}

void TMainBox::MediaPlayerNotify() {
    MusicPlayer& music = *m_services.music;
    music.rewind();
    music.play();
}

void TMainBox::releaseMusic() {
    MusicPlayer& music = *m_services.music;
    if (!music.isOpen())
        return;
    music.stop();
    m_services.pauser->pause(100);
    music.close();
}

bool TMainBox::FormCloseQuery() {
    releaseMusic();
    QDir::setCurrent(m_startDirectory);
    try {
        m_state.LogBox.save();
        return true;
    } catch (const VError& e) {
        // The first failure keeps the window open so that the user can make
        // room or mend the folder; a further close request always ends the
        // program, and the user is told what that costs.
        m_services.messages->errorBox(
            e.text() + (m_saveFailed ? QStringLiteral("\n\nПрограмма закрывается: гадания, которые "
                                                      "так и не удалось записать, будут потеряны.")
                                     : QStringLiteral("\n\nОкно программы остается открытым: "
                                                      "освободите место на диске или исправьте "
                                                      "папку и закройте программу снова.")));
    }
    if (m_saveFailed)
        return true;
    m_saveFailed = true;
    // The music comes back while the window stays, unless the run is silent.
    if (MusBox->isEnabled() && openMusic() && MusBox->isChecked())
        m_services.music->play();
    return false;
}

void TMainBox::FormClose() {
    m_services.animator->hideFading(this, 500);
}

void TMainBox::sessionEnding() {
    guard([this] {
        releaseMusic();
        QDir::setCurrent(m_startDirectory);
        m_state.LogBox.save();
    });
}

void TMainBox::closeEvent(QCloseEvent* event) {
    if (m_closing) {
        event->accept();
        return;
    }
    bool allowed = true;
    guard([this, &allowed] { allowed = FormCloseQuery(); });
    if (!allowed) {
        event->ignore();
        return;
    }
    m_closing = true;
    guard([this] { FormClose(); });
    event->accept();
}
