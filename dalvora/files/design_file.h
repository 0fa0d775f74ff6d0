#pragma once
// The design file of DalvoraV4: lottery design files (.LOT) and basic models (.MBS),
// one and the same layout. Plain text in code page 1252, one value a line, CR LF; the
// reader knows its place only by counting lines. The codec works on a snapshot of what
// the file holds, so the main window's LeeArchivo and GuardaArchivo only copy its
// controls and record into a DisenoArchivo and back.
//
// Geometry is kept as the window keeps it, single-precision centimetres, each figure
// with the file's millimetres (1 mm = 1440 / 25.4 twips) while it keeps its value.

#include "dalvora/datos_participacion.h"
#include "participation/model/documento_papeleta.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

namespace dalvora {

struct DisenoArchivo {
    // The file holds the layout, the amounts, the draw date, the entity, the pictures'
    // paths and the numbering base of the record. The reader also derives the
    // record's picture frames (cm) from the picture lines, as the window's fitting of
    // the pictures expects them; they are not written.
    DatosParticipacion datos = registroDelArchivo();
    // The slip: boxes, shapes, lines and both of the advertiser's pictures. The donation
    // box's visibility (RichTextBox2[2].Visible) also gives the record's DONATIVOS on reading.
    participation::DocumentoPapeleta documento;

    // A file that ends after its last box has numbering base 1; a design without a
    // file has no amounts yet.
    static DatosParticipacion registroDelArchivo()
    {
        DatosParticipacion d;
        d.BaseNum = 1;
        d.Total = 0;
        d.Coste = 0;
        d.Donativo = 0;
        d.Dia.clear();
        d.Mes.clear();
        d.Mesletras.clear();
        return d;
    }

    bool operator==(const DisenoArchivo &) const = default;
};

// A step of the reader that failed: the run-time error, the file line it concerns
// (1-based; the line that could not be read for a read past the end) and the value.
struct ErrorLectura {
    int numero = 0;
    QString descripcion;
    int linea = 0;
    QString paso; // "Shape1.Height", "RichTextBox2(3).TextRTF", "BaseNum", "Open", ...
};

struct ResultadoLectura {
    // In the order met. A file that could not be opened or that ends before its last
    // box record is done gives one error and no more: reading stops there.
    QList<ErrorLectura> errores;
    bool conBaseNum = false; // the file went on after box 13
    bool conImagen2 = false; // ... and held the whole section of picture 1
};

// The millimetres the window's scale switch gives for centimetres, and back: reading
// gives the centimetres whose millimetres are the ones read, so a file of ours read
// and written again has the same bytes. Raises 6 beyond single range.
float mmDesdeCm(float cm);
float cmDesdeMm(float mm);

// The design as the file's bytes. Raises 6 for a measure beyond single range.
QByteArray escribeDiseno(const DisenoArchivo &diseno);
// Writes the design over the file at path, whole or not at all: a failure raises
// (75/76 when it cannot be created, 61/70/75 when it cannot be completed) and leaves
// any earlier file as it was.
void GuardaArchivo(const QString &path, const DisenoArchivo &diseno);

// Reads a design over `diseno`: what the file holds replaces it, a step that fails
// leaves its value as it was, and sections the file does not reach stay untouched;
// a file that ends after box 13 gives BaseNum 1 and keeps picture 1.
ResultadoLectura leeDiseno(const QByteArray &bytes, DisenoArchivo &diseno);
ResultadoLectura LeeArchivo(const QString &path, DisenoArchivo &diseno);

} // namespace dalvora
