// Design files and basic models of the main window: the window's slip and record
// copied into the design-file codec's snapshot and back.

#include "dalvora/dalvora_app.h"
#include "dalvora/files/design_file.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/wizard/Asistente.h"
#include "participation/window/error_trap.h"
#include "platform/errors.h"
#include "platform/workstation.h"

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

// The objects keep the file's figures with their values; they go back whole.
void colocaMarco(SlipPlaced &o, const MarcoCm &m)
{
    o.Move(m);
}

void colocaMarco(ShapeObject &s, const MarcoCm &m)
{
    s.Height = m.Height;
    s.Left = m.Left;
    s.Top = m.Top;
    s.Width = m.Width;
}

void colocaLinea(LineObject &l, const LineaCm &v)
{
    l.X1 = v.X1;
    l.Y1 = v.Y1;
    l.X2 = v.X2;
    l.Y2 = v.Y2;
}

std::array<LineObject *, 6> lineas(frmMain &w)
{
    return {&w.Line1, &w.Line2, &w.Line3, &w.Line4, &w.Line5, &w.Line6};
}

// Everything of the window that a design file holds.
DisenoArchivo disenoDe(frmMain &w)
{
    DisenoArchivo d;
    // The record rides along whole: the codec writes what the file holds of it, and a
    // file without the optional sections leaves the rest (picture frames) as it was.
    d.datos = w.datos;
    DocumentoPapeleta &doc = d.documento;
    doc.DonativoVisible = w.RichTextBox2[2]->Visible();
    doc.Shape1 = w.Shape1.rect();
    doc.Shape2 = w.Shape2.rect();
    doc.Shape3 = w.Shape3.rect();
    doc.Shape4 = w.Shape4.rect();
    const auto ls = lineas(w);
    for (int i = 0; i < 6; ++i)
        doc.Line[i] = ls[i]->linea();
    doc.Image2 = w.Image2->geometryCm();
    doc.Image3 = w.Image3->geometryCm();
    for (int k = 0; k < 2; ++k) {
        doc.Image1[k].marco = w.Image1[k]->geometryCm();
        doc.Image1[k].ToolTipText = w.Image1[k]->ToolTipText();
    }
    w.llevaCajas(doc);
    return d;
}

// The design read back onto the window; the pictures are fitted afterwards.
void aplicaDiseno(frmMain &w, const DisenoArchivo &d)
{
    const DocumentoPapeleta &doc = d.documento;
    w.RichTextBox2[2]->setVisible(doc.DonativoVisible);
    w.datos.DONATIVOS = doc.DonativoVisible;
    w.datos.anunciante = d.datos.anunciante;
    w.datos.Mesletras = d.datos.Mesletras;
    w.datos.Tipo = d.datos.Tipo;
    w.datos.Total = d.datos.Total;
    w.datos.Coste = d.datos.Coste;
    w.datos.Donativo = d.datos.Donativo;
    w.datos.Dia = d.datos.Dia;
    w.datos.Mes = d.datos.Mes;
    w.datos.Agno = d.datos.Agno;
    colocaMarco(w.Shape1, doc.Shape1);
    colocaMarco(w.Shape2, doc.Shape2);
    w.Shape3.Height = doc.Shape3.Height;
    w.Shape3.Width = doc.Shape3.Width;
    w.Shape4.Height = doc.Shape4.Height;
    w.Shape4.Width = doc.Shape4.Width;
    const auto ls = lineas(w);
    for (int i = 0; i < 6; ++i)
        colocaLinea(*ls[i], doc.Line[i]);
    colocaMarco(*w.Image2, doc.Image2);
    colocaMarco(*w.Image3, doc.Image3);

    w.datos.FicheroIMG1 = d.datos.FicheroIMG1;
    w.datos.FicheroIMG2 = d.datos.FicheroIMG2;
    for (int k = 0; k < 2; ++k) {
        ImageBox &img = *w.Image1[k];
        img.hide();
        colocaMarco(img, doc.Image1[k].marco);
        img.setToolTip(doc.Image1[k].ToolTipText);
    }
    w.datos.Ancho = d.datos.Ancho;
    w.datos.Alto = d.datos.Alto;
    w.datos.Lef = d.datos.Lef;
    w.datos.Ancho2 = d.datos.Ancho2;
    w.datos.Alto2 = d.datos.Alto2;
    w.datos.lef2 = d.datos.lef2;

    w.traeCajas(doc);
    w.datos.BaseNum = d.datos.BaseNum;
}

} // namespace

void frmMain::LeeArchivo(const QString &path)
{
    ScaleMode = 6;
    tapa->raise();
    tapa->show();

    DisenoArchivo d = disenoDe(*this);
    const ResultadoLectura r = dalvora::LeeArchivo(app_.workstation().nativePath(path), d);
    for (const ErrorLectura &e : r.errores) {
        reportError(app_, platform::RuntimeError(e.numero, e.descripcion),
                    QStringLiteral("..¿Cuando? En plena ejecución, al abrir el archivo ") + datos.ficheroLOT +
                        QStringLiteral("."),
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
