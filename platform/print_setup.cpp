/*
 * Shows the print dialog for a Printer, or plays prepared answers in its place, and carries the
 * accepted choices into that Printer. When a QPrinter stands behind it, the dialog edits that
 * object and the back end then re-reads it. Otherwise the dialog works on a scratch QPrinter and
 * the choices pass through Printer's setters. A cancelled dialog returns false before either step,
 * and execOrRaise turns that false into an error.
 */
#include "platform/print_setup.h"

#include "platform/errors.h"

#include <QDialogButtonBox>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace platform {

void PrintSetup::execOrRaise(Printer &printer)
{
    if (!exec(printer))
        raise(err::DialogCancelled);
}

namespace {

// The dialog's title and its accepting button as a set-up; set again once it shows, as
// the dialog names itself when it opens.
void asSetup(QPrintDialog &dialog)
{
    auto apply = [&dialog] {
        dialog.setWindowTitle(QtPrintSetup::setupTitle());
        for (QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>())
            if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                ok->setText(QtPrintSetup::setupAccept());
    };
    apply();
    // The zero timer fires from the dialog's own event loop, once exec() has opened it. With the
    // dialog as context the call is dropped if the dialog is gone, so the captured reference
    // cannot dangle.
    QTimer::singleShot(0, &dialog, apply);
}

} // namespace

const QString &QtPrintSetup::setupTitle()
{
    static const QString t = QStringLiteral("Configurar impresión");
    return t;
}

const QString &QtPrintSetup::setupAccept()
{
    static const QString t = QStringLiteral("Aceptar");
    return t;
}

bool QtPrintSetup::exec(Printer &printer)
{
    if (QPrinter *own = printer.backend().qprinter()) {
        QPrintDialog dialog(own, parent_);
        // The runs print whole documents: no page range, selection or current page.
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                          QAbstractPrintDialog::PrintCollateCopies);
        if (face_ == Face::Setup)
            asSetup(dialog);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        printer.backend().syncFromQPrinter();
        return true;
    }
    QPrinter scratch(QPrinter::HighResolution);
    scratch.setPageOrientation(printer.orientation() == orientation::Landscape ? QPageLayout::Landscape
                                                                               : QPageLayout::Portrait);
    scratch.setCopyCount(printer.copies());
    QPrintDialog dialog(&scratch, parent_);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (face_ == Face::Setup)
        asSetup(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QPageSize size = scratch.pageLayout().pageSize();
    switch (size.id()) {
    case QPageSize::A4:
        printer.setPaperSize(paper::A4);
        break;
    case QPageSize::A3:
        printer.setPaperSize(paper::A3);
        break;
    case QPageSize::A5:
        printer.setPaperSize(paper::A5);
        break;
    case QPageSize::Letter:
        printer.setPaperSize(paper::Letter);
        break;
    case QPageSize::Legal:
        printer.setPaperSize(paper::Legal);
        break;
    default:
        // A point is 20 twips, so a sheet 500 points wide becomes 10000. The size is without
        // orientation, which is set separately below.
        printer.setCustomPaperSize(size.size(QPageSize::Point) * 20.0);
        break;
    }
    printer.setOrientation(scratch.pageLayout().orientation() == QPageLayout::Landscape
                               ? orientation::Landscape
                               : orientation::Portrait);
    // setCopies raises on anything below 1, hence the floor.
    printer.setCopies(std::max(1, scratch.copyCount()));
    return true;
}

bool ScriptedPrintSetup::exec(Printer &printer)
{
    // Counts cancelled showings too.
    ++shown;
    if (answers.isEmpty())
        return false;
    const Answer a = answers.takeFirst();
    if (!a.accept)
        return false;
    // The queue goes first, so that the settings below reach the back end after the switch. An
    // option left unset keeps what the printer has.
    if (a.printer)
        printer.usePrinter(*a.printer);
    if (a.paperSize)
        printer.setPaperSize(*a.paperSize);
    if (a.orientation)
        printer.setOrientation(*a.orientation);
    if (a.copies)
        printer.setCopies(*a.copies);
    return true;
}

} // namespace platform
