#include "form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QShortcut>

TForm::TForm(Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_services(services) {
    setModal(true);
    setSizeGripEnabled(false);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this,
            [this] { guard([this] { m_services.help->showTopic(m_helpContext); }); });
}

int TForm::ShowModal() {
    return exec();
}

void TForm::setClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::placeAt(int left, int top) {
    move(left, top);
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

void TForm::guard(const std::function<void()>& handler) {
    runGuarded(*m_services.messages, handler);
}

void TForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        guard([this] { formShow(); });
}

void TForm::closeEvent(QCloseEvent* event) {
    guard([this] { formClose(); });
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
    guard([this, ch] { formKeyPress(ch); });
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
