/*
 * Shows a logo in the wizard's preview and settles which path the logo box holds. A path from the
 * file dialog and one from an outside caller both go through CopiaSeguridadImagen, which runs the
 * shared backup load, fits the preview with ajusta or resets it with alReposo, and rewrites the
 * path it was given. ajusta relies on the load leaving the preview at the picture's own size, and
 * on Image2 keeping the resting size. The main window's record is only read here; the logo box,
 * LogoCambiado and the modified flag carry a choice onward.
 */
#include "korvad/pool_wizard/logo_asistente.h"

#include "korvad/datos_participacion.h"
#include "korvad/korvad_services.h"
#include "korvad/module1.h"
#include "korvad/pool_wizard/pagina_publicidad.h"
#include "participation/files/carga_imagen.h"
#include "participation/files/path_helpers.h"
#include "participation/files/picture_backup.h"
#include "participation/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/pictures.h"
#include "platform/workstation.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace korvad {

namespace {

const QString kNinguno = QStringLiteral("Ninguno");
const QString kCuando = QStringLiteral("..¿Cuando? Al cargar una imagen desde el asistente.");

} // namespace

QString COGENOMBRE(const QString &path)
{
    return participation::COGENOMBRE(path);
}

QString COGEruta(const QString &path)
{
    return participation::COGEruta(path);
}

VistaLogo vistaPublicidad(PaginaPublicidad &p)
{
    VistaLogo v;
    v.Image1 = p.Image1;
    v.Image2 = p.Image2;
    v.marco = {float(PaginaPublicidad::Shape7Left), float(PaginaPublicidad::Shape7Top),
               float(PaginaPublicidad::Shape7Width), float(PaginaPublicidad::Shape7Height)};
    v.reposoLeft = 13.109f;
    v.reposoTop = 0.291f;
    v.logo = p.logo;
    return v;
}

LogoAsistente::LogoAsistente(KorvadServices &app, const VistaLogo &v, DatosParticipacion &datos,
                             bool &amodifica, QObject *parent)
    : QObject(parent), vista(v), app_(app), registro_(datos), amodifica_(amodifica)
{
    vista.Image1->setStretch(true);
    alReposo();
    vista.Image1->show();
}

LogoAsistente::~LogoAsistente()
{
    // Cut by hand because QObject drops its connections only after this class's members are gone,
    // and the lambdas use those members.
    for (const QMetaObject::Connection &c : conexiones_)
        disconnect(c);
}

void LogoAsistente::conecta(QAbstractButton *CambiarLogo, QAbstractButton *Command3, QAbstractButton *Check1)
{
    // clicked, unlike toggled, stays silent when code sets a check box, so filling Check1 from the
    // wizard does not mark the data as modified.
    conexiones_ << connect(CambiarLogo, &QAbstractButton::clicked, this, [this] { CambiarLogo_Click(); });
    conexiones_ << connect(Command3, &QAbstractButton::clicked, this, [this] { Command3_Click(); });
    conexiones_ << connect(Check1, &QAbstractButton::clicked, this, [this] { Check1_Click(); });
}

void LogoAsistente::alReposo()
{
    participation::ImageBox &v = *vista.Image1;
    v.setLeft(vista.reposoLeft);
    v.setTop(vista.reposoTop);
    v.setHeight(vista.Image2->Height());
    v.setWidth(vista.Image2->Width());
    v.setPicture(vista.Image2->picture());
}

void LogoAsistente::centra()
{
    participation::ImageBox &v = *vista.Image1;
    const participation::MarcoCm &m = vista.marco;
    // Reads the preview's current size, so it must run after any change of width or height.
    v.setLeft(float(double(m.Left) + (double(m.Width) - double(v.Width())) / 2));
    v.setTop(float(double(m.Top) + (double(m.Height) - double(v.Height())) / 2));
}

void LogoAsistente::ajusta()
{
    participation::ImageBox &v = *vista.Image1;
    // The larger of the two ratios keeps a portrait logo inside the frame as well as
    // a landscape one; a square one is scaled by either.
    const double porAncho = double(v.Width()) / double(vista.Image2->Width());
    const double porAlto = double(v.Height()) / double(vista.Image2->Height());
    // A picture of 6 by 8 over a resting size of 3 by 2 gives ratios 2 and 4; divided by 4 it
    // becomes 1.5 by 2. A picture smaller than the resting size both ways gives a factor below 1
    // and is enlarged.
    EscalaLogo = float(porAncho >= porAlto ? porAncho : porAlto);
    v.setStretch(true);
    // The factor is 0 when the loaded picture has neither width nor height; its size then stays as
    // it is instead of being divided by zero.
    if (EscalaLogo != 0)
        v.setWidth(float(double(v.Width()) / double(EscalaLogo)));
    if (EscalaLogo != 0)
        v.setHeight(float(double(v.Height()) / double(EscalaLogo)));
    centra();
    v.show();
}

void LogoAsistente::CopiaSeguridadImagen(QString &path)
{
    if (path.isEmpty()) {
        path = kNinguno;
        alReposo();
        return;
    }
    Module1 &m = app_.module1();
    const participation::PictureBackup store(app_.workstation(), app_.programFolder());
    participation::CargaImagen carga(app_.dialogs(), app_.profile(), store, *vista.Image1);
    carga.siNoSeEncuentra = participation::SiNoSeEncuentra::Avisa;
    carga.numeroError = &m.NumeroError;
    carga.descripcionError = &m.DescripcionError;
    carga.numeroSinError = -1;
    const participation::ResultadoCarga r = participation::cargaImagen(carga, path);
    using R = participation::ResultadoCarga;
    switch (r.resultado) {
    case R::Cargada:
        ajusta();
        return;
    case R::SinRuta:
    case R::CopiaRechazada:
    case R::CopiaFallida:
    case R::NoEncontrada:
        path = kNinguno;
        alReposo();
        return;
    case R::Manipulada:
    case R::NombreRechazado:
    case R::Elegida: // the wizard offers no chooser of its own here
    case R::EleccionCancelada:
        // The preview stays hidden, as the load left it.
        path = kNinguno;
        return;
    case R::Error:
        // The error ends here, so the caller still gets a path to use; the preview is not touched
        // on this way out.
        participation::reportError(app_.helpers(), *r.error, kCuando);
        path = registro_.ficheroIMG;
        return;
    }
}

void LogoAsistente::CambiarLogo_Click()
{
    platform::FileDialogRequest peticion;
    peticion.title = QStringLiteral("Abrir");
    peticion.filter = participation::filtroImagenes();
    peticion.initialFolder =
        app_.workstation().nativePath(app_.programFolder() + QStringLiteral("\\imágenes\\"));
    // Makes a cancelled dialog arrive as a RuntimeError, which the catch below turns into a plain
    // return.
    peticion.cancelError = true;
    peticion.fileName = QString();
    platform::FileChoice eleccion;
    try {
        eleccion = app_.dialogs().openFile(peticion);
    } catch (const platform::RuntimeError &) {
        return; // cancelled: nothing changes
    }
    if (eleccion.fileName.isEmpty())
        return;
    QString path = eleccion.fileName;
    CopiaSeguridadImagen(path);
    // Nothing usable chosen: the preview shows the main window's logo again.
    if (path == kNinguno && registro_.ficheroIMG != kNinguno) {
        // The second run can end at "Ninguno" too, when the recorded logo no longer loads, which
        // is why path is tested once more below.
        path = registro_.ficheroIMG;
        CopiaSeguridadImagen(path);
    }
    vista.logo->setText(path);
    if (path != kNinguno)
        LogoCambiado = true;
    amodifica_ = true;
}

void LogoAsistente::Command3_Click()
{
    participation::ImageBox &v = *vista.Image1;
    // Hidden while picture and size change, so no half-changed preview is seen. Unlike alReposo,
    // this centres the no-logo picture on the frame instead of using the resting place.
    v.hide();
    v.setPicture(vista.Image2->picture());
    v.setWidth(vista.Image2->Width());
    v.setHeight(vista.Image2->Height());
    centra();
    vista.logo->setText(kNinguno);
    LogoCambiado = true;
    v.show();
    amodifica_ = true;
}

void LogoAsistente::Check1_Click()
{
    amodifica_ = true;
}

} // namespace korvad
