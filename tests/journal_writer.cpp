// Writes journal entries as the program does, one save per casting, and
// reports each on standard output once its save has returned. The kill test
// of the journal file stops it at random moments.
//
//   journal_writer PATH FIRST COUNT
//
// Entry k has the stamp of 1 January 2026, 00:00:00 plus k seconds and the
// number k % 9 + 1.
#include "journal/journalfile.h"
#include "platform/verror.h"

#include <QDateTime>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    JournalFile journal(QString::fromLocal8Bit(argv[1]));
    const int first = std::atoi(argv[2]);
    const int count = std::atoi(argv[3]);
    LineList list;
    try {
        journal.load(list);
        for (int k = first; k < first + count; ++k) {
            list.append(QDateTime(QDate(2026, 1, 1), QTime(0, 0))
                            .addSecs(k)
                            .toString(QStringLiteral("dd.MM.yyyy  hh:mm:ss")));
            list.append(QString::number(k % 9 + 1));
            journal.save(list);
            std::printf("%d\n", k);
            std::fflush(stdout);
        }
    } catch (const VError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
