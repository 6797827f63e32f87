/*
 * Records each call the program makes on the fake services, so a test can read them back in order.
 * The animator shows or hides windows at once instead of animating them.
 */
#include "fakes.h"

#include "platform/verror.h"

#include <QPrinter>
#include <QWidget>

void FakeMusic::open(const QString& fileName) {
    calls << QStringLiteral("open ") + fileName;
    // The attempt is recorded before the failure, so a test sees it; opened keeps its previous
    // value.
    if (failOpen)
        throw VError(QStringLiteral("MIDI device not available"));
    opened = true;
}

void FakeMusic::close() {
    calls << QStringLiteral("close");
    opened = false;
}

void FakeAnimator::showGrowing(QWidget* window, int milliseconds) {
    calls << QStringLiteral("show %1 %2").arg(window->objectName()).arg(milliseconds);
    window->show();
}

void FakeAnimator::hideFading(QWidget* window, int milliseconds) {
    calls << QStringLiteral("hide %1 %2").arg(window->objectName()).arg(milliseconds);
    window->hide();
}

void FakeMessages::errorBox(const QString& text) {
    // The text goes through errorBoxText, so the recorded text matches the box as shown, full stop
    // included.
    boxes << Box{QStringLiteral("errorBox"), QStringLiteral("Вирдана"), errorBoxText(text)};
}

void FakeMessages::error(const QString& text) {
    boxes << Box{QStringLiteral("error"), QStringLiteral("Error"), text};
}

void FakeMessages::information(const QString& caption, const QString& text) {
    boxes << Box{QStringLiteral("information"), caption, text};
}

QStringList FakeMessages::texts() const {
    QStringList out;
    for (const Box& box : boxes)
        out << box.text;
    return out;
}

void FakePauser::pause(int milliseconds) {
    pauses << milliseconds;
    // during runs after the pause is recorded, so a test can act in the middle of a wait.
    if (during)
        during();
}

std::unique_ptr<QPrinter> FakePrinterSetup::choose(QWidget*, const QString& documentName) {
    shown << documentName;
    // With no answer set, returns nullptr, which stands for the cancelled dialog.
    return answer ? answer() : nullptr;
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}
