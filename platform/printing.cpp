#include "printing.h"

#include "verror.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>

#include <climits>

namespace {

// The print dialog proposes its PDF file in the current directory when that
// lies in the home folder. The program's own is a data folder the user does
// not look into, so the dialog is made in the documents folder instead.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const QString& path) : m_previous(QDir::currentPath()) {
        m_changed = QDir::setCurrent(path);
    }
    ~CurrentDirectory() {
        if (m_changed)
            QDir::setCurrent(m_previous);
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

private:
    QString m_previous;
    bool m_changed = false;
};

QString documentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// The part of the page the text takes, in the painter's coordinates on the
// printer (its origin is the top left corner of the printable area).
QRectF textArea(const QPrinter& printer) {
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const qreal margin = PrintMarginMm / 25.4 * printer.resolution();
    const qreal left = qMax(0.0, margin - (page.left() - paper.left()));
    const qreal top = qMax(0.0, margin - (page.top() - paper.top()));
    const qreal right = qMax(0.0, margin - (paper.right() - page.right()));
    const qreal bottom = qMax(0.0, margin - (paper.bottom() - page.bottom()));
    return QRectF(left, top, page.width() - left - right, page.height() - top - bottom);
}

// A PDF file written whole ends with its end-of-file marker; a file cut short
// by a full disk, or a device that swallows the output, does not.
bool pdfWrittenWhole(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    const qint64 tail = qMin<qint64>(file.size(), 64);
    if (!file.seek(file.size() - tail))
        return false;
    return file.read(tail).contains("%%EOF");
}

// Draws each line of the laid-out document on its page, for the pages and
// the number of copies asked for in the dialog (a printer that makes copies
// itself is sent one). The layout moves a line that would cross the foot of a
// page on to the next one, so a line belongs to the page where its middle
// lies. (A clipped drawing of the whole document would also put the last line
// of each page, unseen, into the next page, where a reader of the file would
// find it twice.)
void drawPages(const QTextDocument& document, qreal pageHeight, QPrinter& printer,
               QPainter& painter) {
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last = printer.toPage() > 0 ? printer.toPage() - 1 : INT_MAX;
    const int copies = printer.supportsMultipleCopies() ? 1 : qMax(1, printer.copyCount());
    bool started = false;
    for (int copy = 0; copy < copies; ++copy) {
        int current = -1;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextLayout* layout = block.layout();
            const QPointF origin = layout->position();
            for (int i = 0; i < layout->lineCount(); ++i) {
                const QTextLine line = layout->lineAt(i);
                const int page = int((origin.y() + line.y() + line.height() / 2) / pageHeight);
                if (page < first || page > last)
                    continue;
                if (page != current) {
                    if (started && !printer.newPage())
                        throw VError(QStringLiteral("Принтер не начал новую страницу"));
                    started = true;
                    current = page;
                }
                line.draw(&painter, origin - QPointF(0, page * pageHeight));
            }
        }
    }
}

} // namespace

std::unique_ptr<QPrinter> QtPrinterSetup::choose(QWidget* owner, const QString& documentName) {
    // A fresh printer every time: one that failed to start refuses changes.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    std::unique_ptr<QPrintDialog> dialog;
    {
        const CurrentDirectory documents(documentsFolder());
        dialog = std::make_unique<QPrintDialog>(printer.get(), owner);
    }
    if (dialog->exec() != QDialog::Accepted)
        return nullptr;
    // Accepted as it came, the dialog can leave a folder as the file to
    // write: the file then goes into that folder under the document's name.
    if (printer->outputFormat() == QPrinter::PdfFormat) {
        const QString path = printer->outputFileName();
        if (!path.isEmpty() && QFileInfo(path).isDir())
            printer->setOutputFileName(QDir(path).filePath(documentName + QStringLiteral(".pdf")));
    }
    return printer;
}

void requirePrintTarget(const QPrinter& printer) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    if (toFile ? printer.outputFileName().isEmpty() : printer.printerName().isEmpty())
        throw VError(QStringLiteral("Не выбран ни принтер, ни файл PDF для печати"));
}

void printDocument(const QTextDocument& source, QPrinter& printer, const QString& title,
                   const QFont& font) {
    const std::unique_ptr<QTextDocument> document(source.clone());
    document->setDefaultFont(font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document->setDefaultTextOption(option);
    document->setDocumentMargin(0);

    printer.setDocName(title);
    QPainter painter;
    if (!painter.begin(&printer))
        throw VError(QStringLiteral("Принтер не начал печать"));
    const QRectF area = textArea(printer);
    if (area.width() < 1 || area.height() < 1)
        throw VError(QStringLiteral("На странице нет места для текста"));
    // Laid out in the printer's own pixels, so that the font has its size in
    // points on paper, and broken into pages of the text area.
    document->documentLayout()->setPaintDevice(&printer);
    document->setPageSize(area.size());
    document->documentLayout()->documentSize();
    painter.translate(area.topLeft());
    painter.setPen(Qt::black);
    drawPages(*document, area.height(), printer, painter);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw VError(QStringLiteral("Принтер не закончил печать"));
    if (printer.outputFormat() == QPrinter::PdfFormat && !pdfWrittenWhole(printer.outputFileName()))
        throw VError(QStringLiteral("Файл %1 не записан").arg(printer.outputFileName()));
}
