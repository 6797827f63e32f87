// What reaches the desktop: the links of the About and horoscope windows
// through the real shell service (QDesktopServices on the platform's own
// services), with an xdg-open of the test's own first on PATH. Runs on a
// virtual X server, since the offscreen platform opens no addresses.
#include "info/aboutunit.h"
#include "info/gorosunit.h"
#include "platform/desktop.h"
#include "platform/linklabel.h"
#include "testsupport.h"

#include <QTabWidget>
#include <QTest>

class TestDesktop : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        QString which;
        QVERIFY2(noWindowLeftOpen(&which), qPrintable(which));
    }

    void linksReachTheDesktop() {
        RecordingXdgOpen xdgOpen;
        TestFolder folder;
        DesktopShell desktop;
        folder.fakes.services.shell = &desktop;

        TGorosBox goros(folder.fakes.services, nullptr);
        child<QTabWidget>(&goros, "PageControl1")->setCurrentIndex(2);
        goros.show();
        QVERIFY(QTest::qWaitForWindowExposed(&goros));
        QTest::mouseClick(child<TLinkLabel>(&goros, "Label3"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            xdgOpen.received(),
            QStringList{"http://www.astrosfera.ru/partner.php?from=1047&to=sovm.htm"}, 20000);
        goros.close();

        TAboutBox about(folder.fakes.services, folder.state.Sound, nullptr);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(child<TLinkLabel>(&about, "Label4"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(xdgOpen.received().size(), 2, 20000);
        QCOMPARE(xdgOpen.received().last(), QStringLiteral("mailto:support@virdana.ru"));
        about.close();
        QVERIFY(folder.fakes.messages.boxes.isEmpty());
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
