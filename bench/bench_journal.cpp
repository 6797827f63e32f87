// The journal window from the click on its toolbar button until it is on the
// screen, with a journal of 32,768 castings against an empty journal. Each
// round creates the whole program anew for each journal, times the first
// opening and several more, and closes the window again each time. Run it on
// a real window system (an X server or Xvfb).
//
//   bench_journal [ROUNDS] [full|empty]
//
// With "full" or "empty" it opens only that journal's window, for a profiler.
#include "app/mainform.h"
#include "app/program.h"
#include "platform/form.h"
#include "platform/speedbutton.h"
#include "testsupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Entries = 32768;
constexpr int Openings = 6;

QStringList journalLines(int entries) {
    QStringList lines;
    for (int k = 0; k < entries; ++k) {
        lines << QStringLiteral("%1.%2.2004  %3:%4:07")
                     .arg(k % 28 + 1, 2, 10, QChar(u'0'))
                     .arg(k % 12 + 1, 2, 10, QChar(u'0'))
                     .arg(k % 24)
                     .arg(k % 60, 2, 10, QChar(u'0'))
              << QString::number(k % 64 + 1);
    }
    return lines;
}

// Ends the modal showing of a window once its first picture has reached the
// window system, and tells how long that took.
class Stopwatch : public QObject {
public:
    explicit Stopwatch(QWidget* window) : m_window(window) { window->installEventFilter(this); }

    double open(TSpeedButton* button) {
        m_painted = false;
        m_timer.start();
        button->click(); // returns when the window has been closed again
        return m_elapsed;
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_window && event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, m_window, [this] {
                QGuiApplication::sync();
                m_elapsed = double(m_timer.nsecsElapsed()) / 1e6;
                m_window->close();
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    QElapsedTimer m_timer;
    bool m_painted = false;
    double m_elapsed = 0;
};

struct Times {
    std::vector<double> first, again;
};

// `journal` is the journal file's bytes, made once before the rounds: encoding
// 65,536 lines here, in the measured process just before the program starts,
// slowed the first opening that followed by 6-10 %, even with a program that
// did not read the journal at all.
void round(const QByteArray& journal, Times& times) {
    // The journal is there at start, as the program finds it.
    DataFiles files = standardDataFiles();
    files[QStringLiteral("Log.txt")] = journal;
    TestProgram program(files);
    MainBox->show();
    if (!QTest::qWaitForWindowExposed(MainBox))
        std::fprintf(stderr, "bench_journal: the main window was not shown\n");
    auto* button = child<TSpeedButton>(MainBox, "LogButton");
    Stopwatch watch(LogForm);
    times.first.push_back(watch.open(button));
    for (int i = 1; i < Openings; ++i)
        times.again.push_back(watch.open(button));
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QByteArray full = cp1251Lines(journalLines(Entries));
    const QByteArray only = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    if (!only.isEmpty()) {
        Times times;
        for (int r = 0; r < rounds; ++r)
            round(only == "full" ? full : QByteArray(), times);
        std::printf("journal window (%s): first %.1f ms, later %.1f ms\n", only.constData(),
                    median(times.first), median(times.again));
        return 0;
    }
    Times withEntries, empty;
    std::vector<double> firstRatio, againRatio;
    for (int r = 0; r < rounds; ++r) {
        const size_t again = withEntries.again.size();
        round(full, withEntries);
        round({}, empty);
        firstRatio.push_back(withEntries.first.back() / empty.first.back());
        std::vector<double> a(withEntries.again.begin() + long(again), withEntries.again.end());
        std::vector<double> b(empty.again.begin() + long(again), empty.again.end());
        againRatio.push_back(median(a) / median(b));
    }
    std::printf("%-34s %9.1f ms   baseline %9.1f ms   ratio %5.2f (goal 1.1; %d entries "
                "against none, %d rounds)\n",
                "journal window, first opening", median(withEntries.first), median(empty.first),
                median(firstRatio), Entries, rounds);
    std::printf("%-34s %9.1f ms   baseline %9.1f ms   ratio %5.2f\n",
                "journal window, later openings", median(withEntries.again), median(empty.again),
                median(againRatio));
    return 0;
}
