// Printing a result: the document of seven paragraphs through Qt's real print
// engine to a PDF file, read back with poppler's tools; the failures before
// and in the print step; the real print dialog driven as a user would; and a
// job through a real print server to a PDF printer.
#include "divination/hexagram.h"
#include "divination/resunit.h"
#include "platform/printing.h"
#include "platform/secretpanel.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTranslator>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString JobTitle = QStringLiteral("\"Книга Перемен\"");
const QString PrintError = QStringLiteral("Ошибка печати! Проверьте принтер!");
const QString StandardHeading = QStringLiteral(" Стандартное толкование:");
const QString CommentaryHeading = QStringLiteral(" Толкование по Орвену:");

// The print server the tests talk to: a socket in a folder made for this run.
// Until a test starts the server there, the machine has no printers.
QString printServerSocket;

// Runs a program to its end, within a minute, and returns what it printed;
// nothing when it does not finish.
QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        qWarning("%s did not finish", qPrintable(program));
        return QString();
    }
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

// The text lines of a PDF file as pdftotext reads them in its layout mode,
// which keeps empty lines, each line trimmed; page breaks removed.
QStringList pdfLines(const QString& path) {
    QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), path, "-"});
    text.remove(QLatin1Char('\f'));
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = line.trimmed();
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The text of one page, counted from 1.
QString pdfPage(const QString& path, int page) {
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), path, QStringLiteral("-")});
}

QString pdfInfo(const QString& path, const QString& key) {
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key),
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

// The printed text lines of a PDF file with their boxes, in points.
QList<QRectF> pdfLineBoxes(const QString& path) {
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox-layout"), path, QStringLiteral("-")});
    const QRegularExpression line(QStringLiteral("<line xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                                 "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    QList<QRectF> boxes;
    for (auto it = line.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        boxes << QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }
    return boxes;
}

// The seven paragraphs as pdftotext gives them back: each paragraph on its
// lines, the leading blanks of the name and headings dropped.
QString squeezed(const QStringList& lines) {
    return lines.join(QLatin1Char(' ')).simplified();
}

// A long interpretation of distinct Russian words, one paragraph.
QString longText(const QString& stem, int words) {
    QStringList list;
    for (int i = 1; i <= words; ++i)
        list << QStringLiteral("%1%2").arg(stem).arg(i);
    return list.join(QLatin1Char(' '));
}

// The result window alone on a test folder, with a casting of hexagram 47.
struct Result : TestFolder {
    explicit Result(const DataFiles& files = standardDataFiles()) : TestFolder(files) {
        loadState();
        for (int upper = 1; upper <= 8; ++upper) {
            for (int lower = 1; lower <= 8; ++lower) {
                if (FindHexagram(upper, lower) == 47) {
                    state.CurrentCasting.UpperTrigram = std::uint8_t(upper);
                    state.CurrentCasting.LowerTrigram = std::uint8_t(lower);
                }
            }
        }
    }
    TResBox box{fakes.services, state.Sound,          state.Texts,
                state.LogBox,   state.CurrentCasting, nullptr};

    void setStandard(const QString& text) {
        QStringList lines = state.Texts.TellBox.toStringList();
        lines[46] = text;
        state.Texts.TellBox.setLines(lines);
    }
    void setCommentary(const QString& text) {
        QStringList lines = state.Texts.TellBox1.toStringList();
        lines[46] = text;
        state.Texts.TellBox1.setLines(lines);
    }
    // The seven paragraphs of this casting's printout.
    QStringList document() const {
        return {HexagramName(47),
                QString(),
                StandardHeading,
                StandardInterpretation(state.Texts, 47),
                QString(),
                CommentaryHeading,
                CommentaryInterpretation(state.Texts, 47)};
    }

    // Shows the window modally, clicks the print button in it and runs
    // `after` while the window is still in its modal showing; closes it when
    // printing left it open.
    void print(const std::function<void(TResBox*)>& after = {}) {
        whenModal("TResBox", [&](QWidget* window) {
            auto* box = static_cast<TResBox*>(window);
            QTest::mouseClick(child<TSpeedButton>(box, "PrnButton"), Qt::LeftButton);
            if (after)
                after(box);
            if (box->isVisible())
                box->close();
        });
        box.ShowModal();
    }
};

QStringList editParagraphs(const TResBox* box) {
    QStringList paragraphs;
    const QTextDocument* document = child<QTextEdit>(box, "ResEdit")->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        paragraphs << block.text();
    return paragraphs;
}

// Answers the print dialog that is open: chooses the entry named `printer`
// (the PDF file when empty, with `file` as its name) and confirms it.
void confirmPrintDialog(QWidget* dialog, const QString& printer, const QString& file = {}) {
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    QVERIFY(printers);
    const int entry = printer.isEmpty() ? printers->count() - 1 : printers->findText(printer);
    QVERIFY(entry >= 0);
    printers->setCurrentIndex(entry);
    if (!file.isEmpty())
        dialog->findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

// A program of the print server's, in the search path or in the
// administrator's folder.
QString serverTool(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin")})
                           : found;
}

// A print server of the test's own: cupsd with its configuration, spool and
// logs in a temporary folder, listening on the tests' socket, with a PDF
// printer of cups-pdf as its default destination. Destroying it removes the
// printer, stops the server and deletes what the printer wrote, whatever
// became of the test.
class PrintServer {
public:
    static inline const QString Printer = QStringLiteral("VirdanaTest");

    PrintServer() {
        const struct passwd* user = getpwuid(geteuid());
        m_outputDir = QString::fromLocal8Bit(user->pw_dir) + QStringLiteral("/PDF");
        m_ownOutputDir = !QFileInfo::exists(m_outputDir);
        m_before = QDir(m_outputDir).entryList(QDir::Files);
        prepareFolders();
        m_cupsd.setProgram(serverTool(QStringLiteral("cupsd")));
        m_cupsd.setArguments({"-f", "-c", path("conf/cupsd.conf"), "-s", path("cups-files.conf")});
        // The server ends with the test program, even when that is killed.
        m_cupsd.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.setProcessChannelMode(QProcess::ForwardedChannels);
        m_cupsd.start();
        if (!m_cupsd.waitForStarted(30000))
            return;
        const QDeadlineTimer deadline(60000);
        while (!running() && !deadline.hasExpired() && m_cupsd.state() == QProcess::Running)
            QTest::qWait(50);
        int added = -1;
        int chosen = -1;
        run(serverTool(QStringLiteral("lpadmin")),
            {"-p", Printer, "-v", "cups-pdf:/", "-E", "-m", "lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd"},
            &added);
        run(serverTool(QStringLiteral("lpadmin")), {"-d", Printer}, &chosen);
        m_ready = added == 0 && chosen == 0;
    }

    ~PrintServer() {
        if (running())
            run(serverTool(QStringLiteral("lpadmin")), {"-x", Printer});
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(30000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(10000);
            }
        }
        QDir output(m_outputDir);
        for (const QString& name : output.entryList(QDir::Files)) {
            if (!m_before.contains(name))
                output.remove(name);
        }
        if (m_ownOutputDir)
            QDir().rmdir(m_outputDir);
    }

    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    // The server runs and its printer is the default destination.
    bool ready() const { return m_ready; }

    // Waits until the printer has finished a job and returns the file it
    // wrote, or nothing after two minutes.
    QString waitForOutput() const {
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            const QString done =
                run(serverTool(QStringLiteral("lpstat")), {"-W", "completed", "-o", Printer});
            const QStringList files = QDir(m_outputDir).entryList(QDir::Files);
            for (const QString& name : files) {
                if (done.contains(Printer) && !m_before.contains(name))
                    return QDir(m_outputDir).filePath(name);
            }
            QTest::qWait(100);
        }
        return QString();
    }

    // The documents of the jobs as the server received them.
    QStringList spooled() const {
        QStringList documents;
        const QDir spool(path(QStringLiteral("spool")));
        for (const QString& name : spool.entryList({QStringLiteral("d*")}, QDir::Files))
            documents << spool.filePath(name);
        return documents;
    }

    QString errorLog() const {
        QFile log(path("log/error_log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }

    bool running() const {
        return run(serverTool(QStringLiteral("lpstat")), {"-r"}).contains("is running");
    }

    void prepareFolders() {
        // The filters run as the printing system's user: they pass through the
        // folder and write into its own temporary folder.
        for (const char* name : {"conf/ppd", "spool", "cache", "state", "log", "tmp"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(name));
        const struct group* lp = getgrnam("lp");
        if (::chmod(QFile::encodeName(m_dir.path()).constData(), 0755) != 0 || !lp ||
            ::chown(QFile::encodeName(path("tmp")).constData(), 0, lp->gr_gid) != 0 ||
            ::chmod(QFile::encodeName(path("tmp")).constData(), 01770) != 0)
            qWarning("the print server's folders cannot be opened to its filters");
        writeFile(path("conf/cupsd.conf"),
                  QStringLiteral("Listen %1\n"
                                 "LogLevel debug\n"
                                 "PreserveJobFiles Yes\n"
                                 "Browsing Off\n"
                                 "WebInterface No\n"
                                 "DefaultAuthType None\n"
                                 "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                 "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                 "    Allow all\n  </Limit>\n</Policy>\n")
                      .arg(printServerSocket)
                      .toUtf8());
        QString files;
        for (auto [key, name] :
             {std::pair{"ServerRoot", "conf"}, std::pair{"RequestRoot", "spool"},
              std::pair{"CacheDir", "cache"}, std::pair{"StateDir", "state"},
              std::pair{"TempDir", "tmp"}, std::pair{"ErrorLog", "log/error_log"},
              std::pair{"AccessLog", "log/access_log"}, std::pair{"PageLog", "log/page_log"},
              std::pair{"Printcap", "printcap"}})
            files += QStringLiteral("%1 %2\n").arg(QLatin1String(key), path(QLatin1String(name)));
        writeFile(path("cups-files.conf"), files.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_outputDir;
    bool m_ownOutputDir = false;
    QStringList m_before;
    bool m_ready = false;
};

} // namespace

class TestPrint : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    // Whichever interpretation the window shows, the printout holds the name
    // and both interpretations under their headings, and the window closes.
    void printsTheSevenParagraphs_data() {
        QTest::addColumn<bool>("commentaryShown");
        QTest::newRow("standard shown") << false;
        QTest::newRow("commentary shown") << true;
    }
    void printsTheSevenParagraphs() {
        QFETCH(bool, commentaryShown);
        Result program;
        // Text that looks like markup is printed as it stands.
        program.setStandard(QStringLiteral("Ёлка <b>и</b> ель & «ёж» — Щ"));
        const QString pdf = program.path(QStringLiteral("result.pdf"));
        program.fakes.printerSetup.answer = [&] {
            return pdfPrinter(pdf);
        };
        child<QCheckBox>(&program.box, "ShutBox")->setChecked(commentaryShown);
        program.print([&](TResBox* box) {
            QVERIFY(!box->isVisible());
            QCOMPARE(editParagraphs(box), program.document());
            QVERIFY(editParagraphs(box).first().startsWith(QLatin1Char(' ')));
        });
        QCOMPARE(program.fakes.printerSetup.shown, QStringList{"Книга Перемен"});
        QVERIFY(program.fakes.messages.boxes.isEmpty());

        // pdftotext drops the blank that begins the name and the headings.
        QStringList expected = program.document();
        for (QString& line : expected)
            line = line.trimmed();
        QCOMPARE(pdfLines(pdf), expected);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Title")), JobTitle);
        QCOMPARE(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        // Printing touches neither the journal nor the switch nor the panel.
        QCOMPARE(program.state.LogBox.lines().count(), 2);
        QCOMPARE(child<QCheckBox>(&program.box, "ShutBox")->isChecked(), commentaryShown);
        QCOMPARE(child<TSecretPanel>(&program.box, "SecretPanel")->lines().join(QString()),
                 commentaryShown ? CommentaryInterpretation(program.state.Texts, 47)
                                 : StandardInterpretation(program.state.Texts, 47));
    }

    // A long text runs on to further pages, every word in order, in the
    // 12-point face, left-aligned and wrapped at the width of the text area.
    void longTextFillsPagesAtThePrintableWidth() {
        Result program;
        program.setStandard(longText(QStringLiteral("толкование"), 900));
        program.setCommentary(longText(QStringLiteral("пояснение"), 900));
        const QString pdf = program.path(QStringLiteral("long.pdf"));
        program.fakes.printerSetup.answer = [&] {
            return pdfPrinter(pdf);
        };
        program.print();
        QVERIFY(program.fakes.messages.boxes.isEmpty());

        QCOMPARE(squeezed(pdfLines(pdf)), squeezed(program.document()));
        QVERIFY(pdfInfo(pdf, QStringLiteral("Pages")).toInt() >= 3);
        QVERIFY(run(QStringLiteral("pdffonts"), {pdf}).contains(QStringLiteral("PTSans")));

        const QSizeF paper(595.28, 841.89); // A4 in points
        const qreal margin = PrintMarginMm / 25.4 * 72;
        const QList<QRectF> boxes = pdfLineBoxes(pdf);
        QVERIFY(boxes.size() > 100);
        qreal widest = 0;
        int atMargin = 0;
        for (const QRectF& line : boxes) {
            // The name and the headings begin with a blank.
            QVERIFY2(line.left() > margin - 0.5 && line.left() < margin + 5,
                     qPrintable(QString::number(line.left())));
            atMargin += qAbs(line.left() - margin) < 0.5;
            QVERIFY(line.right() <= paper.width() - margin + 0.5);
            QVERIFY(line.top() >= margin - 0.5 && line.bottom() <= paper.height() - margin + 0.5);
            widest = qMax(widest, line.right());
        }
        QVERIFY(atMargin >= boxes.size() - 3);
        // Lines run out to the right edge of the text area, less at most a word.
        QVERIFY2(widest > paper.width() - margin - 40, qPrintable(QString::number(widest)));
        // A 12-point face: the lines stand about 14 points apart.
        const qreal pitch = boxes[4].top() - boxes[3].top();
        QVERIFY2(pitch > 12 && pitch < 17, qPrintable(QString::number(pitch)));
    }

    // The pages and copies asked for in the dialog: pages 2 and 3, twice.
    void pageRangeAndCopies() {
        Result program;
        program.setStandard(longText(QStringLiteral("толкование"), 900));
        program.setCommentary(longText(QStringLiteral("пояснение"), 900));
        const QString all = program.path(QStringLiteral("all.pdf"));
        const QString part = program.path(QStringLiteral("part.pdf"));
        program.fakes.printerSetup.answer = [&] {
            return pdfPrinter(all);
        };
        program.print();
        program.fakes.printerSetup.answer = [&] {
            std::unique_ptr<QPrinter> printer = pdfPrinter(part);
            printer->setFromTo(2, 3);
            printer->setCopyCount(2);
            return printer;
        };
        program.print();
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        QCOMPARE(pdfInfo(part, QStringLiteral("Pages")), QStringLiteral("4"));
        for (int page = 1; page <= 4; ++page)
            QCOMPARE(pdfPage(part, page), pdfPage(all, 2 + (page - 1) % 2));
        QVERIFY(pdfPage(all, 2) != pdfPage(all, 3));
    }

    void cancelChangesNothing() {
        Result program;
        program.print([&](TResBox* box) {
            QVERIFY(box->isVisible());
            QCOMPARE(child<QTextEdit>(box, "ResEdit")->toPlainText(),
                     StandardInterpretation(program.state.Texts, 47));
            auto* panel = child<TSecretPanel>(box, "SecretPanel");
            QCOMPARE(panel->lines(), QStringList{"Стандарт 47"});
            QVERIFY(panel->isActive());
            QCOMPARE(panel->interval(), 70);
        });
        QCOMPARE(program.fakes.printerSetup.shown.size(), 1);
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        QCOMPARE(program.state.LogBox.lines().count(), 2);
    }

    // A failure in the print step is reported as a printer error and the
    // window closes; one before it goes to the program's error box and the
    // window stays open for another try.
    void failures_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("commentaryLines");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("staysOpen");
        QTest::newRow("a folder as the file") << "folder" << 64 << "error" << PrintError << false;
        QTest::newRow("a file under a regular file")
            << "notdir" << 64 << "error" << PrintError << false;
        QTest::newRow("a device that takes nothing")
            << "/dev/full" << 64 << "error" << PrintError << false;
        QTest::newRow("neither a printer nor a file")
            << "" << 64 << "errorBox"
            << "Не выбран ни принтер, ни файл PDF для печати." << true;
        QTest::newRow("a short commentary list") << "good" << 46 << "errorBox"
                                                 << "List index out of bounds (46)" << true;
    }
    void failures() {
        QFETCH(QString, target);
        QFETCH(int, commentaryLines);
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(bool, staysOpen);
        DataFiles files = standardDataFiles();
        files["orven.dat"] =
            cp1251Lines(interpretationLines(QStringLiteral("Орвен"), commentaryLines));
        files["plain"] = "a regular file";
        Result program(files);
        QString path = target;
        if (target == QLatin1String("folder"))
            path = program.dir();
        else if (target == QLatin1String("notdir"))
            path = program.path(QStringLiteral("plain/result.pdf"));
        else if (target == QLatin1String("good"))
            path = program.path(QStringLiteral("result.pdf"));
        program.fakes.printerSetup.answer = [&] {
            return pdfPrinter(path);
        };
        program.print([&](TResBox* box) {
            QCOMPARE(box->isVisible(), staysOpen);
            QCOMPARE(program.fakes.messages.texts(), QStringList{text});
            QCOMPARE(program.fakes.messages.boxes.first().kind, kind);
        });
        QVERIFY(!QFile::exists(program.path(QStringLiteral("result.pdf"))));
    }

    // The system's print dialog, in Russian, driven as a user would.
    void realDialog_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("a PDF file named") << "file";
        QTest::newRow("accepted as it came") << "accept";
        QTest::newRow("cancelled") << "cancel";
    }
    void realDialog() {
        QFETCH(QString, answer);
        Result program;
        QtPrinterSetup dialog;
        program.fakes.services.printerSetup = &dialog;
        // The user's home, with a documents folder, is the test's own.
        QTemporaryDir home;
        const QByteArray previousHome = qgetenv("HOME");
        const auto restoreHome = qScopeGuard([&] { qputenv("HOME", previousHome); });
        qputenv("HOME", home.path().toUtf8());
        QDir(home.path()).mkdir(QStringLiteral("Documents"));
        const QString named = program.path(QStringLiteral("named.pdf"));
        const QString proposed = home.filePath(QStringLiteral("Documents/Книга Перемен.pdf"));
        whenModal("TResBox", [&](QWidget* window) {
            whenModal("QPrintDialog", [&](QWidget* shown) {
                QCOMPARE(shown->windowTitle(), QStringLiteral("Печать"));
                // With no printer on the machine the PDF file is still offered.
                auto* printers = shown->findChild<QComboBox*>(QStringLiteral("printers"));
                QCOMPARE(printers->count(), 1);
                QCOMPARE(printers->itemText(0), QStringLiteral("Печать в файл (PDF)"));
                if (answer == QLatin1String("file"))
                    confirmPrintDialog(shown, QString(), named);
                else if (answer == QLatin1String("accept"))
                    static_cast<QDialog*>(shown)->accept();
                else
                    static_cast<QDialog*>(shown)->reject();
            });
            QTest::mouseClick(child<TSpeedButton>(window, "PrnButton"), Qt::LeftButton);
            QCOMPARE(window->isVisible(), answer == QLatin1String("cancel"));
            if (window->isVisible())
                window->close();
        });
        program.box.ShowModal();
        QVERIFY(program.fakes.messages.boxes.isEmpty());
        const QString written = answer == QLatin1String("file")     ? named
                                : answer == QLatin1String("accept") ? proposed
                                                                    : QString();
        if (written.isEmpty()) {
            QVERIFY(QDir(home.path() + QStringLiteral("/Documents")).isEmpty());
            QVERIFY(!QFile::exists(named));
            return;
        }
        QCOMPARE(squeezed(pdfLines(written)), squeezed(program.document()));
    }

    // A job through a real print server: the dialog lists its printer as the
    // default, and the job reaches the printer with its title and the seven
    // paragraphs.
    void printerReceivesTheJob() {
        if (geteuid() != 0)
            QSKIP("only the administrator can start a print server of its own");
        const PrintServer server;
        QVERIFY(server.ready());
        Result program;
        QtPrinterSetup dialog;
        program.fakes.services.printerSetup = &dialog;
        whenModal("TResBox", [&](QWidget* window) {
            whenModal("QPrintDialog", [&](QWidget* shown) {
                auto* printers = shown->findChild<QComboBox*>(QStringLiteral("printers"));
                QCOMPARE(printers->currentText(), PrintServer::Printer);
                QCOMPARE(printers->itemText(printers->count() - 1),
                         QStringLiteral("Печать в файл (PDF)"));
                confirmPrintDialog(shown, PrintServer::Printer);
            });
            QTest::mouseClick(child<TSpeedButton>(window, "PrnButton"), Qt::LeftButton);
            QVERIFY(!window->isVisible());
            if (window->isVisible())
                window->close();
        });
        program.box.ShowModal();
        QVERIFY(program.fakes.messages.boxes.isEmpty());

        const QString output = server.waitForOutput();
        QVERIFY2(!output.isEmpty(), qPrintable(server.errorLog().right(3000)));
        QVERIFY(server.errorLog().contains(QStringLiteral("argv[3]=\"\\\"Книга Перемен\\\"\"")));
        // The printer's own file comes through PostScript, which keeps the
        // glyphs but not the letters they stand for; the letters are read
        // from the document the queue received.
        QCOMPARE(pdfInfo(output, QStringLiteral("Pages")), QStringLiteral("1"));
        QCOMPARE(server.spooled().size(), 1);
        QStringList expected = program.document();
        for (QString& line : expected)
            line = line.trimmed();
        QCOMPARE(pdfLines(server.spooled().first()), expected);
        QCOMPARE(pdfInfo(server.spooled().first(), QStringLiteral("Title")), JobTitle);
    }
};

int main(int argc, char* argv[]) {
    const QTemporaryDir serverDir;
    printServerSocket = serverDir.filePath(QStringLiteral("cups.sock"));
    qputenv("CUPS_SERVER", printServerSocket.toLocal8Bit());
    QApplication app(argc, argv);
    QTranslator qtTranslator;
    if (qtTranslator.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    TestPrint test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_print.moc"
