/*
 * Builds the fixtures of the GUI tests and the helpers that drive them. TestFolder writes the
 * given data files into a temporary directory and makes that directory current while the object
 * lives, then restores the previous one. TestProgram adds every window through CreateWindows on
 * the fake services, which `prepare` may adjust first, and removes them with DestroyWindows. The
 * remaining functions find controls by object name and watch for modal windows on a timer. Others
 * feed keys and hover events the way the window system would, grab pictures, read button edges
 * from pixels, put a recording xdg-open first on PATH, and check what each secondary window's
 * frame shares.
 */
#include "testsupport.h"

#include "app/mainform.h"
#include "app/program.h"
#include "platform/cp1251.h"
#include "platform/form.h"
#include "platform/look.h"
#include "platform/speedbutton.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <qpa/qwindowsysteminterface.h>

QByteArray cp1251Lines(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines)
        out += cp1251::encode(line) + "\r\n";
    return out;
}

QStringList interpretationLines(const QString& prefix, int count) {
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("%1 %2").arg(prefix).arg(i);
    return lines;
}

DataFiles standardDataFiles() {
    DataFiles files;
    files[QStringLiteral("mirvane.dat")] =
        cp1251Lines(interpretationLines(QStringLiteral("Стандарт")));
    files[QStringLiteral("orven.dat")] = cp1251Lines(interpretationLines(QStringLiteral("Орвен")));
    // An empty but non-null array, so the journal file is written with no content; a null array
    // would leave the file out.
    files[QStringLiteral("Log.txt")] = QByteArray("");
    QStringList dreams;
    for (int i = 1; i <= 782; ++i)
        dreams << QStringLiteral("Сон %1").arg(i);
    files[QStringLiteral("sleep.dat")] = cp1251Lines(dreams);
    return files;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write test file %s", qPrintable(path));
    file.write(bytes);
}

TestFolder::TestFolder(const DataFiles& files) : m_previousDir(QDir::currentPath()) {
    // This runs in the base constructor, before any subclass creates windows.
    installFontSubstitutions();
    for (auto it = files.begin(); it != files.end(); ++it) {
        // Null values are skipped, so a test can drop one file from the standard set by mapping
        // its name to QByteArray().
        if (!it.value().isNull())
            writeFile(m_dir.filePath(it.key()), it.value());
    }
    QDir::setCurrent(m_dir.path());
}

TestFolder::~TestFolder() {
    // The destructor body runs before the members are destroyed. The current directory therefore
    // moves away before m_dir removes the temporary folder.
    QDir::setCurrent(m_previousDir);
}

QByteArray TestFolder::read(const QString& name) const {
    QFile file(path(name));
    // A missing or unreadable file yields an empty array, not a failure.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

void TestFolder::loadState() {
    for (auto [list, name] : {std::pair{&state.Texts.TellBox, "mirvane.dat"},
                              std::pair{&state.Texts.TellBox1, "orven.dat"}}) {
        // Each interpretation file is loaded only when it exists, so a fixture that leaves one out
        // keeps that list unchanged.
        if (QFile::exists(path(QString::fromLatin1(name))))
            list->loadFromFile(path(QString::fromLatin1(name)));
    }
    if (QFile::exists(path(QStringLiteral("Log.txt"))))
        state.LogBox.open(path(QStringLiteral("Log.txt")));
}

void TestFolder::setJournal(const QStringList& lines) {
    writeFile(path(QStringLiteral("Log.txt")), cp1251Lines(lines));
    // The file is opened again after writing so that LogBox works from the new lines.
    state.LogBox.open(path(QStringLiteral("Log.txt")));
}

TestProgram::TestProgram(const DataFiles& files, const std::function<void(FakeServices&)>& prepare)
    : TestFolder(files) {
    // `prepare` sees the fakes before any window exists, so whatever it sets is in place when
    // CreateWindows runs.
    if (prepare)
        prepare(fakes);
    CreateWindows(fakes.services, state);
}

TestProgram::~TestProgram() {
    // The windows are destroyed here, before the base destructor restores the directory and
    // removes the folder.
    DestroyWindows();
}

// Searches breadth-first, one level at a time, so the shallowest match wins. Widgets that are
// windows of their own are neither matched nor searched, which keeps owned dialogs out. Returns
// nullptr when nothing matches; child turns that into a fatal error.
QWidget* findControl(const QWidget* window, const QString& name) {
    QList<const QWidget*> level{window};
    while (!level.isEmpty()) {
        QList<const QWidget*> next;
        for (const QWidget* parent : level) {
            for (QObject* object : parent->children()) {
                auto* widget = qobject_cast<QWidget*>(object);
                if (!widget || widget->isWindow())
                    continue;
                if (widget->objectName() == name)
                    return widget;
                next << widget;
            }
        }
        level = next;
    }
    return nullptr;
}

namespace {

// The test function and data row running now.
QString runningTest() {
    return QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('/') +
           QString::fromLatin1(QTest::currentDataTag());
}

} // namespace

void whenModal(const char* className, const std::function<void(QWidget*)>& act, int timeoutMs) {
    // The watch belongs to the test that set it: once that test is over (it failed before
    // its window came, say) the watch ends quietly instead of acting on the next test's
    // window or failing there.
    auto* timer = new QTimer(qApp);
    // The test's name is taken now, while that test runs, and compared on every tick.
    const QString test = runningTest();
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray wanted(className);
    // The check is polled every 10 ms because a modal exec blocks the test body. The timer is
    // parented to the application and fires inside the dialog's own event loop.
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [=] {
        const auto end = [timer] {
            timer->stop();
            timer->deleteLater();
        };
        if (runningTest() != test)
            return end();
        // A QPointer, because `act` may close and delete the dialog; the checks after it then see
        // null.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && modal->inherits(wanted.constData())) {
            // The timer stops before `act` runs, so an event loop nested inside `act` cannot fire
            // this lambda again.
            end();
            act(modal);
            // A check that failed inside `act` returned before it closed the window.
            if (QTest::currentTestFailed() && modal && modal->isVisible())
                modal->close();
            return;
        }
        if (deadline.hasExpired()) {
            end();
            // On time-out, whatever modal window is active is closed, so a wrong dialog cannot
            // block the test, and then the failure is recorded.
            if (modal)
                modal->close();
            QTest::qFail(
                qPrintable(QStringLiteral("no modal %1 appeared").arg(QString::fromLatin1(wanted))),
                __FILE__, __LINE__);
        }
    });
    timer->start();
}

bool noWindowLeftOpen(QString* which) {
    // Returns false at the first visible top-level widget and names it by object name and class.
    // Hidden windows count as closed.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible()) {
            if (which)
                *which = w->objectName() + QLatin1Char(' ') + w->metaObject()->className();
            return false;
        }
    }
    return true;
}

void postUserKey(QWidget* window, Qt::Key key, const QString& text) {
    QWindow* handle = window->window()->windowHandle();
    using WSI = QWindowSystemInterface;
    // The events go to the QWindow of the widget's top-level window. Asynchronous delivery queues
    // them in the window-system queue, so they arrive only when the event loop next handles that
    // queue.
    WSI::handleKeyEvent<WSI::AsynchronousDelivery>(handle, QEvent::KeyPress, key, Qt::NoModifier,
                                                   text);
    WSI::handleKeyEvent<WSI::AsynchronousDelivery>(handle, QEvent::KeyRelease, key, Qt::NoModifier,
                                                   text);
}

void saveShot(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("VIRDANA_SHOT_DIR");
    if (dir.isEmpty())
        return;
    // Pending events are handled first, so layout and painting are finished before the grab.
    QCoreApplication::processEvents();
    window->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

RecordingXdgOpen::RecordingXdgOpen() : m_path(qgetenv("PATH")) {
    const QString script = m_dir.filePath(QStringLiteral("xdg-open"));
    // The script appends each of its arguments, one per line, to a file named received beside
    // itself, so calls add up.
    writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$(dirname \"$0\")/received\"\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Prepending the folder puts this script ahead of any other xdg-open; the old PATH, kept in
    // m_path, is restored by the destructor.
    qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
}

RecordingXdgOpen::~RecordingXdgOpen() {
    qputenv("PATH", m_path);
}

QStringList RecordingXdgOpen::received() const {
    QFile file(m_dir.filePath(QStringLiteral("received")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Blank lines are dropped. Before the first call the file does not exist and the list is
    // empty.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void hover(QWidget* widget, bool over) {
    if (over) {
        // The enter event is sent straight to the widget at its centre, by integer division: (50,
        // 12) for a 100x25 widget.
        const QPointF inside(widget->width() / 2, widget->height() / 2);
        QEnterEvent enter(inside, inside, widget->mapToGlobal(inside));
        QCoreApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &leave);
    }
}

namespace {

// The one colour of a line of pixels without its two end pixels, or an
// invalid colour when they differ.
QColor lineColour(const QImage& image, QPoint from, QPoint step, int length) {
    // Starts at the second pixel and checks up to index length-2, so the corners shared with the
    // neighbouring edges do not decide the result. For a line of 4 pixels, pixels 1 and 2 are
    // compared.
    const QColor first = image.pixelColor(from + step);
    for (int i = 1; i < length - 1; ++i) {
        if (image.pixelColor(from + i * step) != first)
            return {};
    }
    return first;
}

} // namespace

QString edgesOf(QWidget* button) {
    // Drawn without a window background, so that only the button's own
    // painting shows.
    QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
    // Pixels that nothing paints stay (0,0,0,0), which is what `none` matches.
    image.fill(Qt::transparent);
    button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    const int w = image.width();
    const int h = image.height();
    const QColor top = lineColour(image, {0, 0}, {1, 0}, w);
    const QColor left = lineColour(image, {0, 0}, {0, 1}, h);
    const QColor bottom = lineColour(image, {0, h - 1}, {1, 0}, w);
    const QColor right = lineColour(image, {w - 1, 0}, {0, 1}, h);
    const auto all = [&](const QColor& topLeft, const QColor& bottomRight) {
        return top == topLeft && left == topLeft && bottom == bottomRight && right == bottomRight;
    };
    const QColor none(0, 0, 0, 0);
    // An edge whose pixels differ gives an invalid colour, which matches no pattern, so the result
    // falls through to "other", as do mixed edges.
    if (all(none, none))
        return QStringLiteral("none");
    if (all(TSpeedButton::LightEdge, TSpeedButton::DarkEdge))
        return QStringLiteral("raised");
    if (all(TSpeedButton::DarkEdge, TSpeedButton::LightEdge))
        return QStringLiteral("sunken");
    return QStringLiteral("other");
}

void checkWindowFrame(const TForm* window, const char* name, const QString& caption, QSize size,
                      QPoint place, int helpTopic) {
    QVERIFY(window);
    QCOMPARE(window->objectName(), QString::fromLatin1(name));
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->size(), size);
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QCOMPARE(window->pos(), place);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->helpContext(), helpTopic);
    // Compares against MainBox, so this needs a TestProgram, not a TestFolder alone.
    QCOMPARE(window->parentWidget(), static_cast<QWidget*>(MainBox));
}
