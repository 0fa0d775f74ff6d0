#pragma once
// The few things in which the helper windows differ between DalvoraV4 and Korvad,
// which carries the same windows: the names the texts give the program, the run
// log's captions, which workstation checks run and how the error agent reads and
// grows its knowledge base.

#include <QString>

namespace participation {

struct ProgramProfile {
    QString programTitle;   // message-box title of the program: "DALVORA"
    QString systemName;     // the name inside sentences: "Dalvora"
    QString dialogCaption;  // Dialog: " Sistema Dalvora"
    QString dialogoCaption; // Dialogo: "Sistema Dalvora"
    QString runLogCaption;  // resumen
    QString runLogIntro;
    QString runLogButton;
    // The name the picture agent's recovery message ends on: "...copias de seguridad
    // de DALVORA." in DalvoraV4, "...de Korvad." in Korvad.
    QString backupOwnerName;
    // The splash window's version line (with its leading blank) and ownership notice;
    // its pictures follow `professional`.
    QString splashVersion;
    QString splashOwner;
    // Regional settings and free space are checked, with the one-column step list
    // and the captions of the professional program's checks window.
    bool professional = false;
    // The error agent reads at most this many records; 0 reads them all.
    int agentRecordLimit = 0;
    // An unknown number looked up is asked about and registered whether or not an
    // error is pending, under the number looked up.
    bool agentRegistersLookedUp = false;

    QString systemNameUpper() const { return systemName.toUpper(); }

    static ProgramProfile dalvora()
    {
        ProgramProfile p;
        p.programTitle = QStringLiteral("DALVORA");
        p.systemName = QStringLiteral("Dalvora");
        p.dialogCaption = QStringLiteral(" Sistema Dalvora");
        p.dialogoCaption = QStringLiteral("Sistema Dalvora");
        p.runLogCaption = QStringLiteral("Lista de la ejecución del sistema Dalvora");
        p.runLogIntro = introFor(p.systemName);
        p.runLogButton = QStringLiteral("&Salir");
        p.backupOwnerName = QStringLiteral("DALVORA");
        p.splashVersion = QStringLiteral(" Versión 4.0");
        p.splashOwner = QStringLiteral("© Dalvora Sistemas. Reservados todos los derechos.");
        return p;
    }

    static ProgramProfile korvad()
    {
        ProgramProfile p;
        p.programTitle = QStringLiteral("Korvad");
        p.systemName = QStringLiteral("Korvad");
        p.dialogCaption = QStringLiteral(" Sistema Korvad");
        p.dialogoCaption = QStringLiteral("Sistema Korvad");
        p.runLogCaption = QStringLiteral("Lista de la ejecución del Sistema Korvad");
        p.runLogIntro = introFor(p.systemName);
        p.runLogButton = QStringLiteral("&Aceptar");
        p.backupOwnerName = QStringLiteral("Korvad");
        p.splashVersion = QStringLiteral(" Versión 3.0");
        p.splashOwner = QStringLiteral("© Korvad Sistemas. Reservados todos los derechos.");
        p.professional = true;
        p.agentRecordLimit = 99;
        p.agentRegistersLookedUp = true;
        return p;
    }

private:
    static QString introFor(const QString &name)
    {
        return QStringLiteral("     Si ha tenido algún problema durante la carga del sistema ") + name +
               QStringLiteral(", debe leer atentamente los datos e indicaciones que se listan a "
                              "continuación. Todos ellos hacen referencia a la configuración de su "
                              "sistema y las modificaciones a realizar para evitar conflictos.");
    }
};

} // namespace participation
