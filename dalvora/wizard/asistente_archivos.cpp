// The wizard's toolbar steps that reach outside its fields: opening a design file or a
// basic model in the main window, choosing the logo, and "Aceptar".

#include "dalvora/dalvora_services.h"
#include "dalvora/datos_participacion.h"
#include "dalvora/files/wizard_picture_backup.h"
#include "dalvora/main_window_access.h"
#include "dalvora/startup.h"
#include "dalvora/wizard/Asistente.h"
#include "dalvora/wizard/aplica_asistente.h"
#include "participation/files/picture_backup.h"
#include "participation/window/error_trap.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/text_box.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dalvora {

using namespace participation; // the core DalvoraV4 is written over

namespace numfmt = platform::numfmt;
namespace as = asistente;

namespace {

const QString kNinguno = QStringLiteral("Ninguno");
const QString kFiltroArchivos = QStringLiteral("Archivo de lotería |*.LOT");
const QString kFiltroModelos = QStringLiteral("Modelo Básico |*.MBS");
const QString kSituacionArchivo = QStringLiteral("..¿Cuando? Al cargar un archivo .LOT.");

QString textoDeCaja(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

// A multi-line field as the slip's boxes break lines.
QString textoDeCampo(const QPlainTextEdit *e)
{
    QString t = e->toPlainText();
    t.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return t;
}

// The wizard opens nothing itself: it points the main window's open dialog at
// `carpeta` and hands over to its open command, which asks about unsaved changes,
// shows the dialog and reads the file. The chosen file, or the empty text when the
// user cancelled or left the save question without answering. The name is cleared
// first: the open command leaves it untouched when the save question is not
// answered, and a name left from an earlier dialog would pass for a file opened now.
QString abreEnPrincipal(MainWindowAccess &m, const QString &carpeta)
{
    m.preparaDialogo(QString(), carpeta);
    m.mnuFileOpen_Click();
    return m.dialogoFileName();
}

} // namespace

const QString &Asistente::filtroImagenes()
{
    // The logo is chosen as every picture of the suite is, "*.EMF" listed beside "*.EFM".
    static const QString filtro = participation::filtroImagenes();
    return filtro;
}

// ---- Opening a basic model or a design file ----

void Asistente::CargaModelo()
{
    MainWindowAccess &m = principal();
    DatosParticipacion &datos = m.datosParticipacion();
    Module1 &g = app_.module1();
    datos.filtro = kFiltroModelos;
    const QString elegido = abreEnPrincipal(m, g.CarpetaModelos);
    // The main window's next open dialog is for design files again.
    m.preparaDialogo(QString(), g.CarpetaArchivos);
    datos.filtro = kFiltroArchivos;
    // Cancelled: the design still open keeps its caption and its unsaved changes.
    if (elegido.isEmpty())
        return;
    m.setLabel2Caption(QStringLiteral("Modelo: [") +
                       participation::asistente::rotuloArchivo(datos.ficheroLOT).mid(10));
    Check1->setChecked(false);
    Agno->setText(currentYearText());
    amodifica = false;
}

void Asistente::CargaArchivo()
{
    MainWindowAccess &m = principal();
    DatosParticipacion &datos = m.datosParticipacion();
    datos.filtro = kFiltroArchivos;
    const QString elegido = abreEnPrincipal(m, app_.module1().CarpetaArchivos);
    if (elegido.isEmpty())
        return;
    const auto paso = [this](auto &&hacer) { trapError(app_, kSituacionArchivo, hacer); };

    paso([&] { m.setLabel2Caption(participation::asistente::rotuloArchivo(datos.ficheroLOT)); });
    Check1->setChecked(true);
    logo->setText(datos.FicheroIMG1);
    if (!datos.erroneo && datos.FicheroIMG1 != kNinguno) {
        QString copia = datos.FicheroIMG1;
        CopiaSeguridadImagen(copia);
    }
    if (datos.FicheroIMG1 == kNinguno)
        Image1->setVisible(false);

    participation::ponAnunciante(camposAnunciante(), datos.anunciante);
    depositario->setPlainText(textoDeCaja(m.slipBoxText(12)));
    Numero->setPlainText(textoDeCaja(m.slipBoxText(0)));
    Autorizacion->setPlainText(textoDeCaja(m.slipBoxText(13)));
    Dia->setText(datos.Dia);
    Mes->setText(datos.Mes);
    Agno->setText(datos.Agno);
    Coste->setText(numfmt::toText(datos.Coste));
    Total->setText(numfmt::toText(datos.Total));
    Total_Salir();
    Donativo->setText(numfmt::toText(datos.Donativo));
    CosteTotal->setText(numfmt::toText(datos.Donativo + datos.Coste));
    Bas->setText(QString::number(datos.BaseNum));

    double precio = 0;
    paso([&] { precio = numfmt::val(Coste->text()); });
    if (precio != 0) {
        paso([&] {
            const auto estricto = as::lecturaEstricta(Coste->text());
            if (!estricto)
                platform::raise(platform::err::TypeMismatch);
            as::ResumenTrabajo r = resumenActual();
            as::resumenDeCarga(datos.Total, Coste->text(), Donativo->text(), datos.DONATIVOS, r);
            ponResumen(r);
        });
        Option1[datos.DONATIVOS ? 0 : 1]->setChecked(true);
        paso([&] {
            const double coste = numfmt::val(Coste->text());
            CosteTotal->setText(
                numfmt::toText(datos.DONATIVOS ? numfmt::val(Donativo->text()) + coste : coste));
        });
        amodifica = false;
    }
}

// ---- The logo ----

void Asistente::previewSinLogo()
{
    Image1->Move(13.758f, 4.868f, Image2->Width(), Image2->Height());
    Image1->setPicture(Image2->picture());
}

// The picture agent of the preview: the wizard's twin of the main window's picture
// backup, which loads the logo into the preview fitted into Shape2 and hands back the
// path in use, or "Ninguno" when the wizard shows no logo.
void Asistente::CopiaSeguridadImagen(QString &path)
{
    MainWindowAccess &m = principal();
    DatosParticipacion &datos = m.datosParticipacion();
    asistente::CopiaSeguridadImagen(app_, asistente::VistaLogo{*Image1, *Image2, Shape2.rect()},
                                    datos.FicheroIMG1, escalaLogo_, path);
}

void Asistente::CambiarLogo_Click()
{
    Module1 &g = app_.module1();
    platform::FileDialogRequest peticion;
    peticion.title = QStringLiteral("Abrir");
    peticion.filter = filtroImagenes();
    peticion.initialFolder = g.CarpetaImagenes;
    peticion.cancelError = true;
    platform::FileChoice eleccion;
    try {
        eleccion = app_.dialogs().openFile(peticion);
    } catch (const platform::RuntimeError &) {
        return; // cancelled
    }
    if (eleccion.fileName.isEmpty())
        return;
    g.CarpetaImagenes = COGEruta(eleccion.fileName);
    QString path = eleccion.fileName;
    CopiaSeguridadImagen(path);
    logo->setText(path);
    amodifica = true;
}

void Asistente::sinimagen_Click()
{
    Image1->setVisible(false);
    previewSinLogo();
    Image1->setVisible(true);
    logo->setText(kNinguno);
}

// ---- "Aceptar" ----

void Asistente::AplicaAsistente()
{
    MainWindowAccess &m = principal();
    DatosParticipacion &datos = m.datosParticipacion();

    as::CamposAsistente c;
    c.Bas = Bas->text();
    c.Numero = textoDeCampo(Numero);
    c.Coste = Coste->text();
    c.Donativo = Donativo->text();
    c.Total = Total->text();
    c.Dia = Dia->text();
    c.Mes = Mes->text();
    c.Agno = Agno->text();
    c.Autorizacion = textoDeCampo(Autorizacion);
    c.depositario = textoDeCampo(depositario);
    c.logo = logo->text();
    c.anunciante = participation::leeAnunciante(camposAnunciante());
    c.sinRecargo = Option1[1]->isChecked();
    c.Check1 = Check1->isChecked();
    c.amodifica = amodifica;
    c.resumen = resumenActual();

    participation::LineaCm linea = m.Line1Cm();
    std::array<SlipBox *, participation::kSlipBoxes> cajas{};
    for (std::size_t i = 0; i < cajas.size(); ++i)
        cajas[i] = &m.cajaBoleto(int(i));
    const SlipBox &caja3 = *cajas[3];
    as::BoletoAsistente b{as::cajasDe(cajas), app_.module1().MesesLetras, &linea, caja3.Left(), caja3.Top(),
                          caja3.Width()};

    const QString logoAnterior = datos.FicheroIMG1;
    as::ResultadoAplicacion res;
    // What the wizard writes into the slip is no edit of the user's.
    m.writeAsProgram([&] {
        res = as::AplicaAsistente(c, datos, b, [this](const platform::RuntimeError &e) {
            reportError(app_, e, as::kSituacionSalida);
        });
    });

    m.setLine1Cm(linea);

    // The step already ran the handlers of what it rewrote; the fields only show it.
    {
        const QSignalBlocker b1(Dia), b2(Donativo);
        Dia->setText(c.Dia);
        Donativo->setText(c.Donativo);
    }
    ponResumen(c.resumen);
    amodifica = c.amodifica;

    m.setLabel2Caption(res.rotuloArchivo);
    if (res.logoNinguno) {
        m.ponLogoVacio();
    } else {
        // A logo that cannot be loaded leaves the slip's logo and its path as they were.
        const bool cargado = trapError(app_, as::kSituacionSalida, [&] {
            const platform::Picture imagen =
                platform::loadPicture(app_.workstation().nativePath(datos.FicheroIMG1));
            ImageBox &img = m.imagenBoleto(0);
            const QSizeF twips = imagen.naturalSizeTwips();
            const double W = platform::units::twipsToCm(twips.width()),
                         H = platform::units::twipsToCm(twips.height());
            img.setVisible(false);
            img.setPicture(imagen);
            img.setStretch(true);
            const participation::asistente::GeometriaLogo g =
                participation::asistente::marcoLogo(W, H, datos.Ancho, datos.Alto, datos.Lef);
            img.setWidth(float(g.Width));
            img.setHeight(float(g.Height));
            img.setLeft(float(g.Left));
            img.setVisible(true);
        });
        if (!cargado)
            datos.FicheroIMG1 = logoAnterior;
    }
    m.repinta();
    hide();
}

} // namespace dalvora
