/*
 * Converts print runs to fixed-length slots and keeps them in a history file whose records are
 * numbered from 1. A run passes through in two steps: registroDeTirada builds a record with
 * Resultado false and anade stores it and returns its number, then completa takes that number to
 * set the flag at the end. encode and decode share one table of offsets, so a field changed in one
 * must change in the other. HistorialTrabajos holds nothing but the path, and each operation opens
 * the file afresh.
 */
#include "participation/printing/registro_trabajo.h"

#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/record_file.h"

#include <QFileInfo>

namespace participation {

namespace {
namespace numfmt = platform::numfmt;
using platform::Record;
using platform::RecordFile;

// Byte offsets of the fields in the slot.
constexpr int OfFecha = 0, LenFecha = 15;
constexpr int OfHora = 15, LenHora = 15;
// Each offset is the previous one plus that field's size, with no gaps: 30 + 256 = 286, then three
// 4-byte integers lead to 298. The 16-bit integers and the booleans take two bytes each, which is
// why OfPapel, OfResultado, OfPrueba and OfTotal lie two apart.
constexpr int OfFichero = 30, LenRuta = 256;
constexpr int OfDesde = 286;
constexpr int OfHasta = 290;
constexpr int OfBase = 294;
constexpr int OfTipo = 298;
constexpr int OfImagen = 300;
constexpr int OfPapel = 556;
constexpr int OfResultado = 558;
constexpr int OfPrueba = 560;
constexpr int OfTotal = 562;
constexpr int OfIdent = 570, LenIdent = 256;
constexpr int OfCoste = 826;
static_assert(OfCoste + 8 == RegistroTrabajo::LongitudCampos);

// A path keeps at most 255 characters, so the field always ends in a blank.
constexpr int MaxRuta = LenRuta - 1;

} // namespace

QByteArray RegistroTrabajo::encode() const
{
    Record r(Longitud);
    r.setText(OfFecha, LenFecha, Fecha);
    r.setText(OfHora, LenHora, Hora);
    r.setText(OfFichero, LenRuta, Fichero.left(MaxRuta));
    r.setInt32(OfDesde, Desde);
    r.setInt32(OfHasta, Hasta);
    r.setInt32(OfBase, Base);
    r.setInt16(OfTipo, Tipo);
    r.setText(OfImagen, LenRuta, Imagen.left(MaxRuta));
    r.setInt16(OfPapel, Papel);
    r.setBoolean(OfResultado, Resultado);
    r.setBoolean(OfPrueba, Prueba);
    r.setFloat64(OfTotal, TOTAL);
    r.setText(OfIdent, LenIdent, IDENT);
    r.setFloat64(OfCoste, COSTE);
    return r.bytes();
}

RegistroTrabajo RegistroTrabajo::decode(const QByteArray &slot)
{
    const Record r(slot, Longitud);
    RegistroTrabajo t;
    t.Fecha = r.text(OfFecha, LenFecha);
    t.Hora = r.text(OfHora, LenHora);
    t.Fichero = r.text(OfFichero, LenRuta);
    t.Desde = r.int32(OfDesde);
    t.Hasta = r.int32(OfHasta);
    t.Base = r.int32(OfBase);
    t.Tipo = r.int16(OfTipo);
    t.Imagen = r.text(OfImagen, LenRuta);
    t.Papel = r.int16(OfPapel);
    t.Resultado = r.boolean(OfResultado);
    t.Prueba = r.boolean(OfPrueba);
    t.TOTAL = r.float64(OfTotal);
    t.IDENT = r.text(OfIdent, LenIdent);
    t.COSTE = r.float64(OfCoste);
    return t;
}

QString textoFechaHistorial(const QDate &fecha)
{
    // Ten characters, so the text fits the 15 of its field. An invalid date gives an empty text.
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString textoHoraHistorial(const QTime &hora)
{
    return hora.toString(QStringLiteral("HH:mm:ss"));
}

RegistroTrabajo registroDeTirada(const DatosTirada &d)
{
    RegistroTrabajo t;
    const PrintValues &v = d.valores;
    t.Prueba = v.testSheetApplied;
    t.Base = v.base;
    const bool porParticipacion = v.porParticipaciones;
    // The flag picks which pair of typed values becomes the range, and IDENT below records that
    // choice, as Desde and Hasta alone do not tell sheets from participations. A half rounds to
    // the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    t.Desde = numfmt::cLng(porParticipacion ? v.pi : v.desde);
    t.Hasta = numfmt::cLng(porParticipacion ? v.pf : v.hasta);
    t.Fecha = textoFechaHistorial(d.momento.date());
    t.Hora = textoHoraHistorial(d.momento.time());
    t.Fichero = d.ficheroLOT;
    t.Imagen = d.FicheroIMG1;
    // Stays false until completa runs, so a run that stops halfway remains in the history as not
    // completed.
    t.Resultado = false;
    t.Papel = d.papel;
    t.Tipo = d.Tipo;
    t.IDENT = porParticipacion ? QStringLiteral("CORRELATIVA") : QString();
    t.TOTAL = d.Total;
    t.COSTE = d.Coste;
    return t;
}

HistorialTrabajos::HistorialTrabajos(QString ruta) : ruta_(std::move(ruta)) {}

qint64 HistorialTrabajos::cuenta() const
{
    // Tested first so that a history not yet started counts as zero instead of reaching the
    // MustExist open.
    if (!QFileInfo::exists(ruta_))
        return 0;
    return RecordFile(ruta_, RegistroTrabajo::Longitud, RecordFile::Open::MustExist).recordCount();
}

qint64 HistorialTrabajos::anade(const RegistroTrabajo &registro)
{
    RecordFile file(ruta_, RegistroTrabajo::Longitud);
    const Record slot(registro.encode(), RegistroTrabajo::Longitud);
    if (file.recordCount() == 0) {
        // Record 1 is never listed: keep it out of the runs. The reserved record and
        // the run's go in one write, as one double-length record, so a failure leaves
        // the file as it was.
        QByteArray pareja(RegistroTrabajo::Longitud, '\0');
        pareja.append(slot.bytes());
        // With slots of double length, record 1 covers the bytes of ordinary records 1 and 2,
        // hence the returned number 2.
        RecordFile(ruta_, RegistroTrabajo::Longitud * 2).write(1, Record(pareja, int(pareja.size())));
        return 2;
    }
    return file.append(slot);
}

void HistorialTrabajos::completa(qint64 numero, const std::optional<QString> &ident)
{
    RecordFile file(ruta_, RegistroTrabajo::Longitud, RecordFile::Open::MustExist);
    if (numero < 1 || numero > file.recordCount())
        platform::raise(platform::err::BadRecordNumber);
    // Changes the stored slot directly. Going through decode and encode would replace whatever
    // lies past the fields with zero bytes.
    Record slot = file.read(numero);
    slot.setBoolean(OfResultado, true);
    // Without a value the stored IDENT stays; a present but empty text still overwrites it.
    if (ident)
        slot.setText(OfIdent, LenIdent, *ident);
    file.write(numero, slot);
}

RegistroTrabajo HistorialTrabajos::lee(qint64 numero) const
{
    const RecordFile file(ruta_, RegistroTrabajo::Longitud, RecordFile::Open::MustExist);
    if (numero < 1 || numero > file.recordCount())
        platform::raise(platform::err::BadRecordNumber);
    return RegistroTrabajo::decode(file.read(numero).bytes());
}

QList<RegistroTrabajo> HistorialTrabajos::leeTodos() const
{
    QList<RegistroTrabajo> todos;
    if (!QFileInfo::exists(ruta_))
        return todos;
    const RecordFile file(ruta_, RegistroTrabajo::Longitud, RecordFile::Open::MustExist);
    const qint64 n = file.recordCount();
    todos.reserve(n);
    // Record numbers start at 1 and list indexes at 0, so record i lands at index i - 1.
    for (qint64 i = 1; i <= n; ++i)
        todos.append(RegistroTrabajo::decode(file.read(i).bytes()));
    return todos;
}

} // namespace participation
