// The end of the desktop session as the system announces it: SIGTERM and
// SIGHUP reach the program as a close request on the GUI thread, and the
// session manager's request to save reaches it as a save request.
#include "platform/session.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QTest>

#include <csignal>

class TestSession : public QObject {
    Q_OBJECT
private slots:
    void terminationSignalsAskToClose_data() {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGHUP") << SIGHUP;
    }
    void terminationSignalsAskToClose() {
        QFETCH(int, signal);
        QObject context;
        int closes = 0;
        int saves = 0;
        {
            SystemSessionEnd session;
            session.watch(
                &context, [&] { ++closes; }, [&] { ++saves; });
            ::raise(signal);
            // The handler only writes a byte; the request comes on this thread.
            QCOMPARE(closes, 0);
            QTRY_COMPARE(closes, 1);
            ::raise(signal);
            QTRY_COMPARE(closes, 2);
        }
        QCOMPARE(saves, 0);
    }
};

QTEST_MAIN(TestSession)
#include "tst_session.moc"
