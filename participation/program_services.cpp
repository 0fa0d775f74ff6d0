/*
 * Hands a participation program its outside services and builds the costly ones late: the printer
 * and the print set-up dialog are made on first request and then kept. Replacing either destroys
 * the one held, so references obtained earlier dangle. Folder and printer choice both follow from
 * the one program name given at construction.
 */
#include "participation/program_services.h"

#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/printer_choice.h"
#include "platform/regional.h"
#include "platform/workstation.h"

namespace participation {

ProgramServices::ProgramServices(QString programName, Services services, PrintSetupFace face)
    : services_(services), programName_(std::move(programName)), printSetupFace_(face)
{
}

// Defined here because the header only forward-declares the printer and set-up types, and
// unique_ptr needs them complete to delete them.
ProgramServices::~ProgramServices() = default;

QChar ProgramServices::decimalSeparator() const
{
    const QString sep = regional().decimalSeparator();
    // A longer separator is cut to its first UTF-16 unit.
    return sep.isEmpty() ? QChar(u'.') : sep.front();
}

QString ProgramServices::programFolder() const
{
    return services_.workstation.programFolder(programName_);
}

QString ProgramServices::dataDirOf(const QString &programName)
{
#ifdef SUITE_DATA_DIR
    return platform::Workstation::findDataDir(programName, QStringLiteral(SUITE_DATA_DIR));
#else
    return platform::Workstation::findDataDir(programName, QString());
#endif
}

QString ProgramServices::prepareProgramFolder(const QString &dataDir) const
{
    return services_.workstation.prepareProgramFolder(programName_,
                                                      dataDir.isEmpty() ? dataDirOf(programName_) : dataDir);
}

platform::Printer &ProgramServices::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<platform::Printer>(std::make_unique<platform::CupsBackend>());
        // Applied only at creation; later calls return the printer without consulting the stored
        // choice again.
        printerChoice().apply(*printer_);
    }
    return *printer_;
}

void ProgramServices::setPrinter(std::unique_ptr<platform::Printer> printer)
{
    // Null drops the current printer, and the next printer() call builds a CUPS one.
    printer_ = std::move(printer);
    if (printer_)
        printerChoice().apply(*printer_);
}

platform::PrinterChoice ProgramServices::printerChoice() const
{
    return platform::PrinterChoice(services_.settings, services_.workstation, programName_);
}

platform::PrintSetup &ProgramServices::printSetup()
{
    if (!printSetup_)
        printSetup_ = std::make_unique<platform::QtPrintSetup>(
            nullptr, printSetupFace_ == PrintSetupFace::Setup ? platform::QtPrintSetup::Face::Setup
                                                              : platform::QtPrintSetup::Face::Print);
    return *printSetup_;
}

void ProgramServices::setPrintSetup(std::unique_ptr<platform::PrintSetup> setup)
{
    printSetup_ = std::move(setup);
}

} // namespace participation
