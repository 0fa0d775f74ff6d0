#pragma once
// Korvad's main window over a temporary workstation, shown, with a folder of logos
// outside the program folder and the pictures a test needs: bitmaps, and placeable
// metafiles whose own size is an exact number of centimetres.

#include "frmMain_test_door.h"
#include "korvad/window/frmMain.h"
#include "korvad_fixture.h"
#include "participation/window/LISTAR.h"
#include "participation/window/helper_windows.h"
#include "participation/window/listar_test_door.h"
#include "participation/window/resumen.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace logo {

using Question = platform::ScriptedDialogs::Question;
using Modal = platform::ScriptedDialogs::ModalAction;

inline bool makeBitmap(const QString &path, int w, int h, QColor colour = Qt::red)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img.save(path, "BMP");
}

// A placeable metafile of `w` x `h` twips (567 a centimetre): a filled rectangle
// over its whole frame.
inline bool makeMetafile(const QString &path, int w, int h)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    s.setByteOrder(QDataStream::LittleEndian);
    const quint16 header[10] = {0xCDD7, 0x9AC6, 0, 0, 0, quint16(w), quint16(h), 1440, 0, 0};
    quint16 checksum = 0;
    for (quint16 word : header) {
        s << word;
        checksum ^= word;
    }
    s << checksum;
    const QList<QList<qint16>> records = {
        {0x020B, 0, 0},                       // SETWINDOWORG
        {0x020C, qint16(h), qint16(w)},       // SETWINDOWEXT
        {0x02FA, 5, 0, 0, 0, 0},              // CREATEPENINDIRECT, no outline
        {0x012D, 0},                          // SELECTOBJECT
        {0x02FC, 0, 0x00FF, 0x0000, 0},       // CREATEBRUSHINDIRECT solid red
        {0x012D, 1},                          // SELECTOBJECT
        {0x041B, qint16(h), qint16(w), 0, 0}, // RECTANGLE
        {0x0000},                             // EOF
    };
    quint32 words = 9;
    quint32 largest = 0;
    for (const auto &r : records) {
        words += 2 + quint32(r.size());
        largest = std::max(largest, 2 + quint32(r.size()));
    }
    s << quint16(1) << quint16(9) << quint16(0x0300) << words << quint16(2) << largest << quint16(0);
    for (const auto &r : records) {
        s << quint32(2 + r.size()) << quint16(r.at(0));
        for (qsizetype i = 1; i < r.size(); ++i)
            s << r.at(i);
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool near(double a, double b, double tolerance = 1e-4)
{
    return std::abs(a - b) <= tolerance;
}

// The frame of `Image5` in the window's centimetres.
inline constexpr double kMarcoAncho = 2505 / korvad::TwipsPorCmVentana;
inline constexpr double kMarcoAlto = 2745 / korvad::TwipsPorCmVentana;
inline constexpr double kMarcoLeft = 3630 / korvad::TwipsPorCmVentana;
inline constexpr double kMarcoTop = 1215 / korvad::TwipsPorCmVentana;

// The error agent: "&Aceptar" (the retry choice then follows) or its close box.
inline Modal agente(bool acepta = false)
{
    return [acepta](QDialog &d) {
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto *agent = qobject_cast<participation::LISTAR *>(&d);
        QVERIFY(agent);
        if (acepta)
            QTest::mouseClick(door(*agent).Command1[1], Qt::LeftButton);
        else
            d.close();
    };
}

struct LogoFixture : KorvadFixture {
    LogoFixture() : w(app.frmMainForm())
    {
        fotos = dir.filePath("fotos");
        QDir().mkpath(fotos);
        w.showNormal();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&w)); }();
        dialogs.questions.clear();
    }
    QString backup(const QString &name) const { return programFile("COPIA DE IMÁGENES/" + name); }
    QString rutas() const { return programFile("RUTAS.DAT"); }
    QStringList messages() const
    {
        QStringList out;
        for (const Question &q : dialogs.questions) {
            if (q.kind == platform::ScriptedDialogs::Kind::Message)
                out << q.text;
        }
        return out;
    }
    bool agentShown() const
    {
        for (const Question &q : dialogs.questions) {
            // The window itself is gone by now: known by its caption (the retry choice,
            // which shares it, only ever follows the agent).
            if (q.kind == platform::ScriptedDialogs::Kind::Modal &&
                q.title == QStringLiteral("Agente de errores"))
                return true;
        }
        return false;
    }
    QStringList log() { return app.helpers().resumen().lines(); }
    korvad::DatosParticipacion &d() { return w.datos; }
    // The slip without a logo: the placeholder stretched into the frame of `Image5`,
    // which is also the frame the next logo is fitted into.
    void verifySinLogo()
    {
        participation::ImageBox &img = *door(w).Image1;
        QVERIFY(img.Stretch());
        QVERIFY(img.picture().toImage() == door(w).Image5->picture().toImage());
        QVERIFY(near(img.Left(), kMarcoLeft) && near(img.Top(), kMarcoTop));
        QVERIFY(near(img.Width(), kMarcoAncho) && near(img.Height(), kMarcoAlto));
        QVERIFY(near(d().ancho, kMarcoAncho));
        QVERIFY(near(d().alto, kMarcoAlto));
        QVERIFY(near(d().LEF, kMarcoLeft));
    }

    korvad::frmMain &w;
    QString fotos;
};

} // namespace logo
