// The one load of a picture through the backups, as both programs run it: a bare
// picture box over a temporary program folder, no main window. The messages name the
// program whose profile is given; the caller's way of meeting a missing picture is
// its choice; nothing but the box is touched.

#include "participation/files/carga_imagen.h"
#include "participation/files/picture_backup.h"
#include "participation/window/program_profile.h"
#include "participation/window/slip_objects.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace participation;
using platform::ScriptedDialogs;

namespace {

bool makePicture(const QString &path, int w, int h)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    return img.save(path, "BMP");
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Carga {
    explicit Carga(const ProgramProfile &p)
        : profile(p), workstation(dir.filePath("ws")), dialogs(p.programTitle),
          folder(workstation.prepareProgramFolder(QStringLiteral("Prog"), QString())),
          store(workstation, folder), box(QStringLiteral("Image1"), &window)
    {
        fotos = dir.filePath("fotos");
        box.Move(1, 1, 4, 4);
    }
    QStringList messages() const
    {
        QStringList out;
        for (const auto &q : dialogs.questions)
            out << q.text;
        return out;
    }
    ResultadoCarga run(QString &path, SiNoSeEncuentra policy, std::function<bool()> elige = {})
    {
        CargaImagen c(dialogs, profile, store, box);
        c.siNoSeEncuentra = policy;
        c.elige = std::move(elige);
        c.numeroError = &numero;
        c.descripcionError = &descripcion;
        c.numeroSinError = -1;
        return cargaImagen(c, path);
    }

    ProgramProfile profile;
    QTemporaryDir dir;
    platform::Workstation workstation;
    ScriptedDialogs dialogs;
    QString folder;
    PictureBackup store;
    QWidget window;
    ImageBox box;
    QString fotos;
    std::int32_t numero = 0;
    QString descripcion;
};

} // namespace

class tst_carga_imagen : public QObject {
    Q_OBJECT
private slots:
    // The recovery and tampering messages name the program as its own texts spell it.
    void messagesNameTheProgram_data()
    {
        QTest::addColumn<bool>("korvad");
        QTest::addColumn<QString>("recovery");
        QTest::addColumn<QString>("owner");
        QTest::newRow("DalvoraV4") << false
                                   << " Se va a recuperar el archivo de las copias de seguridad de DALVORA."
                                   << "Dalvora";
        QTest::newRow("Korvad") << true
                                << " Se va a recuperar el archivo de las copias de seguridad de Korvad."
                                << "Korvad";
    }
    void messagesNameTheProgram()
    {
        QFETCH(bool, korvad);
        QFETCH(QString, recovery);
        QFETCH(QString, owner);
        Carga c(korvad ? ProgramProfile::korvad() : ProgramProfile::dalvora());
        const QString logo = c.fotos + "/Sello.bmp";
        QVERIFY(makePicture(logo, 40, 20));
        QString path = logo;
        QCOMPARE(c.run(path, SiNoSeEncuentra::Pregunta).resultado, ResultadoCarga::Cargada);

        // The file goes: brought back from its copy, under the program's name.
        QVERIFY(QFile::remove(logo));
        path = logo;
        QCOMPARE(c.run(path, SiNoSeEncuentra::Pregunta).resultado, ResultadoCarga::Cargada);
        QCOMPARE(c.messages(), QStringList({platform::errorDescription(53), recovery}));
        QCOMPARE(c.dialogs.questions.at(1).title, c.profile.programTitle);
        QCOMPARE(c.numero, 53);
        QCOMPARE(c.descripcion, platform::errorDescription(53));
        QVERIFY(QFileInfo::exists(logo));

        // File and copy gone: the tampering message names the program twice.
        QVERIFY(QFile::remove(logo));
        QVERIFY(QFile::remove(c.store.backupFile("SELLO.BMP")));
        c.dialogs.questions.clear();
        path = logo;
        QCOMPARE(c.run(path, SiNoSeEncuentra::Pregunta).resultado, ResultadoCarga::Manipulada);
        QCOMPARE(c.messages().size(), 3);
        QVERIFY2(c.messages().at(2).contains(" este directorio es de uso EXCLUSIVO para " + owner + ". " +
                                             owner + " posee un agente"),
                 qPrintable(c.messages().at(2)));
        QCOMPARE(bytesOf(c.folder + "/RUTAS.DAT"), QByteArray());
    }

    // An unlisted picture that does not load: the wizard's agent tells, the slip's
    // agents ask and hand over to the chooser.
    void missingUnlistedPicture_data()
    {
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<int>("result");
        QTest::newRow("tells") << false << 0 << false << int(ResultadoCarga::NoEncontrada);
        QTest::newRow("asked, No") << true << int(platform::vb::vbNo) << false
                                   << int(ResultadoCarga::NoEncontrada);
        QTest::newRow("asked, Yes, picked")
            << true << int(platform::vb::vbYes) << true << int(ResultadoCarga::Elegida);
        QTest::newRow("asked, Yes, cancelled")
            << true << int(platform::vb::vbYes) << false << int(ResultadoCarga::EleccionCancelada);
    }
    void missingUnlistedPicture()
    {
        QFETCH(bool, asks);
        QFETCH(int, answer);
        QFETCH(bool, picked);
        QFETCH(int, result);
        Carga c(ProgramProfile::korvad());
        const platform::Picture before = c.box.picture();
        if (asks)
            c.dialogs.answer(answer);
        int chooserRuns = 0;
        QString path = c.fotos + "/nada.bmp";
        const ResultadoCarga r = c.run(path, asks ? SiNoSeEncuentra::Pregunta : SiNoSeEncuentra::Avisa, [&] {
            ++chooserRuns;
            return picked;
        });
        QCOMPARE(int(r.resultado), result);
        QCOMPARE(chooserRuns, answer == platform::vb::vbYes ? 1 : 0);
        QCOMPARE(c.messages(), QStringList({asks ? mensajes::Q7() : mensajes::M9()}));
        QCOMPARE(c.dialogs.questions.at(0).title, mensajes::kAgenteErrores);
        QCOMPARE(path, c.fotos + "/nada.bmp");
        // Nothing was listed or copied; the list was only created.
        QCOMPARE(bytesOf(c.folder + "/RUTAS.DAT"), QByteArray());
        QVERIFY(!QFileInfo::exists(c.store.backupFile("NADA.BMP")));
        QVERIFY(c.box.picture().toImage() == before.toImage());
    }

    // A list that cannot be read is the caller's error to report, with its number.
    void unreadableListIsAnError()
    {
        Carga c(ProgramProfile::korvad());
        QVERIFY(QDir().mkpath(c.folder + "/RUTAS.DAT"));
        const QString logo = c.fotos + "/Sello.bmp";
        QVERIFY(makePicture(logo, 40, 20));
        QString path = logo;
        const ResultadoCarga r = c.run(path, SiNoSeEncuentra::Pregunta);
        QCOMPARE(r.resultado, ResultadoCarga::Error);
        QVERIFY(r.error);
        QVERIFY(r.error->number() != 0);
        QVERIFY(c.dialogs.questions.isEmpty());
    }

    void emptyPathAsksForNothing()
    {
        Carga c(ProgramProfile::dalvora());
        QString path;
        QCOMPARE(c.run(path, SiNoSeEncuentra::Pregunta).resultado, ResultadoCarga::SinRuta);
        QVERIFY(!QFileInfo::exists(c.folder + "/RUTAS.DAT"));
        QVERIFY(c.dialogs.questions.isEmpty());
    }
};

QTEST_MAIN(tst_carga_imagen)
#include "tst_carga_imagen.moc"
