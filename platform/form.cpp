/*
 * Implements the base of the secondary windows and the helpers the layouts share. A form without a
 * designed place is centred at each showing the program makes, using the frame last measured on it
 * or its owner's frame. Activation and window-system moves measure the frame again and recentre
 * when it differs. Closing runs the hook, the optional fade and then done(), so exec returns while
 * the window lives on.
 */
#include "form.h"

#include "accessibility.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

TForm::TForm(Services& services, const FormDesign& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      guard(*services.messages), m_services(services), m_centred(!design.place),
      m_helpContext(design.helpTopic), m_closeFadeMs(design.closeFadeMs) {
    installAccessibility();
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(design.caption);
    setModal(true);
    setSizeGripEnabled(false);
    // Client size, fixed; the window can be neither resized nor maximised.
    setFixedSize(design.clientSize);
    // Before the first showing the window has no frame of its own, so centring here uses the
    // owner's frame.
    if (design.place)
        move(*design.place);
    else
        centreOnScreen();
    setColour(this, QPalette::Window, design.colour);
    setFont(makeFont(design.font));
    if (design.backgroundArt) {
        m_background = new QLabel(this);
        m_background->setObjectName(QString::fromLatin1(design.backgroundName));
        m_background->setGeometry(QRect(QPoint(0, 0), design.clientSize));
        m_background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Created before any child a subclass adds, so every later control stacks above the
        // picture.
        m_background->setPixmap(artPixmap(QString::fromLatin1(design.backgroundArt)));
    }
    addHelpKey(this, m_services, m_helpContext);
}

int TForm::ShowModal() {
    // A window closed through closeEvent makes this return QDialog::Rejected.
    return exec();
}

void TForm::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the window keeps its current place.
    if (!screen)
        return;
    QMargins frame;
    // A frame measured on this window wins over the owner's; with neither, no frame is allowed
    // for.
    if (m_frame)
        frame = *m_frame;
    else if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        frame = windowFrame(owner).value_or(QMargins());
    m_placedWith = frame;
    // Example: a 400x300 client with frame 1,24,1,1 is 402x325 outside; on a 1920x1080 screen at
    // the origin the corner is (759,377) and the client goes to (760,401).
    const QSize outer = size().grownBy(frame);
    const QRect area = screen->geometry();
    const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                        area.y() + (area.height() - outer.height()) / 2);
    // The client area's place: the window manager puts the frame around it.
    setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
}

void TForm::learnFrame(bool recentre) {
    const std::optional<QMargins> frame = windowFrame(this);
    if (!frame)
        return;
    m_frame = frame;
    // Recentring records the frame it used, so later activations with the same frame do not move
    // the window again.
    if (recentre && m_centred && *frame != m_placedWith)
        centreOnScreen();
}

bool TForm::event(QEvent* event) {
    // The window manager frames the window as it maps it, and moves it then.
    if (event->type() == QEvent::WindowActivate ||
        (event->type() == QEvent::Move && event->spontaneous()))
        learnFrame(true);
    return QDialog::event(event);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Show events from the window system, such as restoring a minimised window, neither place the
    // window nor run onShown.
    if (event->spontaneous())
        return;
    if (m_centred)
        centreOnScreen();
    guard([this] { onShown(); });
}

void TForm::closeEvent(QCloseEvent* event) {
    // Measured while still on screen, so the next showing centres with this window's own frame;
    // the closing window is not moved.
    learnFrame(false);
    guard([this] { onClosing(); });
    if (m_closeFadeMs > 0 && isVisible())
        guard([this] { m_services.animator->hideFading(this, m_closeFadeMs); });
    // Ends the modal showing; the window stays alive for its next showing.
    done(QDialog::Rejected);
    event->accept();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Keys that type nothing are ignored and left to other handlers. Every other key is consumed
    // without the base handler, so Escape and Enter reach onKeyTyped instead of rejecting the
    // dialog or pressing a default button.
    const int ch = typedCharacter(event);
    if (ch == 0) {
        event->ignore();
        return;
    }
    guard([this, ch] { onKeyTyped(ch); });
    event->accept();
}

int typedCharacter(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TForm::KeyEnter;
    case Qt::Key_Escape:
        return TForm::KeyEscape;
    case Qt::Key_Space:
        return TForm::KeySpace;
    default:
        break;
    }
    const QString text = event->text();
    // A Control combination types nothing here, even when the toolkit reports text for it.
    if (text.isEmpty() || event->modifiers().testFlag(Qt::ControlModifier))
        return 0;
    return text.at(0).unicode();
}

std::optional<QMargins> windowFrame(const QWidget* window) {
    // Read from the window system each time: the widget's own copy of the
    // frame can still hold the frame-less state it saw before the mapping.
    const QWindow* handle = window->windowHandle();
    // A hidden window, or one without a native window yet, has no frame to read.
    if (!window->isVisible() || !handle)
        return std::nullopt;
    const QMargins frame = handle->frameMargins();
    // Until the window manager has taken the window into its frame there is
    // no title bar above it.
    if (frame.top() <= 0)
        return std::nullopt;
    return frame;
}

void addHelpKey(QWidget* window, Services& services, int topic) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    help->setContext(Qt::WindowShortcut);
    // The shortcut fires from any child of the window. The lambda keeps a reference to services,
    // which therefore has to outlive the window; the window as context drops the connection when
    // it is destroyed.
    QObject::connect(help, &QShortcut::activated, window, [&services, topic] {
        runGuarded(*services.messages, [&services, topic] { services.help->showTopic(topic); });
    });
}

QLabel* makeLabel(QWidget* parent, const char* name, const FontSpec& font, const QColor& colour,
                  const QString& text, QPoint place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(makeFont(font));
    setColour(label, QPalette::WindowText, colour);
    label->move(place);
    // Sized for the text and font set above; text set later does not resize the label.
    label->adjustSize();
    return label;
}
