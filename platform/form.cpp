#include "form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QShortcut>

TForm::TForm(Services& services, const FormDesign& design, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      guard(*services.messages), m_services(services), m_centred(!design.place),
      m_helpContext(design.helpTopic), m_closeFadeMs(design.closeFadeMs) {
    setObjectName(QString::fromLatin1(design.name));
    setWindowTitle(design.caption);
    setModal(true);
    setSizeGripEnabled(false);
    // Client size, fixed; the window can be neither resized nor maximised.
    setFixedSize(design.clientSize);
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
        m_background->setPixmap(artPixmap(QString::fromLatin1(design.backgroundArt)));
    }
    addHelpKey(this, m_services, m_helpContext);
}

int TForm::ShowModal() {
    return exec();
}

void TForm::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QSize outer = size();
    if (const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr)
        outer += owner->frameGeometry().size() - owner->geometry().size();
    const QRect area = screen->geometry();
    move(area.x() + (area.width() - outer.width()) / 2,
         area.y() + (area.height() - outer.height()) / 2);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (m_centred)
        centreOnScreen();
    guard([this] { onShown(); });
}

void TForm::closeEvent(QCloseEvent* event) {
    guard([this] { onClosing(); });
    if (m_closeFadeMs > 0 && isVisible())
        guard([this] { m_services.animator->hideFading(this, m_closeFadeMs); });
    // Ends the modal showing; the window stays alive for its next showing.
    done(QDialog::Rejected);
    event->accept();
}

void TForm::keyPressEvent(QKeyEvent* event) {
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
    if (text.isEmpty() || event->modifiers().testFlag(Qt::ControlModifier))
        return 0;
    return text.at(0).unicode();
}

void addHelpKey(QWidget* window, Services& services, int topic) {
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    help->setContext(Qt::WindowShortcut);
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
    label->adjustSize();
    return label;
}
