#pragma once
// The print set-up dialog on the program's printer. It changes only the program's
// printer (queue, paper, orientation, copies), never the system's default printer.
// Tests hand the program a ScriptedPrintSetup instead of the real dialog.

#include "platform/printer.h"

#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

class PrintSetup {
public:
    virtual ~PrintSetup() = default;
    // True when the user accepted; the printer then carries the choices.
    virtual bool exec(Printer &printer) = 0;
    // The old common dialog's way: a cancelled dialog raises DialogCancelled (32755).
    void execOrRaise(Printer &printer);
};

// QPrintDialog. On a printer without a Qt printer behind it (PDF, recorder), the
// dialog runs on a scratch QPrinter and paper, orientation and copies are taken over.
class QtPrintSetup : public PrintSetup {
public:
    // `Print`: Qt's own print dialog as it is. `Setup`: the same dialog shown as the
    // printer set-up it is used for, titled "Configurar impresión" and accepted with
    // "Aceptar", since nothing prints when it closes.
    enum class Face { Print, Setup };
    explicit QtPrintSetup(QWidget *parent = nullptr, Face face = Face::Print) : parent_(parent), face_(face)
    {
    }
    bool exec(Printer &printer) override;

    static const QString &setupTitle();
    static const QString &setupAccept();

private:
    QWidget *parent_;
    Face face_;
};

class ScriptedPrintSetup : public PrintSetup {
public:
    struct Answer {
        bool accept = true;
        std::optional<int> paperSize;
        std::optional<int> orientation;
        std::optional<int> copies;
        std::optional<QString> printer; // the queue chosen in the dialog
    };
    QList<Answer> answers; // taken in order; when none is left the dialog is cancelled
    int shown = 0;
    bool exec(Printer &printer) override;
};

} // namespace platform
