/*
 * Drives the error agent's modal window through mostrarHacer, which shows it, waits and returns
 * the user's choice. Each test queues an answer first; it runs while the window is open and copies
 * out what it needs, and the checks follow once the call returns. The choice also travels through
 * the RespuestaAgente global, so the tests compare both.
 */
#include "hacer_test_door.h"
#include "korvad/hacer.h"
#include "korvad_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_hacer : public QObject {
    Q_OBJECT
private slots:
    void looksAsDesigned()
    {
        KorvadFixture f;
        QStringList captions;
        // Copies of the texts, because the window is already unloaded by the time mostrarHacer
        // returns.
        QString texto, titulo;
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            const korvad::hacerTestDoor h = door(static_cast<korvad::hacer &>(d));
            titulo = d.windowTitle();
            for (auto *b : h.Command1)
                captions << b->text();
            texto = h.Label1->text();
            QVERIFY(h.Label1->isVisible());
            QVERIFY(h.Line1->isVisible() && h.Line2->isVisible());
            // Ends the modal call; no button is needed here, as the answer is not looked at.
            d.close();
        });
        korvad::mostrarHacer(f.app);
        QCOMPARE(titulo, QStringLiteral("Agente de errores"));
        QCOMPARE(captions, (QStringList{"&Repetir", "&Ignorar", "&Cancelar"}));
        QCOMPARE(texto,
                 QStringLiteral(
                     "      Según el tipo de error producido, el sistema queda inmerso en un bucle infinito, "
                     "con lo que el usuario no tiene más opción que cerrar el sistema pulsando las teclas "
                     "Ctrl+Alt+ Supr. El Sistema Dalvora le da la opción de elegir la operación a realizar "
                     "con el error pro- ducido. Puede pulsar en repetir para intentar realizar la operación "
                     "de nuevo, o bien ignorar el error producido y continuar con la operación solicitada. "
                     "Si pulsa en repetir o ignorar y el error persiste, recomendamos que pulse en cancelar "
                     "para abortar la operación solicitada."));
    }

    // Each button leaves its index as the answer and closes the window; the close box,
    // and a load without an answer, leave "cancel". A previous answer never carries over.
    void answers_data()
    {
        QTest::addColumn<int>("boton"); // -1: the close box
        QTest::addColumn<int>("respuesta");
        QTest::newRow("Repetir") << 0 << 0;
        QTest::newRow("Ignorar") << 1 << 1;
        QTest::newRow("Cancelar") << 2 << 2;
        QTest::newRow("close box") << -1 << 2;
    }
    void answers()
    {
        QFETCH(int, boton);
        QFETCH(int, respuesta);
        KorvadFixture f;
        QCOMPARE(f.app.module1().RespuestaAgente, 0); // before the first load
        // Neither the untouched 0 nor the 2 that loading sets, so a leftover answer can be told
        // apart.
        f.app.module1().RespuestaAgente = 1;          // an earlier answer
        bool oculta = false;
        f.dialogs.answer([&](QDialog &d) {
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            // The row's number is the button's index in Command1; -1 never reaches the array and
            // stands for closing without a button.
            QPushButton *const pulsado =
                boton < 0 ? nullptr : door(static_cast<korvad::hacer &>(d)).Command1[std::size_t(boton)];
            // Loading has already replaced the earlier 1 with 2, before any click. That is why the
            // close box yields cancel, and why the 1 expected in the "Ignorar" row can only come
            // from its button.
            QCOMPARE(f.app.module1().RespuestaAgente, 2);
            if (!pulsado)
                d.close();
            else
                QTest::mouseClick(pulsado, Qt::LeftButton);
            oculta = !d.isVisible();
        });
        // The returned value and the global must agree; a caller may read either.
        QCOMPARE(korvad::mostrarHacer(f.app), respuesta);
        QCOMPARE(int(f.app.module1().RespuestaAgente), respuesta);
        QVERIFY(oculta);
        QVERIFY(!f.app.isHacerLoaded());
    }
};

QTEST_MAIN(tst_hacer)
#include "tst_hacer.moc"
