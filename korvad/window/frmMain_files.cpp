// The composition files of the main window: open, new, save, Save As as a composition
// or a basic model, the save question before changes are dropped, and the reading
// and writing of the window, the wizards' state and the shared tables through the
// composition codec.

#include "korvad/files/composicion_apuesta.h"
#include "korvad/files/composicion_archivo.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/korvad_app.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/pool_wizard/moduloadjunto.h"
#include "korvad/window/frmMain.h"
#include "participation/files/path_helpers.h"
#include "participation/window/Dialog.h"
#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QLabel>

namespace korvad {

namespace {

namespace units = platform::units;

constexpr double T = TwipsPorCmVentana;

const QString kModeloQuinielas = QStringLiteral("Modelo básico para quinielas |*.QBS");
const QString kModeloLoteria = QStringLiteral("Modelo básico para loterías |*.LBS");
const QString kErrorDeCarga = QStringLiteral("Error de carga");

// A basic model is known by its extension whatever its case, so that a model is never
// written over in place.
bool esModelo(const QString &path)
{
    const QString fin = path.right(3);
    return fin.compare(QLatin1String("LBS"), Qt::CaseInsensitive) == 0 ||
           fin.compare(QLatin1String("QBS"), Qt::CaseInsensitive) == 0;
}

participation::ShapeObject *objeto(std::vector<participation::ShapeObject> &v, const char *nombre)
{
    for (auto &o : v)
        if (o.Name == QLatin1String(nombre))
            return &o;
    return nullptr;
}

participation::LineObject *objeto(std::vector<participation::LineObject> &v, const QString &nombre)
{
    for (auto &o : v)
        if (o.Name == nombre)
            return &o;
    return nullptr;
}

} // namespace

QString frmMain::carpetaPrograma(const char *sub) const
{
    return app_.programFolder() + QLatin1Char('\\') + QLatin1String(sub) + QLatin1Char('\\');
}

QString frmMain::COGENOMBRE(const QString &path) const
{
    return participation::COGENOMBRE(path);
}

QString frmMain::COGEruta(const QString &path) const
{
    return participation::COGEruta(path);
}

void frmMain::CLEAR_PICTURES()
{
    Image1->setPicture(Image5->picture());
    Image1->update();
    if (!datos.TIPOAS) {
        Image2->setPicture(platform::Picture());
        Image2->update();
        Image3->setPicture(platform::Picture());
        Image3->update();
    }
}

// ---- Measures ----
//
// The window places its widgets in pixels and keeps its shapes and lines in the
// surface's centimetres; the file holds single-precision millimetres. An object placed
// from a file keeps the file's figures as long as it stays where it was put (the
// pools blocks, plain picture boxes, as long as they stand at the pixels of theirs),
// so that a composition read and written again gives the same bytes.

MarcoCm frmMain::marcoDe(const QWidget *w, const participation::SlipPlaced *colocado) const
{
    const QRect g = w->geometry();
    if (colocado && participation::screenRect(colocado->geometryCm()) == g)
        return colocado->geometryCm();
    const double tw = platform::units::TwipsPerPixel;
    MarcoCm m{float(g.x() * tw / T), float(g.y() * tw / T), float(g.width() * tw / T),
              float(g.height() * tw / T)};
    // Each figure on its own: a block moved keeps the size it was given, a block
    // resized its place.
    for (const BloqueColocado &b : bloques_)
        if (b.caja == w) {
            const QRect puesto = pixelsOf(b.marco);
            if (puesto.x() == g.x())
                m.Left = b.marco.Left;
            if (puesto.y() == g.y())
                m.Top = b.marco.Top;
            if (puesto.width() == g.width())
                m.Width = b.marco.Width;
            if (puesto.height() == g.height())
                m.Height = b.marco.Height;
        }
    return m;
}

void frmMain::colocaMarco(QWidget *w, const MarcoCm &m, participation::SlipPlaced *colocado)
{
    if (colocado) {
        colocado->Move(m);
        return;
    }
    w->setGeometry(pixelsOf(m));
    for (BloqueColocado &b : bloques_)
        if (b.caja == w)
            b.marco = m;
}

QRect frmMain::pixelsOf(const MarcoCm &m)
{
    return pixelsOf(double(m.Left) * T, double(m.Top) * T, double(m.Width) * T, double(m.Height) * T);
}

// The surface keeps its shapes and lines in centimetres of 567 twips (TwipsPorCmRaton),
// the document in the window's (TwipsPorCmVentana); the file's figures go with them.
participation::Cifra frmMain::enVentana(const participation::Cifra &cm567)
{
    return cm567.enOtroCm(float(units::cmToTwips(cm567) / T));
}

participation::Cifra frmMain::enSuperficie(const participation::Cifra &cm)
{
    return cm.enOtroCm(float(units::twipsToCm(double(cm) * T)));
}

namespace {

// The document's shapes and lines by the surface's names.
constexpr const char *kFormas[4] = {"Shape1", "Shape2", "Shape3", "Shape4"};

std::array<participation::Cifra *, 4> cifras(participation::ShapeObject &s)
{
    return {&s.Left, &s.Top, &s.Width, &s.Height};
}
std::array<participation::Cifra *, 4> cifras(MarcoCm &m)
{
    return {&m.Left, &m.Top, &m.Width, &m.Height};
}
std::array<participation::Cifra *, 4> cifras(participation::LineObject &l)
{
    return {&l.X1, &l.Y1, &l.X2, &l.Y2};
}
std::array<participation::Cifra *, 4> cifras(LineaCm &l)
{
    return {&l.X1, &l.Y1, &l.X2, &l.Y2};
}

// The surface's figures `vista` follow the document's `doc`: one the surface shows
// already (its window figure is the document's) stays, so that nothing moves by the
// round trip through the two centimetres.
template <class Vista, class Doc> void sigue(Vista &vista, Doc &doc)
{
    const auto v = cifras(vista);
    const auto d = cifras(doc);
    for (std::size_t k = 0; k < v.size(); ++k)
        if (float(frmMain::enVentana(*v[k])) != float(*d[k]))
            *v[k] = frmMain::enSuperficie(*d[k]);
}

} // namespace

void frmMain::ataDocumento()
{
    participation::DocumentoPapeleta &doc = documento;
    ataCajas();
    ata(*Image1, doc.Image1[0]);
    ata(*Image2, doc.Image2);
    ata(*Image3, doc.Image3);
    MarcoCm *marcos[4] = {&doc.Shape1, &doc.Shape2, &doc.Shape3, &doc.Shape4};
    for (int i = 0; i < 4; ++i)
        if (participation::ShapeObject *s = objeto(shapes, kFormas[i]))
            *marcos[i] =
                MarcoCm{enVentana(s->Left), enVentana(s->Top), enVentana(s->Width), enVentana(s->Height)};
    for (int i = 0; i < 6; ++i)
        if (participation::LineObject *l = objeto(lines, QStringLiteral("Line%1").arg(i + 1)))
            doc.Line[std::size_t(i)] =
                LineaCm{enVentana(l->X1), enVentana(l->Y1), enVentana(l->X2), enVentana(l->Y2)};
}

void frmMain::muestraFiguras()
{
    MarcoCm *marcos[4] = {&documento.Shape1, &documento.Shape2, &documento.Shape3, &documento.Shape4};
    for (int i = 0; i < 4; ++i)
        if (participation::ShapeObject *s = objeto(shapes, kFormas[i]))
            sigue(*s, *marcos[i]);
    for (int i = 0; i < 6; ++i)
        if (participation::LineObject *l = objeto(lines, QStringLiteral("Line%1").arg(i + 1)))
            sigue(*l, documento.Line[std::size_t(i)]);
    surfaceChanged();
}

ComposicionArchivo frmMain::composicionActual() const
{
    const Module1 &m = app_.module1();
    const DatosParticipacion &d = datos;
    ComposicionArchivo c;
    c.TIPOAS = d.TIPOAS;
    c.juego = m.JuegoForm11;
    c.MATRIZ_AP = marcoDe(MATRIZ_AP);
    c.MATRIZ_RES = marcoDe(MATRIZ_RES);
    c.BOLETO_AP = marcoDe(BOLETO_AP);
    c.BOLETO_RES = marcoDe(BOLETO_RES);
    c.ajustes = m.AjustesModuloadjunto;
    c.tipo = d.tipo;
    c.anunciante = d.anunciante;
    c.Total = d.Total;
    c.Coste = d.Coste;
    c.Donativo = d.Donativo;
    c.NumerosBoleto = m.NumerosBoleto;
    c.EstrellasBoleto = m.EstrellasBoleto;
    c.NumeJor = d.NumeJor;

    c.documento = documentoActual();
    c.ficheroIMG = d.ficheroIMG;
    llevaApuesta(m, c); // after the wizard's options: the bet's TablaDeCond is the one kept
    c.ancho = d.ancho;
    c.alto = d.alto;
    c.LEF = d.LEF;
    return c;
}

void frmMain::aplicaComposicion(const ComposicionArchivo &c, bool modo)
{
    Module1 &m = app_.module1();
    DatosParticipacion &d = datos;

    // The kind line decides: a lottery file turns a pools composition to lottery games.
    d.TIPOAS = c.TIPOAS;
    if (c.TIPOAS) {
        colocaMarco(MATRIZ_AP, c.MATRIZ_AP);
        colocaMarco(MATRIZ_RES, c.MATRIZ_RES);
        colocaMarco(BOLETO_AP, c.BOLETO_AP);
        colocaMarco(BOLETO_RES, c.BOLETO_RES);
        BOLETO_AP->show();
        MATRIZ_AP->show();
        BOLETO_RES->setVisible(c.ajustes.TablaDeCond);
        MATRIZ_RES->setVisible(c.ajustes.TablaDeCond);
    } else {
        // Nothing of the pools layout stays on a lottery slip, where it would cover
        // the logo.
        for (QWidget *b : {BOLETO_RES, MATRIZ_RES, BOLETO_AP, MATRIZ_AP, Matriz_Plq, Boleto_Plq, Boleto_eq})
            b->hide();
    }
    m.AjustesModuloadjunto = c.ajustes;
    // The pool wizard's "Visualizar o no la tabla de condiciones" follows the file's
    // conditions-table line, as the blocks above do; else an unchanged "Aceptar"
    // would hide the blocks the file shows.
    // "Mostrar los equipos" follows the file's choice of showing the teams in the same way.
    if (c.TIPOAS) {
        m.CasillasQuiniela.TablaCond = c.ajustes.TablaDeCond;
        m.CasillasQuiniela.meq = c.MostrarEquipos == 1;
    }
    m.JuegoForm11 = c.juego;

    const participation::DocumentoPapeleta &doc = c.documento;
    d.tipo = 3;
    d.DONATIVOS = doc.RichTextBox2[2].Visible;
    d.anunciante = c.anunciante;
    d.Total = c.Total;
    d.Coste = c.Coste;
    d.Donativo = c.Donativo;

    m.NumerosBoleto = c.NumerosBoleto;
    m.EstrellasBoleto = c.EstrellasBoleto;
    if (modo && !c.TIPOAS) {
        m.NumerosMarcados = c.NumerosBoleto;
        m.EstrellasMarcadas = c.EstrellasBoleto;
    }
    d.NumeJor = c.NumeJor;

    // The boxes, pictures, shapes and lines take the composition's frames; a reading
    // holds the place of Shape3 and Shape4 and the second logo as they were.
    Image1->hide();
    muestraDocumento(doc);
    d.ancho = c.ancho;
    d.alto = c.alto;
    d.ficheroIMG = c.ficheroIMG;
    d.LEF = c.LEF;

    traeApuesta(c, m);
    m.NoRecargarAsistente = false;

    // The game or system pictures, upright and turned.
    if (const auto imagenes = imagenesJuego(c, m.TablaImagenesJuego)) {
        Image2->setPicture(imagenes->arriba);
        Image3->setPicture(imagenes->girada);
    }
    update();
}

// ---- Reading ----

void frmMain::MODELOP(const QString &fichero, const QString &dentroDe)
{
    Module1 &m = app_.module1();
    DatosParticipacion &d = datos;
    participation::HelperWindows &host = app_.helpers();
    const bool modo = d.modo;

    // The matchday pairs go only with a reading that completes (aplicaLectura empties
    // them then): a refused or abandoned file leaves the composition whole, so that a
    // later save writes it with its teams.
    const QString ficheroAnterior = d.ficheroLOT;
    const QString rotuloAnterior = Label2->text();
    // Shown, logged and recorded as the file really is: the workstation's separators,
    // without "." or ".." steps, however the path was put together or typed.
    const QString ruta = app_.workstation().nativePath(fichero);
    // A path another file names may not lead out of the folder it is meant for.
    const bool fuera =
        !dentroDe.isEmpty() && !participation::liesWithin(ruta, app_.workstation().nativePath(dentroDe));
    if (modo) {
        d.ficheroLOT = ruta;
        Label2->setText(rotulo(d.ficheroLOT));
    }
    const QString cuando =
        modo ? QStringLiteral("..¿Cuando? En plena ejecución, al abrir el archivo ") + d.ficheroLOT +
                   QLatin1Char('.')
             : QStringLiteral("..¿Cuando? En plena ejecución, al abrir el modelo ") + ruta + QLatin1Char('.');

    // The whole file is read before anything is applied. Over the composition on the
    // window, so that a reading the user lets go on after a failure keeps the window's
    // value wherever the file gave none.
    const ComposicionArchivo enPantalla = composicionActual();
    ComposicionArchivo leida;
    participation::TrapOutcome resultado = participation::TrapOutcome::Done;
    try {
        resultado = participation::trapRetry(
            host, cuando,
            [&] {
                leida = enPantalla;
                leida.EmparejamientosJornada = {};
                if (fuera)
                    platform::raise(platform::err::FileNotFound);
                LeeArchivo(ruta, leida);
            },
            participation::TrapLine::SeHaProducido);
    } catch (const ArchivoNoKorvad &) {
        app_.dialogs().msgBox(QStringLiteral("El archivo no es un archivo de Korvad"),
                              platform::vb::vbCritical, QStringLiteral("Agente de errores"));
        host.log(QStringLiteral("Se ha producido un errorde carga al abrir el archivo ") + ruta +
                 QStringLiteral(". Se descarta el archivo y renombro el actual a <Error de carga>."));
        d.ficheroLOT = kErrorDeCarga;
        Label2->setText(rotulo(d.ficheroLOT));
        return;
    }
    if (resultado == participation::TrapOutcome::Cancelled || fuera) {
        // Nothing of the file was applied (one outside its folder is never read), so the
        // composition keeps its own name: a save would otherwise write it over the file
        // that could not be read.
        d.ficheroLOT = ficheroAnterior;
        Label2->setText(rotuloAnterior);
        return;
    }

    // The composition and the matchday drawn from it are no edit of the user's.
    const ProgramWrite escritura(*this);
    ComposicionArchivo resultante = enPantalla;
    aplicaLectura(leida, modo, resultante);
    aplicaComposicion(resultante, modo);

    if (!d.TIPOAS && modo) {
        m.TextoForm11 = RichTextBox2[11]->toPlainText();
        repaintLotteryGrids();
    }
    if (d.TIPOAS)
        drawPoolMatchday();

    if (d.ficheroIMG.isEmpty() || d.ficheroIMG == QStringLiteral("Ninguno")) {
        Image1->setPicture(Image5->picture());
        (d.TIPOAS ? m.LogoModuloadjunto : m.LogoForm11) = QStringLiteral("Ninguno");
    } else {
        // A composition's logo takes the size it was saved with; a model's keeps the
        // picture's proportions.
        representaLogo(!modo);
    }
    Image1->show();
    d.erroneo = false;
    // An opened composition is as its file; one begun from a model is not saved yet.
    d.modifica = !modo;
    m.ComposicionAbierta = true;

    host.log(QString());
    host.log(modo ? QStringLiteral("----------------------------------->NUEVO FICHERO ABIERTO: ") +
                        d.ficheroLOT
                  : QStringLiteral("----------------------------------->NUEVO MODELO ABIERTO: ") + ruta);
    host.log(QStringLiteral("PROCESO DE EJECUCIÓN"));
    host.log(QString());
}

// ---- Saving ----

bool frmMain::FileSave_Click()
{
    DatosParticipacion &d = datos;
    // A composition with no file of its own goes through Save As, into the folder of
    // compositions: a new one, one that failed to load, one begun from a model.
    if (d.ficheroLOT.isEmpty() || d.ficheroLOT == QStringLiteral("Nuevo") || d.ficheroLOT == kErrorDeCarga ||
        esModelo(d.ficheroLOT)) {
        dlgCommonDialog.FileName.clear();
        d.filtro = d.TIPOAS ? FiltroQuinielas : FiltroLoteria;
        dlgCommonDialog.InitDir = carpetaPrograma("archivos");
        return DialogoGuardar();
    }
    return GuardaArchivo();
}

bool frmMain::DialogoGuardar()
{
    DatosParticipacion &d = datos;
    const std::optional<QString> elegido =
        pideArchivo(Eleccion::Guardar, d.filtro, dlgCommonDialog.InitDir, dlgCommonDialog.FileName);
    if (!elegido)
        return false; // cancelled
    dlgCommonDialog.FileName = *elegido;
    if (dlgCommonDialog.FileName.isEmpty())
        return false;
    return guardaConNombre(d.ficheroLOT, app_.workstation().nativePath(dlgCommonDialog.FileName), *Label2,
                           [this] { return GuardaArchivo(); });
}

bool frmMain::GuardaArchivo()
{
    endBoxEdits();
    DatosParticipacion &d = datos;
    participation::HelperWindows &host = app_.helpers();
    for (;;) {
        try {
            // Made whole, written beside the old file and renamed over it: a failure
            // leaves the earlier file as it was.
            korvad::GuardaArchivo(app_.workstation().nativePath(d.ficheroLOT), composicionActual());
            break;
        } catch (const platform::RuntimeError &e) {
            const std::int16_t respuesta =
                participation::reportErrorAndAsk(host, e, QString(), participation::TrapLine::None);
            host.log(participation::errorLine(
                e,
                QStringLiteral("..¿Cuando? En plena ejecución, al intentar guardar el "
                               "archivo ") +
                    d.ficheroLOT + QLatin1Char('.'),
                participation::TrapLine::SeHaProducido));
            if (respuesta == 0)
                continue;
            // Ignored or cancelled, the file was not written: the changes stay unsaved.
            return false;
        }
    }
    d.modifica = false;
    host.log(QStringLiteral(">>>>>>>>>>>>>>>> SE HA GUARDADO EL ARCHIVO:") + d.ficheroLOT +
             QStringLiteral(" <<<<<<<<<<<<<<<<"));
    return true;
}

// ---- Commands ----

bool frmMain::PreguntaGuardar()
{
    DatosParticipacion &d = datos;
    if (!d.modifica)
        return true;
    participation::HelperWindows &host = app_.helpers();
    app_.module1().TextoDialogo = QStringLiteral("¿Desea guardar los cambios en el archivo") + QChar(13) +
                                  d.ficheroLOT + QStringLiteral(" ?");
    // "Si" whose save is cancelled or fails stops the command as "Cancelar" does: going
    // on would open or begin another composition and drop the changes the user wanted
    // kept, which the old program did.
    if (!preguntaGuardarCambios())
        return false;
    host.log(QString());
    host.log(QStringLiteral("-----------------SE HA CERRADO EL ARCHIVO: ") + d.ficheroLOT +
             QStringLiteral("-----------------"));
    host.log(QString());
    return true;
}

void frmMain::FileOpen_CLICK()
{
    DatosParticipacion &d = datos;
    dlgCommonDialog.InitDir = carpetaPrograma("archivos");
    d.filtro = d.TIPOAS ? FiltroQuinielas : FiltroLoteria;
    d.modo = true;
    mnuFileOpen_Click();
    Label2->setText(
        rotulo(d.ficheroLOT.size() <= 25 ? d.ficheroLOT : QStringLiteral("..") + d.ficheroLOT.right(26)));
}

void frmMain::mnuFileOpen_Click()
{
    DatosParticipacion &d = datos;
    if (!PreguntaGuardar())
        return;
    dlgCommonDialog.FileName.clear();
    const std::optional<QString> elegido = pideArchivo(Eleccion::Abrir, d.filtro, dlgCommonDialog.InitDir);
    if (!elegido)
        return; // cancelled
    dlgCommonDialog.FileName = *elegido;
    if (dlgCommonDialog.FileName.isEmpty())
        return;
    MODELOP(dlgCommonDialog.FileName);
    d.modo = true;
}

void frmMain::mnuFileNew_Click()
{
    Module1 &m = app_.module1();
    DatosParticipacion &d = datos;
    participation::HelperWindows &host = app_.helpers();
    m.MostrarEquipos = 0;
    // The restart reads whether the question let the command go on.
    preguntaSigue_ = PreguntaGuardar();
    if (!preguntaSigue_)
        return;
    // Past the question the composition is dropped: the wizard's load begins the next
    // one from its basic model.
    m.ComposicionAbierta = false;
    if (d.relear)
        return;
    m.EmparejamientosJornada = {};
    Boleto_Plq->hide();
    Matriz_Plq->hide();
    d.modifica = false;
    host.log(QString());
    // The wizard's load begins the new composition from its basic model.
    if (d.TIPOAS) {
        app_.unloadModuloadjunto();
        app_.moduloadjuntoForm();
    } else {
        app_.unloadForm11();
        app_.form11Form();
    }
    // Shown as the toolbar's wizard key shows it, so its trap covers a failure here too.
    mnuModoAutomatico_Click();
    host.log(QStringLiteral("------------------------------->> SE HA SOLICITADO NUEVO FICHERO "
                            "<<----------------------------------"));
    host.log(QStringLiteral("PROCESO DE EJECUCIÓN"));
    host.log(QString());
}

void frmMain::mnuArchivo_Click()
{
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.InitDir = carpetaPrograma("archivos");
    datos.filtro = datos.TIPOAS ? FiltroQuinielas : FiltroLoteria;
    DialogoGuardar();
}

void frmMain::mnuPlantilla_Click()
{
    DatosParticipacion &d = datos;
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.InitDir = carpetaPrograma("modelos");
    d.filtro = d.TIPOAS ? kModeloQuinielas : kModeloLoteria;
    DialogoGuardar();
    // The next dialog is for compositions again, whether or not the model was saved.
    dlgCommonDialog.FileName.clear();
    dlgCommonDialog.InitDir = carpetaPrograma("archivos");
    d.filtro = d.TIPOAS ? FiltroQuinielas : FiltroLoteria;
}

} // namespace korvad
