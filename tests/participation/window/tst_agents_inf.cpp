// The knowledge base's record layout, and the base we ship: written from the table
// below. Run with SUITE_WRITE_AGENTS_INF=1 to write assets/dalvora/Agents.inf again
// after changing the table; the test fails while the shipped file differs.

#include "participation/window/agents_inf.h"
#include "platform/codepage1252.h"
#include "platform/errors.h"
#include "support/test_support.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace participation;
using agents::RegistroError;

namespace {

// The table is the one source for the shipped file: its order here becomes the record order in the
// file, and its bytes are compared with the asset. Keep each number unique, because a lookup
// returns the first match and a later record with the same number would never be shown. After an
// edit the file has to be written again, or shippedBaseIsUpToDate fails.
const QList<RegistroError> &shippedBase()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid in the range loop and in bytesOf.
    static const QList<RegistroError> base{
        {3, "Se ha encontrado una instrucción de vuelta sin la llamada que la origina.",
         "Un fallo interno del programa al volver de una subrutina.",
         "Cierre el programa y vuelva a iniciarlo. Si se repite, anote lo que estaba haciendo y comuníquelo "
         "al "
         "servicio técnico."},
        {5, "Una operación ha recibido un valor que no puede aceptar.",
         "Un dato fuera de lo previsto: un texto vacío, una medida negativa o una posición fuera de la "
         "participación.",
         "Revise los datos introducidos en la ventana que estaba utilizando y repita la operación."},
        {6, "Desbordamiento: un número es demasiado grande para el dato que debe contenerlo.",
         "Se ha escrito una cifra excesiva (precio, numeración, medida) o un cálculo ha superado el valor "
         "máximo.",
         "Introduzca valores más pequeños, en particular en la numeración y en los importes, y vuelva a "
         "intentarlo."},
        {7, "No queda memoria suficiente para completar la operación.",
         "Hay demasiados programas abiertos o imágenes muy grandes en la participación.",
         "Cierre los programas que no utilice, reduzca el tamaño de las imágenes y vuelva a intentarlo."},
        {9, "Se ha pedido un elemento que no existe en una lista del programa.",
         "Un índice fuera de su intervalo: una caja de texto, un mes o una imagen que no existen.",
         "Vuelva a abrir el diseño. Si el error se repite, el archivo puede estar dañado: ábralo desde una "
         "copia."},
        {11, "Se ha intentado dividir por cero.",
         "Una medida o una cantidad vale cero donde el cálculo necesita un valor distinto de cero.",
         "Revise que el tamaño de las imágenes y las cantidades de la participación no sean cero."},
        {13, "No coinciden los tipos: un dato no tiene la forma esperada.",
         "Se ha escrito texto donde se esperaba un número o una fecha, o un archivo contiene datos con otro "
         "formato.",
         "Escriba solo cifras en los campos numéricos, con el punto como separador decimal, y compruebe el "
         "archivo abierto."},
        {52, "El nombre o el número del archivo no es correcto.",
         "La ruta indicada contiene caracteres no permitidos o el archivo se ha cerrado antes de tiempo.",
         "Elija el archivo de nuevo con el cuadro de diálogo y evite caracteres especiales en el nombre."},
        {53, "No se ha encontrado el archivo indicado.",
         "El archivo se ha movido, renombrado o borrado, o la ruta guardada ya no existe.",
         "Compruebe que el archivo existe en la carpeta indicada o elíjalo de nuevo desde su nueva "
         "ubicación."},
        {54, "El archivo se ha abierto de un modo que no permite esta operación.",
         "Un fallo interno al leer o escribir un archivo del programa.",
         "Cierre el programa y vuelva a iniciarlo. Si se repite, comuníquelo al servicio técnico."},
        {55, "El archivo ya está abierto.",
         "Otro programa o una operación anterior mantiene abierto el mismo archivo.",
         "Cierre los programas que puedan estar usando el archivo y repita la operación."},
        {57, "Error de entrada o salida en el dispositivo.",
         "El disco, la memoria extraíble o la unidad de red han fallado durante la lectura o la escritura.",
         "Compruebe el dispositivo, vuelva a conectarlo y repita la operación. Guarde una copia en otra "
         "unidad."},
        {58, "El archivo ya existe.", "Se ha intentado crear un archivo con un nombre que ya está en uso.",
         "Elija otro nombre para el archivo o borre antes el existente."},
        {59, "La longitud de registro no es correcta.",
         "Un archivo de datos del programa (historial o base del agente) tiene un formato distinto del "
         "esperado.",
         "Restaure el archivo desde una copia de seguridad o reinstale el programa."},
        {61, "El disco está lleno.", "No queda espacio libre en la unidad donde se guarda el archivo.",
         "Libere espacio en la unidad (archivos temporales, papelera) o guarde en otra unidad."},
        {62, "Se ha leído más allá del final del archivo.",
         "El archivo está incompleto o dañado: le faltan líneas que el programa esperaba encontrar.",
         "Abra una copia del archivo o vuelva a crearlo y guárdelo de nuevo."},
        {63, "El número de registro no es correcto.",
         "Se ha pedido un registro inexistente de un archivo de datos del programa.",
         "Cierre el programa y vuelva a iniciarlo. Si se repite, restaure el archivo desde una copia."},
        {64, "El nombre del archivo no es correcto.",
         "El nombre contiene caracteres no permitidos o está vacío.",
         "Escriba un nombre sin caracteres especiales como \\ / : * ? \" < > |"},
        {68, "El dispositivo no está disponible.",
         "La unidad indicada no existe o está desconectada (memoria extraíble, unidad de red).",
         "Conecte el dispositivo o elija un archivo de una unidad disponible."},
        {70, "Permiso denegado.",
         "El archivo o la carpeta son de solo lectura, o el usuario no tiene permiso para modificarlos.",
         "Quite la protección contra escritura del archivo o guárdelo en una carpeta propia."},
        {71, "El disco no está preparado.", "No hay ningún disco en la unidad o la unidad no responde.",
         "Introduzca el disco o compruebe la unidad y repita la operación."},
        {75, "Error de acceso a la ruta o al archivo.",
         "La ruta no se puede usar: es una carpeta, está protegida o el archivo está bloqueado.",
         "Compruebe la ruta y los permisos de la carpeta, y que ningún otro programa use el archivo."},
        {76, "No se ha encontrado la ruta de acceso.",
         "La carpeta indicada no existe: se ha borrado o renombrado, o pertenece a una unidad no disponible.",
         "Elija una carpeta que exista o vuelva a crearla, por ejemplo las carpetas Archivos, Modelos e "
         "Imágenes del programa."},
        {91, "Falta un objeto que el programa esperaba encontrar.",
         "Una ventana o un elemento de la participación no se ha cargado correctamente.",
         "Cierre el programa y vuelva a iniciarlo. Si se repite, comuníquelo al servicio técnico."},
        {94, "Se ha usado un valor vacío donde se necesita un dato.",
         "Un campo o un archivo no contiene el valor que el programa necesita.",
         "Rellene todos los campos obligatorios y repita la operación."},
        {380, "El valor de una propiedad no es válido.",
         "Una medida, una posición o un tamaño de letra quedan fuera de los límites permitidos.",
         "Corrija el tamaño o la posición de los elementos de la participación y repita la operación."},
        {381, "El índice de una lista de elementos no es válido.",
         "Se ha pedido un elemento de la participación que no existe.",
         "Vuelva a abrir el diseño. Si se repite, el archivo puede estar dañado: ábralo desde una copia."},
        {481, "La imagen no es válida.",
         "El archivo no es una imagen o su formato no se reconoce (BMP, JPG, GIF, WMF, EMF, ICO, CUR).",
         "Elija otra imagen o guárdela de nuevo en uno de los formatos admitidos con un programa de dibujo."},
        {482, "Error de impresora.",
         "La impresora no está disponible, no tiene papel o su controlador ha rechazado el trabajo.",
         "Compruebe que la impresora está encendida, conectada y con papel, y que es la impresora "
         "predeterminada."},
        {32755, "Se ha seleccionado Cancelar en un cuadro de diálogo.",
         "El usuario ha cerrado el cuadro de diálogo sin elegir ningún archivo.",
         "No es un fallo: repita la operación y elija un archivo si desea continuar."},
    };
    return base;
}

// Points into the source tree, not the build directory, so the write mode updates the asset
// itself. SUITE_SOURCE_DIR has to be defined by the build as a quoted string literal, since
// QStringLiteral accepts nothing else.
QString shippedPath()
{
    return QStringLiteral(SUITE_SOURCE_DIR) + QStringLiteral("/assets/dalvora/Agents.inf");
}

} // namespace

// Three of the tests work on the shipped table or file; the others use made-up records, in memory
// or in a temporary directory, so they can try duplicates, torn data and a missing file without
// touching the asset.
class tst_agents_inf : public QObject {
    Q_OBJECT
private slots:
    // Compares whole files byte by byte, so a changed letter, a reordered record or different
    // padding is enough to fail.
    void shippedBaseIsUpToDate()
    {
        const QByteArray expected = agents::bytesOf(shippedBase());
        // Only the presence of the variable counts: setting it to 0 still rewrites the file. Unset
        // it to go back to plain checking.
        if (qEnvironmentVariableIsSet("SUITE_WRITE_AGENTS_INF"))
            QVERIFY(testsupport::writeAll(shippedPath(), expected));
        // Runs after a write too, so the write mode also proves that the bytes reached the disk.
        QCOMPARE(testsupport::readAll(shippedPath()), expected);
    }

    // Checks the table before its texts are cut or converted. An overlong text would otherwise
    // lose its end silently, as recordLayout shows with 300 characters.
    void shippedTextsFitTheirFields()
    {
        for (const RegistroError &r : shippedBase()) {
            for (const QString &t : {r.descripcion, r.causa, r.solucion}) {
                // Room for both brackets, and every character in the code page.
                QVERIFY2(t.size() <= agents::TextLength - 2, qPrintable(t));
                // A character outside the code page cannot survive the trip to one byte and back,
                // so the decoded text would differ from the original.
                QCOMPARE(platform::cp1252::decode(platform::cp1252::encode(t)), t);
                // Reading stops at the first closing bracket, so a text holding one would be shown
                // cut: "[a]b]" gives only "a".
                QVERIFY(!t.contains(QLatin1Char(']')));
            }
        }
    }

    // The list is written by hand, one row for each number. A constant added to platform::err is
    // not checked until it is added here as well, along with a record in the table.
    void everyPlatformErrorIsExplained_data()
    {
        // The column name and type must match the QFETCH in the test below, which looks the value
        // up by both.
        QTest::addColumn<int>("number");
        namespace e = platform::err;
        // Each row is named after its number, so a failure report says directly which error has no
        // explanation.
        for (int n : {e::ReturnWithoutGoSub,  e::InvalidProcedureCall, e::Overflow,
                      e::OutOfMemory,         e::SubscriptOutOfRange,  e::DivisionByZero,
                      e::TypeMismatch,        e::BadFileNameOrNumber,  e::FileNotFound,
                      e::BadFileMode,         e::FileAlreadyOpen,      e::DeviceIOError,
                      e::FileAlreadyExists,   e::BadRecordLength,      e::DiskFull,
                      e::InputPastEndOfFile,  e::BadRecordNumber,      e::BadFileName,
                      e::DeviceUnavailable,   e::PermissionDenied,     e::DiskNotReady,
                      e::PathFileAccessError, e::PathNotFound,         e::ObjectNotSet,
                      e::InvalidUseOfNull,    e::InvalidPropertyValue, e::InvalidPropertyArrayIndex,
                      e::InvalidPicture,      e::PrinterError,         e::DialogCancelled})
            QTest::addRow("%d", n) << n;
    }
    void everyPlatformErrorIsExplained()
    {
        QFETCH(int, number);
        // Searches the file on disk, not the table, so a record added to the table but not yet
        // written to the asset fails here too.
        const std::optional<RegistroError> r = agents::find(shippedPath(), number);
        // A failed QVERIFY returns from the function, so the dereferences below run only when a
        // record was found.
        QVERIFY(r);
        QVERIFY(!r->descripcion.isEmpty());
        QVERIFY(!r->causa.isEmpty());
        QVERIFY(!r->solucion.isEmpty());
    }

    // Pins the binary format: a four-byte number followed by three text fields of 255 bytes,
    // starting at 4, 259 and 514. The three texts cover a short one with accents, an empty one and
    // one too long for its field.
    void recordLayout()
    {
        const platform::Record rec = agents::makeRecord({-2, "Ñandú", "", QString(300, QLatin1Char('x'))});
        // 4 + 3 * 255 = 769 bytes, whatever the length of the texts.
        QCOMPARE(rec.length(), 769);
        // The number is a signed 32-bit integer stored low byte first: -2 is FFFFFFFE, which gives
        // fe ff ff ff.
        QCOMPARE(rec.bytes().left(4), QByteArray::fromHex("feffffff"));
        // One byte for each character: five letters and two brackets make 7. The literal is split
        // because a hex escape takes every hex digit that follows, and the "a" would be read as
        // part of \xd1.
        QCOMPARE(rec.bytes().mid(4, 7), QByteArray("[\xd1"
                                                   "and\xfa]"));
        // The rest of the field is filled with blanks: 255 - 7 = 248, which runs from 11 up to the
        // next field at 259.
        QCOMPARE(rec.bytes().mid(11, 248), QByteArray(248, ' '));
        // An empty text still gets its pair of brackets.
        QCOMPARE(rec.bytes().mid(259, 2), QByteArray("[]"));
        // Cut to the field: the closing bracket is lost and the text runs to the end.
        QCOMPARE(rec.bytes().mid(514, 255), QByteArray("[") + QByteArray(254, 'x'));
        // Reading back has to cope with the cut field: with no closing bracket, the text is all
        // that follows the opening one, here 254 of the 300 characters.
        const RegistroError back = agents::readRecord(rec);
        QCOMPARE(back.codigo, -2);
        QCOMPARE(back.descripcion, QStringLiteral("Ñandú"));
        QCOMPARE(back.causa, QString());
        QCOMPARE(back.solucion, QString(254, QLatin1Char('x')));
    }

    // The first character is dropped and the text runs to the first closing bracket, or to the end
    // if there is none. Blanks inside the brackets belong to the text, while the padding after
    // them does not.
    void quitaEspacios_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("padded") << "[Disco lleno]     "
                                << "Disco lleno";
        QTest::newRow("blanks inside stay") << "[ a  b ]  "
                                            << " a  b ";
        QTest::newRow("empty brackets") << "[]   "
                                        << "";
        QTest::newRow("bracket inside ends it") << "[a]b]"
                                                << "a";
        QTest::newRow("no closing bracket") << "[abc"
                                            << "abc";
        QTest::newRow("one character") << "["
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
    }
    void quitaEspacios()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(agents::QUITAESPACIOS(text), shown);
    }

    // Builds 101 records: numbers 1001 to 1099 in places 1 to 99, then number 7 twice, in places
    // 100 and 101.
    void firstRecordWinsAndLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Agents.inf");
        QList<RegistroError> records;
        for (int i = 1; i <= 99; ++i)
            records.append({1000 + i, "d", "c", "s"});
        records.append({7, "cien", "c", "s"});
        records.append({7, "ciento uno", "c", "s"});
        QVERIFY(testsupport::writeAll(path, agents::bytesOf(records)));
        // Both records match, and the earlier one is returned.
        QCOMPARE(agents::find(path, 7)->descripcion, QStringLiteral("cien"));
        // With a limit of 99 the search ends before place 100, so the number counts as not found
        // although the file holds it.
        QVERIFY(!agents::find(path, 7, 99));
        // The limit is inclusive: 1099 sits in place 99 and is still reached.
        QVERIFY(agents::find(path, 1099, 99));
    }

    // The place of a new record comes from the count of whole records, not from the file size, so
    // the fields stay aligned after an interrupted write.
    void appendsAfterTheWholeRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Agents.inf");
        // Two whole records and a torn third: the new one replaces the torn part.
        QByteArray bytes = agents::bytesOf({{1, "a", "b", "c"}, {2, "a", "b", "c"}});
        // The file is now 2 * 769 + 100 = 1638 bytes long, which holds two whole records.
        bytes.append(QByteArray(100, 'z'));
        QVERIFY(testsupport::writeAll(path, bytes));
        // The result is the place of the new record, counted from 1.
        QCOMPARE(agents::append(path, {3, "X", "SIN DETERMINAR", "SIN DETERMINAR"}), 3);
        const QByteArray after = testsupport::readAll(path);
        // A size of exactly three records shows that the torn bytes were overwritten and not kept
        // before or after the new one.
        QCOMPARE(after.size(), 3 * 769);
        QCOMPARE(after.left(2 * 769), bytes.left(2 * 769));
        QCOMPARE(agents::find(path, 3)->causa, QStringLiteral("SIN DETERMINAR"));
    }

    // A lookup has a side effect: if the file is missing, it is created with no records and the
    // answer is empty.
    void missingBaseIsCreatedEmpty()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Agents.inf");
        // Must come first, since this call is what creates the file checked below.
        QVERIFY(!agents::find(path, 53));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(QFileInfo(path).size(), 0);
        // An empty file takes its first record at place 1.
        QCOMPARE(agents::append(path, {53, "X", "Y", "Z"}), 1);
    }
};

// Supplies main with the Qt application object. The moc file included after it is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_agents_inf)
#include "tst_agents_inf.moc"
