// The advertiser's logo on Korvad's slip: loaded through the picture backups, fitted
// into its frame and chosen by the user; and the sizes of the two game pictures.

#include "korvad/ftam.h"
#include "korvad/korvad_app.h"
#include "korvad/window/frmMain.h"
#include "participation/files/carga_imagen.h"
#include "participation/files/picture_backup.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/workstation.h"

#include <QLineEdit>
#include <cmath>
#include <limits>

namespace korvad {

namespace {

using participation::CargaImagen;
using participation::ResultadoCarga;
using platform::RuntimeError;

const QString kNinguno = QStringLiteral("Ninguno");
const QString kCuandoAgente = QStringLiteral("..¿Cuando? Al cargar una imagen desde la participación.");
const QString kCuandoElige =
    QStringLiteral("..¿Cuando? En plena ejecución, al abrir una imagen desde la participación.");

bool esNinguno(const QString &path)
{
    return path.isEmpty() || path.compare(kNinguno, Qt::CaseInsensitive) == 0;
}

// A quotient of the fitting. A frame without width or height has no ratio to give:
// 0 / 0 overflows and x / 0 divides by zero, as the old runtime said.
double cociente(double x, double y)
{
    if (y == 0)
        platform::raise(x == 0 ? platform::err::Overflow : platform::err::DivisionByZero);
    const double q = x / y;
    if (!std::isfinite(q))
        platform::raise(platform::err::Overflow);
    return q;
}

// A size a picture can take: 0 or more, within single precision.
float tamano(double v)
{
    if (std::isnan(v) || v < 0)
        platform::raise(platform::err::InvalidPropertyValue);
    if (v > double(std::numeric_limits<float>::max()))
        platform::raise(platform::err::Overflow);
    return float(v);
}

} // namespace

void frmMain::sinLogo(QString &path)
{
    Image1->setStretch(true);
    const participation::ImageBox *marco = datos.tipo == 3 ? Image5 : datos.tipo == 4 ? Image4 : nullptr;
    if (marco) {
        // The placeholder's frame with the figures its twips give, as a file keeps them.
        Image1->Move(marco->geometryCm());
        Image1->setPicture(marco->picture());
        // The frame of the placeholder, not the 0 x 0 of presets that nothing sets:
        // the next proportional fit divides by it.
        datos.ancho = marco->Width();
        datos.alto = marco->Height();
        datos.LEF = marco->Left();
    }
    path = kNinguno;
}

void frmMain::representacion(QString &path)
{
    relevoEleccion_ = false;
    Module1 &m = app_.module1();
    if (esNinguno(path)) {
        sinLogo(path);
        datos.erroneo = true;
        return;
    }
    const participation::PictureBackup store(app_.workstation(), app_.programFolder());
    CargaImagen carga(app_.dialogs(), app_.profile(), store, *Image1);
    carga.siNoSeEncuentra = participation::SiNoSeEncuentra::Pregunta;
    carga.elige = [this] { return eligeLogo(); };
    carga.numeroError = &m.NumeroError;
    carga.descripcionError = &m.DescripcionError;
    carga.numeroSinError = -1;
    const ResultadoCarga r = participation::cargaImagen(carga, path);
    switch (r.resultado) {
    case ResultadoCarga::Cargada:
        datos.ficheroIMG = path;
        return;
    case ResultadoCarga::CopiaRechazada:
        // The placeholder in the logo's frame as it is; nothing was copied or listed.
        Image1->setPicture(Image4->picture());
        datos.erroneo = true;
        return;
    case ResultadoCarga::Elegida:
    case ResultadoCarga::EleccionCancelada:
        // The chooser had the last word: what it loaded, or the logo as it was.
        relevoEleccion_ = true;
        return;
    case ResultadoCarga::Error:
        participation::reportError(app_.helpers(), *r.error, kCuandoAgente);
        break;
    case ResultadoCarga::SinRuta:
    case ResultadoCarga::CopiaFallida:
    case ResultadoCarga::NoEncontrada:
    case ResultadoCarga::Manipulada: // the old logo does not stay under a path that has none
    case ResultadoCarga::NombreRechazado:
        break;
    }
    sinLogo(path);
    datos.erroneo = true;
}

void frmMain::representa(QString &path)
{
    participation::HelperWindows &host = app_.helpers();
    Image1->hide();
    Image1->setStretch(false);
    QString copia = path;
    representacion(copia);
    if (relevoEleccion_) {
        // Fitted by the chooser's own load, or left as it was when it was cancelled.
        Image1->show();
        Image1->setStretch(true);
        return;
    }
    if (path == kNinguno || datos.erroneo) {
        datos.erroneo = false;
        datos.ficheroIMG = kNinguno;
        path = kNinguno;
        Image1->show();
        Image1->setStretch(true);
        return;
    }

    const QString cuando =
        QStringLiteral("..¿Cuando? En plena ejecución, al escalar la imagen ") + path + QLatin1Char('.');
    // Each step may be repeated, passed over (what it computes keeps its last value)
    // or end the fitting, as the user answers the error agent.
    auto paso = [&](auto &&body) {
        return participation::trapRetry(host, cuando, body) != participation::TrapOutcome::Cancelled;
    };
    if (datos.proporcion) {
        const double W = Image1->Width();
        const double H = Image1->Height();
        double rw = 0, rh = 0, f = 0;
        if (!paso([&] { rw = cociente(W, datos.ancho); }))
            return;
        if (!paso([&] { rh = cociente(H, datos.alto); }))
            return;
        f = rw >= rh ? rw : rh;
        if (!paso([&] {
                if (f != 0)
                    Image1->setWidth(tamano(W / f));
            }))
            return;
        if (!paso([&] {
                if (f != 0)
                    Image1->setHeight(tamano(H / f));
            }))
            return;
        if (!paso([&] {
                const double left = datos.LEF + datos.ancho / 2 - double(Image1->Width()) / 2;
                if (!std::isfinite(left) || std::abs(left) > double(std::numeric_limits<float>::max()))
                    platform::raise(platform::err::Overflow);
                Image1->setLeft(float(left));
            }))
            return;
    } else {
        if (!paso([&] { Image1->setWidth(tamano(datos.ancho)); }))
            return;
        if (!paso([&] { Image1->setHeight(tamano(datos.alto)); }))
            return;
    }
    Image1->show();
    Image1->setStretch(true);
}

void frmMain::representaLogo(bool proporcion)
{
    datos.proporcion = proporcion;
    QString path = datos.ficheroIMG;
    representa(path);
    datos.proporcion = true;
}

void frmMain::Image1_DblClick(std::int16_t)
{
    eligeLogo();
}

bool frmMain::eligeLogo()
{
    const QString fichero =
        pideImagen(app_.workstation().nativePath(app_.programFolder() + QStringLiteral("\\imágenes\\")));
    if (fichero.isEmpty())
        return false;
    try {
        datos.modifica = true;
        QString path = fichero;
        representa(path);
        // After a hand-over to a nested pick, that pick is the logo.
        if (!relevoEleccion_)
            datos.ficheroIMG = path;
    } catch (const RuntimeError &e) {
        participation::reportError(app_.helpers(), e, kCuandoElige);
        if (datos.ficheroIMG != kNinguno)
            representacion(datos.ficheroIMG);
    }
    return true;
}

void frmMain::Image2_DblClick()
{
    cambiaTamano(*Image2);
}

void frmMain::Image3_DblClick()
{
    cambiaTamano(*Image3);
}

void frmMain::cambiaTamano(participation::ImageBox &picture)
{
    ftam &d = app_.ftamForm();
    d.anch->setText(platform::numfmt::toTextSingle(picture.Width()));
    d.alt->setText(platform::numfmt::toTextSingle(picture.Height()));
    const int resultado = app_.dialogs().showModal(d);
    // Closed by its close box: nothing was confirmed, the picture keeps its size.
    if (resultado != QDialog::Accepted) {
        app_.unloadFtam();
        return;
    }
    const float W = picture.Width();
    const float H = picture.Height();
    float nuevoAncho = 0, nuevoAlto = 0;
    try {
        nuevoAncho = tamano(platform::numfmt::val(d.anch->text()));
        nuevoAlto = tamano(platform::numfmt::val(d.alt->text()));
    } catch (const RuntimeError &) {
        app_.unloadFtam();
        app_.dialogs().msgBox(
            QStringLiteral("Atención: El tamaño indicado no es válido. Escriba los centímetros "
                           "de ancho y de alto como números iguales o mayores que cero."),
            platform::vb::vbOKOnly + platform::vb::vbExclamation);
        return;
    }
    if (nuevoAncho != W || nuevoAlto != H)
        datos.modifica = true;
    picture.setWidth(nuevoAncho);
    picture.setHeight(nuevoAlto);
    app_.unloadFtam();
}

} // namespace korvad
