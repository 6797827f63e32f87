/*
 * Makes a plain-text QLabel behave as a link: a press and release that the click tracker accepts
 * emits clicked(), and pointer moves and leaving emit their own signals. A Qt accessibility
 * factory, installed on the first construction, gives each TLinkLabel an interface with the Link
 * role whose press action calls press(). Focus is off until setKeyboardReachable(true). After
 * that, Tab reaches the label, Enter, keypad Enter or Space emits clicked(), and paintEvent adds
 * the style's focus frame.
 */
#include "linklabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

// What assistive technology sees of a link: its role, its name (the
// accessible name when one is set, else the caption) and a press action.
class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(TLinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override {
        // The caption serves as the name only while no accessible name has been set; every other
        // text comes from the base class.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const TLinkLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        // The press action is listed first, ahead of the base class's actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<TLinkLabel*>(widget())->press();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* linkAccessible(const QString& className, QObject* object) {
    // Every other class gets null, so Qt goes on to its other factories.
    if (className == QLatin1String("TLinkLabel") && object && object->isWidgetType())
        return new LinkAccessible(static_cast<TLinkLabel*>(object));
    return nullptr;
}

} // namespace

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // A function-local static is initialised once, so the factory is installed once however many
    // labels are made.
    static const bool installed = [] {
        QAccessible::installFactory(linkAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::NoFocus);
}

void TLinkLabel::setKeyboardReachable(bool reachable) {
    setFocusPolicy(reachable ? Qt::TabFocus : Qt::NoFocus);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    m_click.press(event);
    event->accept();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // clicked() is emitted only when the tracker judges this release to end a click inside the
    // label's rectangle.
    if (m_click.release(event, rect()))
        emit clicked();
}

void TLinkLabel::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

void TLinkLabel::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    emit mouseLeft();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
                          event->key() == Qt::Key_Space;
    // Auto-repeat is ignored, so holding a key clicks once. The keypad flag is masked off so that
    // keypad Enter counts, while any other modifier, such as Shift, refuses the key.
    if (pressKey && hasFocus() && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // The focus frame is drawn over the label's own painting, and only while the label has the
    // focus.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    frame.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}
