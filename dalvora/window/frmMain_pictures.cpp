// The participation pictures of the main window: the picture backup agent, fitting a
// picture into its frame and the picture chooser.

#include "dalvora/dalvora_app.h"
#include "dalvora/files/path_helpers.h"
#include "dalvora/files/picture_backup.h"
#include "dalvora/window/error_trap.h"
#include "dalvora/window/frmMain.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

#include <QFileInfo>
#include <optional>

namespace dalvora {

namespace {

using platform::RuntimeError;
using namespace platform::vb;

const QString kNinguno = QStringLiteral("Ninguno");
const QString kCuandoAgente = QStringLiteral("..¿Cuando? Al cargar una imagen desde la participación.");
const QString kCuandoElige =
    QStringLiteral("..¿Cuando? En plena ejecución, al abrir una imagen desde la participación.");

} // namespace

QString frmMain::COGENOMBRE(const QString &path)
{
    return dalvora::COGENOMBRE(path);
}

QString frmMain::COGEruta(const QString &path)
{
    return dalvora::COGEruta(path);
}

void frmMain::imagenPorDefecto(QString &path, int k)
{
    ImageBox &box = *Image1[k];
    box.setStretch(true);
    const ImageBox *holder = Tipo == 3 ? Image5[k] : Tipo == 4 ? Image4[k] : nullptr;
    if (holder) {
        box.Move(holder->Left(), holder->Top(), holder->Width(), holder->Height());
        box.setPicture(holder->picture());
        const bool tres = Tipo == 3;
        const auto &anchos = tres ? TablaAncho3 : TablaAncho4;
        const auto &altos = tres ? TablaAlto3 : TablaAlto4;
        const auto &lefs = tres ? TablaLef3 : TablaLef4;
        if (k == 0) {
            Ancho = anchos[0];
            Alto = altos[0];
            Lef = lefs[0];
        } else {
            Ancho2 = anchos[1];
            Alto2 = altos[1];
            lef2 = lefs[1];
        }
    }
    box.show();
    path = kNinguno;
    erroneo = true;
}

void frmMain::representacion(QString &path, std::int32_t k)
{
    relevoEleccion_ = false;
    Module1 &m = app_.module1();
    platform::Dialogs &dlg = app_.dialogs();
    if (k != 0 && k != 1) {
        // There is no such picture box to fall back on either.
        reportError(app_, RuntimeError(340), kCuandoAgente);
        path = kNinguno;
        erroneo = true;
        return;
    }
    const int i = int(k);
    ImageBox &box = *Image1[i];
    const PictureBackup store(app_.workstation(), app_.programFolder());
    const QString F = store.folder();
    QString NAME = dalvora::COGENOMBRE(path);

    if (path.isEmpty()) {
        imagenPorDefecto(path, i);
        return;
    }
    try {
        if (store.inBackupFolder(path)) {
            if (dlg.msgBox(mensajes::Q1(), vbYesNo, mensajes::kAgenteSeguridad) != vbYes) {
                box.setPicture(Image4[i]->picture());
                path = kNinguno;
                erroneo = true;
                return;
            }
            const QString copia = store.copyOutPath(NAME);
            try {
                PictureBackup::copyFile(store.sourceFile(path), app_.workstation().nativePath(copia));
            } catch (const RuntimeError &e) {
                m.NumeroError = e.number();
                dlg.msgBox(mensajes::M2(), vbOKOnly + vbExclamation, mensajes::kAgenteErrores);
                imagenPorDefecto(path, i);
                return;
            }
            dlg.msgBox(mensajes::M3(NAME, store.programFolder()), vbOKOnly + vbInformation,
                       mensajes::kAgenteSeguridad);
            path = copia;
            NAME = QStringLiteral("copia de ") + NAME;
        }

        QStringList list;
        m.NumeroError = 0;
        try {
            list = store.readList();
        } catch (const RuntimeError &e) {
            if (e.number() != platform::err::FileNotFound)
                throw;
            m.NumeroError = 0;
            store.createList();
        }
        const bool listed = PictureBackup::listed(list, path);
        bool restored = false;

        box.hide();
        box.setStretch(false);
        std::optional<RuntimeError> fallo;
        try {
            loadPictureInto(box, store.locate(path));
        } catch (const RuntimeError &e) {
            m.NumeroError = e.number();
            fallo = e;
        }
        if (fallo) {
            if (!listed) {
                if (dlg.msgBox(mensajes::Q7(), vbYesNo, mensajes::kAgenteErrores) == vbYes &&
                    eligeImagen(i)) {
                    // The nested pick stored and fitted its own picture.
                    relevoEleccion_ = true;
                    return;
                }
                imagenPorDefecto(path, i);
                return;
            }
            dlg.msgBox(fallo->description(), vbOKOnly + vbExclamation, mensajes::kAgenteSeguridad);
            dlg.msgBox(mensajes::M5(app_.profile()), vbOKOnly + vbInformation);
            try {
                loadPictureInto(box, store.backupFile(NAME));
            } catch (const RuntimeError &e) {
                m.NumeroError = e.number();
                dlg.msgBox(mensajes::M6(F.toUpper(), app_.profile()), vbOKOnly + vbExclamation,
                           mensajes::kAgenteSeguridad);
                store.dropFromList(path);
                path = kNinguno;
                return;
            }
            // The backup goes back only where the file is missing: a file that is there
            // but does not load is the user's, not ours to overwrite.
            const QString source = store.sourceFile(path);
            if (!QFileInfo::exists(source))
                PictureBackup::copyFile(store.backupFile(NAME), source);
            restored = true;
        }

        if (!listed && PictureBackup::sameNameListed(list, NAME) &&
            dlg.msgBox(mensajes::Q8(NAME), vbYesNo, mensajes::kAgenteSeguridad) != vbYes) {
            imagenPorDefecto(path, i);
            return;
        }
        if (!samePath(path, F + NAME) && !restored) {
            store.ensureFolder();
            PictureBackup::copyFile(store.locate(path), store.backupFile(NAME));
        }
        // Listed only once its backup copy exists, so the list never promises a copy
        // that was not made.
        if (!listed)
            store.appendToList(path);
        (i == 0 ? FicheroIMG1 : FicheroIMG2) = path;
    } catch (const RuntimeError &e) {
        reportError(app_, e, kCuandoAgente);
        imagenPorDefecto(path, i);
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
    box.hide();
    box.setStretch(false);
    representacion(path, k);
    if (relevoEleccion_)
        return;
    if (path == kNinguno || erroneo) {
        erroneo = false;
        (i == 0 ? FicheroIMG1 : FicheroIMG2) = kNinguno;
        path = kNinguno;
        box.show();
        box.setStretch(true);
        return;
    }

    const QString cuando =
        QStringLiteral("..¿Cuando? En plena ejecución, al escalar la imagen ") + path + QLatin1Char('.');
    const double W = box.Width();
    const double H = box.Height();
    const double A = i == 0 ? Ancho : Ancho2;
    const double B = i == 0 ? Alto : Alto2;
    const double L = i == 0 ? Lef : lef2;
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
    if (proporcion) {
        const double rW = cociente(W, A);
        const double rH = cociente(H, B);
        const double f = rW >= rH ? rW : rH;
        if (f != 0) {
            box.setWidth(float(W / f));
            box.setHeight(float(H / f));
        }
        box.setLeft(float(L + A / 2 - double(box.Width()) / 2));
    } else {
        box.setWidth(float(A));
        box.setHeight(float(B));
    }
    box.show();
    box.setStretch(true);
}

void frmMain::Image1_DblClick(int Index)
{
    eligeImagen(Index);
}

bool frmMain::eligeImagen(int Index)
{
    Module1 &m = app_.module1();
    platform::FileDialogRequest request;
    request.initialFolder = m.CarpetaImagenes;
    request.title = QStringLiteral("Abrir");
    request.cancelError = true;
    request.filter = filtroImagenes();
    QString fichero;
    try {
        fichero = app_.dialogs().openFile(request).fileName;
    } catch (const RuntimeError &) {
        return false; // cancelled
    }
    if (fichero.isEmpty())
        return false;
    // The next dialog opens where this picture was found.
    m.CarpetaImagenes = folderPart(fichero);
    try {
        modifica = true;
        QString path = fichero;
        representa(path, Index);
        if (!relevoEleccion_)
            (Index == 0 ? FicheroIMG1 : FicheroIMG2) = path;
    } catch (const RuntimeError &e) {
        reportError(app_, e, kCuandoElige);
        QString &recorded = Index == 0 ? FicheroIMG1 : FicheroIMG2;
        if (recorded != kNinguno)
            representacion(recorded, Index);
    }
    return true;
}

} // namespace dalvora
