/*
 * Provides the help service: ViewerHelp reads the help file on each request, parses it into
 * numbered topics and hands them to one THelpViewer, which lists the titles on the left and shows
 * the chosen topic's HTML on the right. Picking a row or following a topic: link opens a topic by
 * number, and an unknown number shows a message page instead. placeBeside puts the window's outer
 * frame right or left of the asking window, or else over it, clamped to the screen. The frame is
 * only known once the window manager has framed the window, so the viewer learns it on activation
 * or spontaneous moves and places itself again if its guess was wrong.
 */
#include "help.h"

#include "accessibility.h"
#include "form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>

namespace {

// Space between the help window's frame and the frame of the window beside it.
constexpr int BesideGap = 8;

} // namespace

QRect placeBeside(const QRect& area, QSize outer, const QRect& asker) {
    if (asker.isValid()) {
        // The asker's top, raised just enough to keep the window's bottom on the screen, but never
        // above the area's top: area 0 to 1079, outer height 600, asker top 700 gives qMin(700,
        // 480) = 480.
        const int top = qMax(area.top(), qMin(asker.top(), area.bottom() + 1 - outer.height()));
        const QRect right(QPoint(asker.right() + 1 + BesideGap, top), outer);
        if (area.contains(right))
            return right;
        // Tried only when the right side does not fit; its right edge ends BesideGap before the
        // asker's left edge.
        const QRect left(QPoint(asker.left() - BesideGap - outer.width(), top), outer);
        if (area.contains(left))
            return left;
    }
    // Neither side fits, or there is no asker: centred over the asker or the screen, then clamped.
    QRect over(QPoint(), outer);
    over.moveCenter(asker.isValid() ? asker.center() : area.center());
    // The top left corner, with the title bar, is the last to leave the screen.
    over.moveLeft(qMax(area.left(), qMin(over.left(), area.right() + 1 - outer.width())));
    // A window taller than the area gets a negative bound from qMin, so qMax sets its top on the
    // area's top.
    over.moveTop(qMax(area.top(), qMin(over.top(), area.bottom() + 1 - outer.height())));
    return over;
}

THelpViewer::THelpViewer()
    : QWidget(nullptr, Qt::Window), m_contents(new QListWidget(this)),
      m_page(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Справка — Вирдана"));
    exposeAsWindow(this);
    m_contents->setAccessibleName(QStringLiteral("Разделы справки"));
    m_page->setAccessibleName(QStringLiteral("Текст раздела"));
    resize(760, 560);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);
    layout->addWidget(m_contents, 1);
    layout->addWidget(m_page, 3);
    // The browser follows no link itself; anchorClicked below opens topic: links and ignores every
    // other scheme.
    m_page->setOpenLinks(false);
    // Warm paper and ink, like the rest of the program. The part with the
    // keyboard focus has a broader, darker border in the same room.
    setStyleSheet(QStringLiteral(
        "THelpViewer { background: #E6EBD0; }"
        "QListWidget { background: #EFF3DB; border: 1px solid #B9BFA3; padding: 4px;"
        " font-family: 'PT Sans'; font-size: 14px; color: #2B2B2B; }"
        "QListWidget::item { padding: 5px 6px; }"
        "QListWidget::item:selected { background: #7A9A6A; color: white; }"
        "QTextBrowser { background: #FBF8EF; border: 1px solid #B9BFA3; padding: 10px 14px;"
        " font-family: 'PT Serif'; font-size: 15px; color: #2B2B2B; }"
        "QListWidget:focus { border: 2px solid #2F5D3A; padding: 3px; }"
        "QTextBrowser:focus { border: 2px solid #2F5D3A; padding: 9px 13px; }"));
    m_page->document()->setDefaultStyleSheet(
        QStringLiteral("h2 { color: #2F5D3A; font-size: 22px; } h3 { color: #8B2E1F; }"
                       " p { line-height: 135%; } a { color: #2F5D3A; }"));
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc acts only while this window is the active one.
    close->setContext(Qt::WindowShortcut);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    // Rows follow the map's key order, as setTopics added them, so row n opens the n-th key.
    connect(m_contents, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_topics.size())
            openTopic(m_topics.keys().at(row));
    });
    connect(m_page, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QLatin1String("topic"))
            openTopic(url.path().toInt());
    });
}

void THelpViewer::setTopics(const QMap<int, HelpTopic>& topics) {
    m_topics = topics;
    // Blocked so that clearing and refilling the list opens no topic through currentRowChanged.
    const QSignalBlocker blocker(m_contents);
    m_contents->clear();
    for (const HelpTopic& topic : topics)
        m_contents->addItem(topic.title);
}

void THelpViewer::showMessage(const QString& title, const QString& text) {
    m_current = 0;
    // Title and text are escaped, so they show as plain text and never as markup.
    m_page->setHtml(
        QStringLiteral("<h2>%1</h2><p>%2</p>").arg(title.toHtmlEscaped(), text.toHtmlEscaped()));
}

void THelpViewer::openTopic(int topic) {
    if (!m_topics.contains(topic)) {
        showMessage(QStringLiteral("Раздел не найден"),
                    QStringLiteral("В файле справки нет раздела %1.").arg(topic));
        return;
    }
    m_current = topic;
    m_page->setHtml(m_topics.value(topic).html);
    // Blocked so that selecting the row does not call openTopic again through currentRowChanged.
    const QSignalBlocker blocker(m_contents);
    m_contents->setCurrentRow(int(m_topics.keys().indexOf(topic)));
}

QString THelpViewer::currentText() const {
    return m_page->toPlainText();
}

void THelpViewer::showBeside(QWidget* asker) {
    // Kept for placing the window again after learnFrame; the QPointer turns null if that window
    // is deleted.
    m_asker = asker;
    place();
    show();
    raise();
    activateWindow();
}

void THelpViewer::place() {
    // The learnt frame of this window comes first; before it is known the asker's frame serves as
    // a guess, otherwise no frame at all.
    QMargins frame;
    if (m_frame)
        frame = *m_frame;
    else if (m_asker)
        frame = windowFrame(m_asker).value_or(QMargins());
    // Remembered so that learnFrame can tell whether the frame it measures differs from the one
    // used here.
    m_placedWith = frame;
    const QScreen* screen = m_asker ? m_asker->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A window the screen cannot hold whole is made smaller for it.
    const QSize inner = size().boundedTo(area.size().shrunkBy(frame));
    const QRect asker =
        m_asker ? m_asker->geometry() + windowFrame(m_asker).value_or(QMargins()) : QRect();
    const QRect outer = placeBeside(area, inner.grownBy(frame), asker);
    // setGeometry takes the inner rect, so the outer corner is moved in by the frame's left and
    // top margins.
    setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), inner));
}

void THelpViewer::learnFrame(bool replace) {
    const std::optional<QMargins> frame = windowFrame(this);
    if (!frame)
        return;
    m_frame = frame;
    // Placed again only when a guess was used and it proved wrong, and only once, since
    // m_placedWith is cleared after the first measurement.
    if (replace && m_placedWith && *frame != *m_placedWith)
        place();
    m_placedWith.reset();
}

bool THelpViewer::event(QEvent* event) {
    // The window manager frames the window as it maps it, and moves it then.
    if (event->type() == QEvent::WindowActivate ||
        (event->type() == QEvent::Move && event->spontaneous()))
        learnFrame(true);
    return QWidget::event(event);
}

void THelpViewer::closeEvent(QCloseEvent* event) {
    // Stores the frame without moving the closing window, so the next showing is placed with the
    // real frame.
    learnFrame(false);
    QWidget::closeEvent(event);
}

ViewerHelp::ViewerHelp(const QString& fileName) : m_path(QFileInfo(fileName).absoluteFilePath()) {}

ViewerHelp::~ViewerHelp() {
    delete m_viewer;
}

void ViewerHelp::showTopic(int topic) {
    if (!m_viewer) {
        // Made on first use and kept; it has no parent until a modal window is in front.
        m_viewer = new THelpViewer;
        // Closing the main window ends the program even while help is open.
        m_viewer->setAttribute(Qt::WA_QuitOnClose, false);
    }
    // A child of the modal window in front, so that it is not blocked by it,
    // yet not modal itself. It keeps the size the user gave it.
    QWidget* modal = QApplication::activeModalWidget();
    QWidget* asker = modal ? modal : QApplication::activeWindow();
    // When help itself is active, the window it belongs to asks instead, so it is not placed
    // beside itself.
    if (asker == m_viewer)
        asker = m_viewer->parentWidget() ? m_viewer->parentWidget()->window() : nullptr;
    // Already showing under the same modal window: it is only raised, keeping the place the user
    // gave it.
    const bool placed = m_viewer->isVisible() && m_viewer->parentWidget() == modal;
    if (m_viewer->parentWidget() != modal) {
        const QSize size = m_viewer->size();
        // setParent hides the window, so placed is false here and showBeside below shows it again.
        m_viewer->setParent(modal, Qt::Window);
        m_viewer->resize(size);
    }
    // The file is read anew on each request.
    QFile file(m_path);
    if (file.open(QIODevice::ReadOnly)) {
        m_viewer->setTopics(parseHelpFile(QString::fromUtf8(file.readAll())));
        m_viewer->openTopic(topic);
    } else {
        // Without the file the contents list is emptied and a message page tells why.
        m_viewer->setTopics({});
        m_viewer->showMessage(QStringLiteral("Справка недоступна"),
                              QStringLiteral("Не удалось открыть файл справки «%1»: %2.")
                                  .arg(QDir::toNativeSeparators(m_path), file.errorString()));
    }
    if (placed) {
        m_viewer->raise();
        m_viewer->activateWindow();
    } else {
        m_viewer->showBeside(asker);
    }
}
