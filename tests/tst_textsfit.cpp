// Every shipped interpretation is whole where the journal window shows it:
// the memos have no scroll bars, so a text taller than its memo would lose its
// end out of sight.
#include "app/program.h"
#include "platform/form.h"
#include "testsupport.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

namespace {

QByteArray shipped(const char* name) {
    QFile file(QStringLiteral(VIRDANA_SOURCE_DIR "/data/") + QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A journal with one entry for every hexagram, 1 the oldest, so that row
// 64 - h shows hexagram h.
QByteArray journalOfAllHexagrams() {
    QStringList lines;
    for (int h = 1; h <= 64; ++h)
        lines << QStringLiteral("01.01.2026  9:00:00") << QString::number(h);
    return cp1251Lines(lines);
}

// How far the text runs past the memo's lower edge, in pixels (zero or less
// when it fits).
int overflow(const QTextEdit* memo) {
    const int height = int(std::ceil(memo->document()->documentLayout()->documentSize().height()));
    return height - memo->viewport()->height();
}

} // namespace

class TestTextsFit : public QObject {
    Q_OBJECT
private slots:
    void everyInterpretationIsWholeInTheJournalWindow() {
        DataFiles files = standardDataFiles();
        files[QStringLiteral("mirvane.dat")] = shipped("mirvane.dat");
        files[QStringLiteral("orven.dat")] = shipped("orven.dat");
        files[QStringLiteral("Log.txt")] = journalOfAllHexagrams();
        TestProgram program(files);

        QStringList faults;
        whenModal("TLogForm", [&](QWidget* window) {
            auto* list = window->findChild<QListView*>(QStringLiteral("LogsBox"));
            auto* standard = window->findChild<QTextEdit*>(QStringLiteral("Res1Memo"));
            auto* commentary = window->findChild<QTextEdit*>(QStringLiteral("Res2Memo"));
            QVERIFY(list && standard && commentary);
            QCOMPARE(list->model()->rowCount(), 64);
            for (int h = 1; h <= 64; ++h) {
                list->setCurrentIndex(list->model()->index(64 - h, 0));
                QVERIFY(!standard->toPlainText().isEmpty());
                QVERIFY(!commentary->toPlainText().isEmpty());
                const struct {
                    const char* name;
                    const QTextEdit* memo;
                } memos[] = {{"standard", standard}, {"commentary", commentary}};
                for (const auto& [name, memo] : memos) {
                    const int over = overflow(memo);
                    if (over > 0)
                        faults
                            << QStringLiteral("%1 %2: %3 px too tall").arg(name).arg(h).arg(over);
                    else if (qEnvironmentVariableIsSet("VIRDANA_FIT_REPORT"))
                        qInfo("%s %d: %d px to spare", name, h, -over);
                }
            }
            window->close();
        });
        LogForm->ShowModal();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTextsFit)
#include "tst_textsfit.moc"
