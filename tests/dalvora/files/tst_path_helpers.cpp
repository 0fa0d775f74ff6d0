/*
 * Checks how a path is split into its name and its folder, and when two paths count as the same.
 * Qt Test runs each _data slot first and then the slot it is named after once per row, so the
 * names given to addColumn and to QFETCH must agree.
 */
#include "dalvora/window/frmMain.h"
#include "participation/files/path_helpers.h"

#include <QtTest>

using namespace dalvora;
using namespace participation;

class tst_path_helpers : public QObject {
    Q_OBJECT
private slots:
    // nombre and ruta hold the expected parts in upper case, because parts() compares them
    // directly with what COGENOMBRE and COGEruta return.
    void parts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("ruta");
        QTest::newRow("windows path") << "C:\\Datos\\Prueba.lot"
                                      << "PRUEBA.LOT"
                                      << "C:\\DATOS";
        QTest::newRow("name only") << "Logo.bmp"
                                   << "LOGO.BMP" << QString();
        // The split is at the last separator, which belongs to neither part: here nothing follows
        // it, so the name is empty.
        QTest::newRow("ends in separator") << "C:\\Fotos\\" << QString() << "C:\\FOTOS";
        QTest::newRow("empty") << QString() << QString() << QString();
        QTest::newRow("only separator first") << "\\Logo.bmp"
                                              << "LOGO.BMP" << QString();
        // With no separator the whole text is the name, so the drive letter and colon stay in it
        // and the folder is empty.
        QTest::newRow("colon is a character") << "C:Logo.bmp"
                                              << "C:LOGO.BMP" << QString();
        QTest::newRow("accents upper") << "C:\\Imágenes\\año.gif"
                                       << "AÑO.GIF"
                                       << "C:\\IMÁGENES";
        QTest::newRow("real path") << "/home/tienda/Fotos/Logo.bmp"
                                   << "LOGO.BMP"
                                   << "/HOME/TIENDA/FOTOS";
        // Both kinds of separator count, and the last of either kind splits: the backslash after
        // DalvoraV4, not the slash after srv.
        QTest::newRow("program path of a real folder") << "/srv/DalvoraV4\\copia de LOGO.BMP"
                                                       << "COPIA DE LOGO.BMP"
                                                       << "/SRV/DALVORAV4";
        QTest::newRow("comma in the name") << "C:\\A,B\\x,y.bmp"
                                           << "X,Y.BMP"
                                           << "C:\\A,B";
    }
    void parts()
    {
        QFETCH(QString, path);
        QFETCH(QString, nombre);
        QFETCH(QString, ruta);
        // A null QString compares equal to an empty one, so the rows do not tell them apart.
        QCOMPARE(COGENOMBRE(path), nombre);
        QCOMPARE(COGEruta(path), ruta);
        // The main window's procedures are the same functions.
        QCOMPARE(frmMain::COGENOMBRE(path), nombre);
        QCOMPARE(frmMain::COGEruta(path), ruta);
        // The case-keeping parts differ only in case.
        QCOMPARE(namePart(path).toUpper(), nombre);
        QCOMPARE(folderPart(path).toUpper(), ruta);
    }

    void keepsCase()
    {
        QCOMPARE(namePart("C:\\Fotos\\Logo.bmp"), QStringLiteral("Logo.bmp"));
        QCOMPARE(folderPart("/home/Tienda/Fotos/Logo.bmp"), QStringLiteral("/home/Tienda/Fotos"));
    }

    void samePath_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("case") << "C:\\FOTOS\\LOGO.BMP"
                              << "c:\\Fotos\\Logo.bmp" << true;
        QTest::newRow("separators") << "/srv/DalvoraV4\\copia de X.BMP"
                                    << "/SRV/DALVORAV4/COPIA DE X.BMP" << true;
        QTest::newRow("accented case") << "C:\\IMÁGENES\\A.BMP"
                                       << "c:\\imágenes\\a.bmp" << true;
        QTest::newRow("other name") << "C:\\FOTOS\\LOGO.BMP"
                                    << "C:\\FOTOS\\LOGO2.BMP" << false;
    }
    void samePath()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // The qualifier is needed: inside the class, plain samePath finds this slot, which takes
        // no arguments and hides the namespace's function.
        QCOMPARE(participation::samePath(a, b), same);
    }
};

QTEST_MAIN(tst_path_helpers)
#include "tst_path_helpers.moc"
