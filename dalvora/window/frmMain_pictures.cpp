// The participation pictures of the main window: the picture backup agent, fitting a
// picture into its frame and the picture chooser.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "participation/files/carga_imagen.h"
#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace {

using platform::RuntimeError;
using namespace platform::vb;

// Stands for "no picture" both in the path arguments passed by reference and in the file names
// kept in `datos`. BorrarImagen2 writes and compares the same literal, so the two spellings must
// stay equal.
const QString kNinguno = QStringLiteral("Ninguno");
const QString kCuandoAgente = QStringLiteral("..¿Cuando? Al cargar una imagen desde la participación.");
const QString kCuandoElige =
    QStringLiteral("..¿Cuando? En plena ejecución, al abrir una imagen desde la participación.");

} // namespace

QString frmMain::COGENOMBRE(const QString &path)
{
    // The qualification is needed: unqualified, the name would find this member first and call
    // itself without end.
    return participation::COGENOMBRE(path);
}

QString frmMain::COGEruta(const QString &path)
{
    return participation::COGEruta(path);
}

// Fallback for a picture that could not be loaded. With Tipo 3 or 4 the box takes its holder's
// frame and picture; with another Tipo it keeps what it has and is only stretched and shown.
// Either way `path` becomes kNinguno and `erroneo` is raised, which representa tests and lowers
// again.
void frmMain::imagenPorDefecto(QString &path, int k)
{
    ImageBox &box = *Image1[k];
    box.setStretch(true);
    const ImageBox *holder = datos.Tipo == 3 ? Image5[k] : datos.Tipo == 4 ? Image4[k] : nullptr;
    if (holder) {
        // The holder's frame with the figures its twips give, as a file keeps them.
        box.Move(holder->geometryCm());
        box.setPicture(holder->picture());
        // The figures come from the tables filled in Form_Load, not from reading the box back
        // after the move.
        const bool tres = datos.Tipo == 3;
        const auto &anchos = tres ? TablaAncho3 : TablaAncho4;
        const auto &altos = tres ? TablaAlto3 : TablaAlto4;
        const auto &lefs = tres ? TablaLef3 : TablaLef4;
        if (k == 0) {
            datos.Ancho = anchos[0];
            datos.Alto = altos[0];
            datos.Lef = lefs[0];
        } else {
            datos.Ancho2 = anchos[1];
            datos.Alto2 = altos[1];
            datos.lef2 = lefs[1];
        }
    }
    box.show();
    path = kNinguno;
    datos.erroneo = true;
}

// Loads `path` into box k and settles the outcome without fitting it. On failure `path` comes back
// as kNinguno; after a nested pick it must be ignored, and `relevoEleccion_` says so.
void frmMain::representacion(QString &path, std::int32_t k)
{
    relevoEleccion_ = false;
    Module1 &m = app_.module1();
    platform::Dialogs &dlg = app_.dialogs();
    if (k != 0 && k != 1) {
        // There is no such picture box to fall back on either.
        reportError(app_, RuntimeError(340), kCuandoAgente);
        path = kNinguno;
        datos.erroneo = true;
        return;
    }
    const int i = int(k);
    const PictureBackup store(app_.workstation(), app_.programFolder());
    CargaImagen carga{dlg, app_.profile(), store, *Image1[i]};
    carga.siNoSeEncuentra = SiNoSeEncuentra::Pregunta;
    // This closes a loop: eligeImagen calls representa, which enters this method again for the
    // picked file before cargaImagen returns here.
    carga.elige = [this, i] { return eligeImagen(i); };
    carga.numeroError = &m.NumeroError;
    const ResultadoCarga r = cargaImagen(carga, path);
    switch (r.resultado) {
    case ResultadoCarga::Cargada:
        (i == 0 ? datos.FicheroIMG1 : datos.FicheroIMG2) = path;
        return;
    case ResultadoCarga::CopiaRechazada:
        Image1[i]->setPicture(Image4[i]->picture());
        path = kNinguno;
        datos.erroneo = true;
        return;
    case ResultadoCarga::Elegida:
        // The nested pick stored and fitted its own picture.
        relevoEleccion_ = true;
        return;
    // `erroneo` stays untouched here; kNinguno in `path` is enough for representa to stop before
    // scaling.
    case ResultadoCarga::Manipulada:
        path = kNinguno;
        return;
    case ResultadoCarga::Error:
        reportError(app_, *r.error, kCuandoAgente);
        imagenPorDefecto(path, i);
        return;
    case ResultadoCarga::SinRuta:
    case ResultadoCarga::CopiaFallida:
    case ResultadoCarga::NoEncontrada:
    case ResultadoCarga::EleccionCancelada:
    case ResultadoCarga::NombreRechazado:
        imagenPorDefecto(path, i);
        return;
    }
}

void frmMain::representa(QString &path, std::int32_t k)
{
    ScaleMode = 7;
    if (k != 0 && k != 1) {
        representacion(path, k);
        return;
    }
    const int i = int(k);
    ImageBox &box = *Image1[i];
    // The frame as it stood before the picture took its own size: a measure that comes
    // back to it keeps the figure its file gave.
    const MarcoCm marco = box.geometryCm();
    // From here each normal way out must leave the box shown and stretched; with stretch off, it
    // can take the picture's own size, which the scaling below reads.
    box.hide();
    box.setStretch(false);
    representacion(path, k);
    // The nested representa has already fitted and shown the picked picture; going on would scale
    // it again under the old path.
    if (relevoEleccion_)
        return;
    if (path == kNinguno || datos.erroneo) {
        datos.erroneo = false;
        (i == 0 ? datos.FicheroIMG1 : datos.FicheroIMG2) = kNinguno;
        path = kNinguno;
        box.show();
        box.setStretch(true);
        return;
    }

    const QString cuando =
        QStringLiteral("..¿Cuando? En plena ejecución, al escalar la imagen ") + path + QLatin1Char('.');
    const double W = box.Width();
    const double H = box.Height();
    const double A = i == 0 ? datos.Ancho : datos.Ancho2;
    const double B = i == 0 ? datos.Alto : datos.Alto2;
    const double L = i == 0 ? datos.Lef : datos.lef2;
    // A frame without width or height cannot take a picture: reported, and its ratio
    // counts as 0.
    auto cociente = [&](double x, double y) {
        if (y == 0) {
            reportError(app_, RuntimeError(x == 0 ? platform::err::Overflow : platform::err::DivisionByZero),
                        cuando);
            return 0.0;
        }
        return x / y;
    };
    if (datos.proporcion) {
        const double rW = cociente(W, A);
        const double rH = cociente(H, B);
        // The larger ratio makes both sides fit. A 4 x 8 picture in a 4 x 4 frame gives ratios 1
        // and 2, so f is 2 and the result 2 x 4. With L at 6, the left edge becomes 6 + 2 - 1 = 7,
        // centred across the frame.
        const double f = rW >= rH ? rW : rH;
        // Zero means neither ratio was usable; the box then keeps its size, and the division by f
        // is avoided.
        if (f != 0) {
            box.setWidth(float(W / f));
            box.setHeight(float(H / f));
        }
        box.setLeft(float(L + A / 2 - double(box.Width()) / 2));
    } else {
        auto comoEstaba = [](float v, const Cifra &antes) { return v == float(antes) ? antes : Cifra(v); };
        box.setWidth(comoEstaba(float(A), marco.Width));
        box.setHeight(comoEstaba(float(B), marco.Height));
    }
    box.show();
    box.setStretch(true);
}

void frmMain::Image1_DblClick(int Index)
{
    eligeImagen(Index);
}

// Returns false only when the dialog gave no file; a picture that then fails to load still counts
// as a choice.
bool frmMain::eligeImagen(int Index)
{
    Module1 &m = app_.module1();
    const QString fichero = pideImagen(m.CarpetaImagenes);
    if (fichero.isEmpty())
        return false;
    // The next dialog opens where this picture was found.
    m.CarpetaImagenes = folderPart(fichero);
    try {
        // Set before loading, so the design counts as changed even if the load fails.
        datos.modifica = true;
        QString path = fichero;
        representa(path, Index);
        if (!relevoEleccion_)
            (Index == 0 ? datos.FicheroIMG1 : datos.FicheroIMG2) = path;
    } catch (const RuntimeError &e) {
        reportError(app_, e, kCuandoElige);
        // A reference to the stored name, so a reload that fails also replaces that name with
        // kNinguno.
        QString &recorded = Index == 0 ? datos.FicheroIMG1 : datos.FicheroIMG2;
        if (recorded != kNinguno)
            representacion(recorded, Index);
    }
    return true;
}

} // namespace dalvora
