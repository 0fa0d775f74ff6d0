// The file commands of the main window: New, Open, Save, Save As, save as a basic model,
// and the save question that comes before a design is dropped.

#include "dalvora/dalvora_app.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/window/Dialog.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

#include <QCheckBox>
#include <QLabel>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

// The text before the bar is what the dialog shows, the part after it the pattern. The string is
// built on the first call and shared by reference afterwards.
const QString &filtroLOT()
{
    static const QString f = QStringLiteral("Archivo de lotería |*.LOT");
    return f;
}

const QString &filtroMBS()
{
    static const QString f = QStringLiteral("Modelo Básico |*.MBS");
    return f;
}

// A basic model is known by its extension, whatever its case: a model is never
// written over in place.
bool esModelo(const QString &path)
{
    // Only the last three characters count, without the dot: "feria.mbs" and "FERIA.MBS" are both
    // models, while an empty path is none.
    return path.right(3).compare(QLatin1String("MBS"), Qt::CaseInsensitive) == 0;
}

// The question, then the lines that say the design was let go.
bool cierraDiseno(frmMain &w)
{
    // Callers run this before they touch the record, so the log below still gets the name of the
    // design being left, not that of its successor.
    if (!w.PreguntaGuardar())
        return false;
    w.app().helpers().log(QString());
    w.app().helpers().log(QStringLiteral("-----------------SE HA CERRADO EL ARCHIVO: ") + w.datos.ficheroLOT +
                          QStringLiteral("-----------------"));
    w.app().helpers().log(QString());
    return true;
}

} // namespace

// An unmodified design passes without a question. A model gets its own wording because
// FileSave_Click sends it to Save As instead of writing it in place.
bool frmMain::PreguntaGuardar()
{
    if (!datos.modifica)
        return true;
    Module1 &m = app_.module1();
    if (esModelo(datos.ficheroLOT))
        m.TextoDialogo =
            QStringLiteral("¿Desea guardar los cambios, realizados en el modelo, en un archivo nuevo?");
    else
        m.TextoDialogo = QStringLiteral("¿Desea guardar los cambios en el archivo") + QChar(13) +
                         datos.ficheroLOT + QStringLiteral(" ?");
    return preguntaGuardarCambios();
}

void frmMain::mnuFileNew_Click()
{
    if (!cierraDiseno(*this))
        return;
    CajaJustificada.fill(false);
    datos.nuevoDiseno(currentYearText());
    Label2->setText(rotulo(datos.ficheroLOT));
    for (int k = 0; k < 2; ++k)
        Image1[k]->setPicture(Image5[k]->picture());
    RichTextBox2[2]->show();
    // Picture 0's frame is measured from the control as it stands with the placeholder; representa
    // later fits a chosen picture into these measures.
    datos.Ancho = Image1[0]->Width();
    datos.Alto = Image1[0]->Height();
    CajaAgarrada = 100;
    datos.modifica = false;
    datos.erroneo = false;
    // A wizard still loaded from the previous design is dropped, so its state does not carry over
    // into the new one.
    if (app_.isAsistenteLoaded())
        app_.unloadAsistente();

    const Module1 &m = app_.module1();
    // The start model is read over the fresh defaults and replaces ficheroLOT with its own path,
    // so it has to come after nuevoDiseno.
    if (m.InicioDefinido)
        LeeModeloInicio();

    Asistente &wizard = app_.asistenteForm();
    wizard.Check1->setChecked(false);
    wizard.amodifica = false;
    // Cleared again after the wizard is obtained and its box reset, so the user starts from an
    // unmodified design.
    datos.modifica = false;
    app_.dialogs().showModal(wizard);
    app_.unloadAsistente();

    app_.helpers().log(QString());
    app_.helpers().log(QStringLiteral("------------------------------->> SE HA SOLICITADO NUEVO FICHERO "
                                      "<<----------------------------------"));
    app_.helpers().log(QStringLiteral("PROCESO DE EJECUCIÓN"));
    app_.helpers().log(QString());
}

void frmMain::FileOpen_CLICK()
{
    // mnuFileOpen_Click reads both the folder and the filter, so they are set before the call.
    dlgCommonDialog.InitDir = app_.module1().CarpetaArchivos;
    datos.filtro = filtroLOT();
    mnuFileOpen_Click();
    // Runs after a cancel too, when the name is unchanged. A path of 40 characters shows as two
    // dots and its last 26.
    Label2->setText(rotulo(datos.ficheroLOT.size() <= 25
                               ? datos.ficheroLOT
                               : QStringLiteral("..") + datos.ficheroLOT.right(26)));
}

void frmMain::mnuFileOpen_Click()
{
    if (!cierraDiseno(*this))
        return;
    dlgCommonDialog.FileName.clear();
    const std::optional<QString> elegido =
        pideArchivo(Eleccion::Abrir, datos.filtro, dlgCommonDialog.InitDir);
    if (!elegido)
        return; // cancelled
    dlgCommonDialog.FileName = *elegido;
    if (dlgCommonDialog.FileName.isEmpty())
        return;
    for (int k = 0; k < 2; ++k)
        Image1[k]->setPicture(Image5[k]->picture());
    // Set before reading, because LeeArchivo names datos.ficheroLOT in its error reports.
    datos.ficheroLOT = dlgCommonDialog.FileName;
    LeeArchivo(datos.ficheroLOT);
}

bool frmMain::FileSave_Click()
{
    // A design never named, or a model, must get a file name first; everything else is written in
    // place.
    if (datos.ficheroLOT == QStringLiteral("Nuevo.LOT") || esModelo(datos.ficheroLOT)) {
        dlgCommonDialog.InitDir = app_.module1().CarpetaArchivos;
        return DialogoGuardar();
    }
    return GuardaArchivo();
}

bool frmMain::DialogoGuardar()
{
    dlgCommonDialog.FileName.clear();
    const std::optional<QString> elegido =
        pideArchivo(Eleccion::Guardar, datos.filtro, dlgCommonDialog.InitDir);
    if (!elegido)
        return false; // cancelled
    dlgCommonDialog.FileName = *elegido;
    if (dlgCommonDialog.FileName.isEmpty())
        return false;
    // GuardaArchivo takes its path from datos.ficheroLOT, not from an argument, which is why that
    // field is handed over with the chosen name.
    return guardaConNombre(datos.ficheroLOT, dlgCommonDialog.FileName, *Label2,
                           [this] { return GuardaArchivo(); });
}

bool frmMain::mnuArchivo_Click()
{
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.InitDir = app_.module1().CarpetaArchivos;
    datos.filtro = filtroLOT();
    return DialogoGuardar();
}

bool frmMain::mnuPlantilla_Click()
{
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.InitDir = app_.module1().CarpetaModelos;
    datos.filtro = filtroMBS();
    // A model carries no pictures; the slip keeps its own.
    const QString imagen1 = datos.FicheroIMG1;
    const QString imagen2 = datos.FicheroIMG2;
    // GuardaArchivo copies the whole record into the file's snapshot, so the names are swapped in
    // the record itself while the dialog and the write run.
    datos.FicheroIMG1 = QStringLiteral("Ninguno");
    datos.FicheroIMG2 = QStringLiteral("Ninguno");
    const bool guardado = DialogoGuardar();
    // Put back after a cancel or a failed write as well, since both come back as false.
    datos.FicheroIMG1 = imagen1;
    datos.FicheroIMG2 = imagen2;
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.InitDir = app_.module1().CarpetaArchivos;
    // FileSave_Click opens the dialog with whatever filter is stored, so a model filter left here
    // would reappear at the next plain save.
    datos.filtro = filtroLOT();
    return guardado;
}

} // namespace dalvora
