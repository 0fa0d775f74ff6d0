// Design files and basic models of the main window: the window's slip and record
// copied into the design-file codec's snapshot and back.

#include "dalvora/dalvora_app.h"
#include "dalvora/files/design_file.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/files/path_helpers.h"
#include "participation/window/error_trap.h"
#include "platform/errors.h"
#include "platform/workstation.h"

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

// Everything of the window that a design file holds.
DisenoArchivo disenoDe(frmMain &w)
{
    DisenoArchivo d;
    // The record rides along whole: the codec writes what the file holds of it, and a
    // file without the optional sections leaves the rest (picture frames) as it was.
    d.datos = w.datos;
    d.documento = w.documentoActual();
    return d;
}

// The design read back onto the window; the pictures are fitted afterwards.
void aplicaDiseno(frmMain &w, const DisenoArchivo &d)
{
    const DocumentoPapeleta &doc = d.documento;
    w.datos.DONATIVOS = doc.RichTextBox2[2].Visible;
    w.datos.anunciante = d.datos.anunciante;
    w.datos.Mesletras = d.datos.Mesletras;
    w.datos.Tipo = d.datos.Tipo;
    w.datos.Total = d.datos.Total;
    w.datos.Coste = d.datos.Coste;
    w.datos.Donativo = d.datos.Donativo;
    w.datos.Dia = d.datos.Dia;
    w.datos.Mes = d.datos.Mes;
    w.datos.Agno = d.datos.Agno;
    w.datos.FicheroIMG1 = d.datos.FicheroIMG1;
    w.datos.FicheroIMG2 = d.datos.FicheroIMG2;
    for (int k = 0; k < 2; ++k)
        w.imagenBoleto(k).hide();
    w.datos.Ancho = d.datos.Ancho;
    w.datos.Alto = d.datos.Alto;
    w.datos.Lef = d.datos.Lef;
    w.datos.Ancho2 = d.datos.Ancho2;
    w.datos.Alto2 = d.datos.Alto2;
    w.datos.lef2 = d.datos.lef2;

    // The boxes, pictures, shapes and lines take the design's frames; the boxes its
    // texts, tips and the donation box's visibility, the pictures their tips.
    w.muestraDocumento(doc);
    w.datos.BaseNum = d.datos.BaseNum;
}

} // namespace

namespace {

QString alAbrir(const QString &fichero)
{
    return QStringLiteral("..¿Cuando? En plena ejecución, al abrir el archivo ") + fichero +
           QStringLiteral(".");
}

} // namespace

void frmMain::LeeModeloInicio()
{
    const platform::Workstation &ws = app_.workstation();
    const QString modelos = app_.programFolder() + QStringLiteral("\\Modelos\\");
    const QString ruta = ws.nativePath(modelos + app_.module1().ModeloInicio);
    if (!participation::liesWithin(ruta, ws.nativePath(modelos))) {
        // Nothing of it is read, and the design keeps its own name, so nothing is
        // written there either.
        reportError(app_, platform::RuntimeError(platform::err::FileNotFound), alAbrir(ruta),
                    TrapLine::SeHaProducido);
        return;
    }
    datos.ficheroLOT = ruta;
    LeeArchivo(datos.ficheroLOT);
}

void frmMain::LeeArchivo(const QString &path)
{
    ScaleMode = 6;
    tapa->raise();
    tapa->show();

    DisenoArchivo d = disenoDe(*this);
    const ResultadoLectura r = dalvora::LeeArchivo(app_.workstation().nativePath(path), d);
    for (const ErrorLectura &e : r.errores) {
        reportError(app_, platform::RuntimeError(e.numero, e.descripcion), alAbrir(datos.ficheroLOT),
                    TrapLine::SeHaProducido);
    }
    aplicaDiseno(*this, d);

    // The pictures: none shows the placeholder; a picture is given the frame just read.
    QString *ficheros[2] = {&datos.FicheroIMG1, &datos.FicheroIMG2};
    for (int k = 0; k < 2; ++k) {
        QString &fichero = *ficheros[k];
        if (fichero.isEmpty() || fichero == QStringLiteral("Ninguno")) {
            Image1[k]->setPicture(Image5[k]->picture());
            Image1[k]->show();
        } else {
            // With proportions off the picture takes the measures just read.
            datos.proporcion = false;
            representa(fichero, k);
            datos.proporcion = true;
        }
    }

    tapa->hide();
    update();
    datos.erroneo = false;
    ScaleMode = 7;
    datos.modifica = false;
    if (app_.isAsistenteLoaded())
        app_.asistenteForm().amodifica = false;
    app_.helpers().log(QString());
    app_.helpers().log(QStringLiteral("----------------------------------->NUEVO FICHERO ABIERTO: ") + path);
    app_.helpers().log(QStringLiteral("PROCESO DE EJECUCIÓN"));
    app_.helpers().log(QString());
}

bool frmMain::GuardaArchivo()
{
    endBoxEdits();
    try {
        const DisenoArchivo d = disenoDe(*this);
        // Written beside the old file and renamed over it: a failure leaves it whole.
        dalvora::GuardaArchivo(app_.workstation().nativePath(datos.ficheroLOT), d);
    } catch (const platform::RuntimeError &e) {
        // The design stays unsaved: the agent first, then the line, as saving reports.
        reportError(app_, e, QString(), TrapLine::None);
        app_.helpers().log(errorLine(e,
                                     QStringLiteral("..¿Cuando? En plena ejecución, al intentar guardar el "
                                                    "archivo ") +
                                         datos.ficheroLOT + QStringLiteral("."),
                                     TrapLine::SeHaProducido));
        return false;
    }
    datos.modifica = false;
    app_.helpers().log(QStringLiteral(">>>>>>>>>>>>>>>> SE HA GUARDADO EL ARCHIVO:") + datos.ficheroLOT +
                       QStringLiteral(" <<<<<<<<<<<<<<<<"));
    return true;
}

} // namespace dalvora
