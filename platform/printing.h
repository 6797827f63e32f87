// Printing a text document: the printer-setup dialog and the print itself.
#pragma once

#include "services.h"

#include <QFont>
#include <QString>

class QPrinter;
class QTextDocument;

// The system's print dialog on a fresh printer, with the system's printers
// and printing to a PDF file. A PDF file is proposed in the user's documents
// folder under the document's name.
class QtPrinterSetup final : public PrinterSetup {
public:
    std::unique_ptr<QPrinter> choose(QWidget* owner, const QString& documentName) override;
};

// Fails with an error when the printer names neither a printer nor a file, as
// a printer does on a machine without printers.
void requirePrintTarget(const QPrinter& printer);

// Prints a copy of the document under the job title in the font given,
// left-aligned, wrapped at the width of the text area and on as many pages as
// it needs. The text area is the page's printable area, kept at least
// `PrintMarginMm` from the edges of the paper. Fails with an error when the
// printer, or the PDF file it writes, fails.
inline constexpr qreal PrintMarginMm = 20;
void printDocument(const QTextDocument& document, QPrinter& printer, const QString& title,
                   const QFont& font);
