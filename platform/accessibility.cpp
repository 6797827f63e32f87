#include "accessibility.h"

#include "secretpanel.h"
#include "speedbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QFocusFrame>
#include <QMenu>
#include <QWidget>
#include <optional>
#include <utility>

namespace {

constexpr char HiddenProperty[] = "virdanaHiddenFromScreenReaders";
constexpr char WindowProperty[] = "virdanaAccessibleWindow";

// A caption as it is read: "&&" stands for an ampersand, a single "&" only
// marks the next letter as the mnemonic.
QString withoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption.at(i + 1) == QLatin1Char('&'))
                out += caption.at(++i);
            continue;
        }
        out += caption.at(i);
    }
    return out;
}

// A window of the program: its children less those hidden from screen
// readers, and its caption without the blank the layouts put before it.
class WindowAccessible : public QAccessibleWidget {
public:
    WindowAccessible(QWidget* window, QAccessible::Role role) : QAccessibleWidget(window, role) {}

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return int(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
    }

    QString text(QAccessible::Text t) const override {
        const QString text = QAccessibleWidget::text(t);
        return t == QAccessible::Name ? text.trimmed() : text;
    }

    // Focused only while the window itself has the focus, not a control that
    // takes it for the window.
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = QApplication::focusWidget() == widget();
        return state;
    }

private:
    // The child widgets the toolkit itself lists for a widget, in the same
    // order, without the hidden ones.
    QList<QWidget*> shownChildren() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (child && !child->isWindow() && !qobject_cast<QFocusFrame*>(child) &&
                !qobject_cast<QMenu*>(child) && !isHiddenFromScreenReaders(child))
                shown << child;
        }
        return shown;
    }
};

// A flat speed button: a button named by its caption, or by its hint when it
// has no caption (a button with a glyph alone), pressed like a click.
class SpeedButtonAccessible : public QAccessibleWidget {
public:
    explicit SpeedButtonAccessible(TSpeedButton* button)
        : QAccessibleWidget(button, QAccessible::Button) {
        addControllingSignal(QStringLiteral("clicked(bool)"));
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            const QString caption = withoutMnemonic(button()->text()).trimmed();
            return caption.isEmpty() ? button()->toolTip() : caption;
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // The click comes a moment later, from the event loop, so that a
        // window it opens does not hold up the screen reader's request.
        if (action == pressAction())
            button()->animateClick();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !button()->shortcut().isEmpty())
            return {button()->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    TSpeedButton* button() const { return static_cast<TSpeedButton*>(widget()); }
};

// The scrolling panel: a text whose name and content are the lines it shows,
// wherever the motion has taken them, read as the text they were broken from.
class SecretPanelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SecretPanelAccessible(TSecretPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if ((t == QAccessible::Name && widget()->accessibleName().isEmpty()) ||
            t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }

    // A screen reader may keep a caret and a selection in the text while it
    // reads; they change nothing that is shown.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        const bool any = selectionIndex == 0 && m_selection;
        *startOffset = any ? m_selection->first : 0;
        *endOffset = any ? m_selection->second : 0;
    }
    int selectionCount() const override { return m_selection ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0)
            m_selection.reset();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0)
            return;
        const int count = characterCount();
        startOffset = qBound(0, startOffset, count);
        endOffset = qBound(0, endOffset, count);
        m_selection = std::pair{qMin(startOffset, endOffset), qMax(startOffset, endOffset)};
    }
    int cursorPosition() const override { return qMin(m_cursor, characterCount()); }
    void setCursorPosition(int position) override {
        m_cursor = qBound(0, position, characterCount());
    }

    QString text(int startOffset, int endOffset) const override {
        const QString all = shown();
        startOffset = qBound(0, startOffset, int(all.size()));
        endOffset =
            endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
        return all.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }

    // The lines move all the time: no character keeps a place on the screen.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }

    // Brings the line of the first character to the top of the text area; the
    // motion goes on from there.
    void scrollToSubstring(int startIndex, int) override {
        const QStringList lines = panel()->drawnLines();
        int line = 0;
        for (int end = 0; line + 1 < lines.size(); ++line) {
            end += int(lines.at(line).size()) + (runsOn(lines.at(line)) ? 0 : 1);
            if (startIndex < end)
                break;
        }
        panel()->showLineAtTop(line);
    }

    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        *startOffset = offset < 0 ? -1 : 0;
        *endOffset = offset < 0 ? -1 : characterCount();
        return QString();
    }

private:
    TSecretPanel* panel() const { return static_cast<TSecretPanel*>(widget()); }
    // A line that ends in a blank was broken there and runs on into the next
    // one; any other line ends a line of the text.
    static bool runsOn(const QString& line) { return line.endsWith(QLatin1Char(' ')); }

    QString shown() const {
        const QStringList lines = panel()->drawnLines();
        QString text;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            text += lines.at(i);
            if (i + 1 < lines.size() && !runsOn(lines.at(i)))
                text += QLatin1Char('\n');
        }
        return text;
    }

    int m_cursor = 0;
    std::optional<std::pair<int, int>> m_selection;
};

QAccessibleInterface* programAccessible(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("TSpeedButton"))
        return new SpeedButtonAccessible(static_cast<TSpeedButton*>(widget));
    if (className == QLatin1String("TSecretPanel"))
        return new SecretPanelAccessible(static_cast<TSecretPanel*>(widget));
    if (className == QLatin1String("TForm") ||
        (widget->isWindow() && widget->property(WindowProperty).toBool()))
        return new WindowAccessible(widget, qobject_cast<QDialog*>(widget) ? QAccessible::Dialog
                                                                           : QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(programAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void hideFromScreenReaders(QWidget* widget) {
    widget->setProperty(HiddenProperty, true);
}

bool isHiddenFromScreenReaders(const QWidget* widget) {
    return widget->property(HiddenProperty).toBool();
}

void exposeAsWindow(QWidget* window) {
    installAccessibility();
    window->setProperty(WindowProperty, true);
}
