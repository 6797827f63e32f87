// Times the journal window on a journal of 32,768 entries (65,536 lines): the
// row texts, filling the list, a whole showing with its first paint, and the
// selection of the oldest row. Prints the best and the median of several runs.
#include "app/mainform.h"
#include "app/program.h"
#include "journal/journalrows.h"
#include "journal/logunit.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int Entries = 32768;
constexpr int Runs = 15;

double milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

void report(const char* what, const std::function<void()>& work) {
    std::vector<double> times;
    for (int run = 0; run < Runs; ++run)
        times.push_back(milliseconds(work));
    std::sort(times.begin(), times.end());
    std::printf("%-40s best %8.2f ms   median %8.2f ms\n", what, times.front(),
                times[times.size() / 2]);
}

QStringList journalLines() {
    QStringList lines;
    lines.reserve(2 * Entries);
    for (int k = 0; k < Entries; ++k) {
        lines << QStringLiteral("%1.%2.2004  %3:%4:07")
                     .arg(k % 28 + 1, 2, 10, QChar(u'0'))
                     .arg(k % 12 + 1, 2, 10, QChar(u'0'))
                     .arg(k % 24)
                     .arg(k % 60, 2, 10, QChar(u'0'));
        lines << QString::number(k % 64 + 1);
    }
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestProgram program;
    program.setJournal(journalLines());
    auto* form = static_cast<TLogForm*>(LogForm);
    auto* list = child<QListWidget>(form, "LogsBox");
    const LineList& journal = program.state.LogBox.lines();

    std::printf("journal: %lld lines, %d entries; %d runs each\n",
                static_cast<long long>(journal.count()), Entries, Runs);
    QStringList texts;
    report("row rule and row texts",
           [&] { texts = journalRowTexts(journal, journalRows(journal.count())); });
    report("filling the list (clear + addItems)", [&] {
        list->clear();
        list->addItems(texts);
    });
    report("FormShow (rebuild)", [&] { form->FormShow(); });
    report("show with first paint", [&] {
        form->show();
        form->repaint();
        QCoreApplication::processEvents();
        form->hide();
    });
    report("selecting the oldest row", [&] {
        list->clearSelection();
        list->setCurrentRow(list->count() - 1);
    });
    std::printf("rows listed: %d, messages: %lld\n", list->count(),
                static_cast<long long>(program.fakes.messages.boxes.size()));
    return 0;
}
