// The lottery wizard's "&Aceptar": everything the wizard holds goes over to the main
// window's record and slip (prices, donation, logo, advertiser, validity dates,
// numbers and stars, depositary, game pictures) and the wizard is hidden. Each step
// is trapped on its own: a failing one is logged and shown in the error agent, and
// the next one runs whatever the user answers there.

#include "korvad/datos_participacion.h"
#include "korvad/files/imagenes_sistema.h"
#include "korvad/korvad_services.h"
#include "korvad/lottery_wizard/Form11.h"
#include "korvad/lottery_wizard/aplica_loteria.h"
#include "korvad/main_window_access.h"
#include "korvad/module1.h"
#include "korvad/pool_wizard/importes_asistente.h"
#include "korvad/pool_wizard/logo_asistente.h"
#include "participation/window/PONTEXTO.h"
#include "participation/window/error_trap.h"
#include "participation/window/slip_objects.h"
#include "participation/wizard/bloque_anunciante.h"
#include "participation/wizard/edicion_boleto.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/pictures.h"
#include "platform/rich_text.h"
#include "platform/units.h"
#include "platform/workstation.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace korvad {

namespace {

namespace nf = platform::numfmt;
using importes::reemplazaImporte;
using participation::PONTEXTO;

const QString kNinguno = QStringLiteral("Ninguno");
const QString kCuandoSalida = QStringLiteral("..¿Cuando? A la salida del asistente.");

} // namespace

void Form11::Aceptar_Click()
{
    // What the wizard writes into the slip is no edit of the user's.
    main_.writeAsProgram([this] { pasaAlBoleto(); });
    accept();
}

void Form11::pasaAlBoleto()
{
    auto paso = [&](auto &&step) { participation::trapError(app_.helpers(), kCuandoSalida, step); };
    Module1 &m = app_.module1();
    DatosParticipacion &d = main_.datosParticipacion();

    // 1. The donation and the line above the price with donation.
    if (Option1[1]->isChecked()) {
        paso([&] { main_.cajaBoleto(2).setVisible(false); });
        d.DONATIVOS = false;
        paso([&] {
            LineaCm l = main_.Line1Cm();
            l.X2 = l.X1;
            l.Y2 = l.Y1;
            main_.setLine1Cm(l);
        });
    } else {
        paso([&] { main_.cajaBoleto(2).setVisible(true); });
        d.DONATIVOS = true;
        paso([&] {
            const LineaCm l = main_.Line1Cm();
            if (l.X1 == l.X2 && l.Y1 == l.Y2) {
                const MarcoCm c3 = main_.marcoCaja(3);
                main_.setLine1Cm({c3.Left - 0.2, c3.Top - 0.3, c3.Left + c3.Width + 0.2, c3.Top - 0.3});
            }
        });
    }

    // 2. The logo, when one was chosen. The picture is read first: the record names
    // the logo the slip shows, so a file that cannot be read leaves both as they were.
    if (logo->text() != kNinguno && logo_->LogoCambiado)
        paso([&] {
            const QString ruta = logo->text();
            const platform::Picture imagen = platform::loadPicture(app_.workstation().nativePath(ruta));
            const QSizeF tw = imagen.naturalSizeTwips();
            const double W = tw.width() / TwipsPorCmRaton;
            const double H = tw.height() / TwipsPorCmRaton;
            if (d.ancho == 0 || d.alto == 0)
                platform::raise(W == 0 || H == 0 ? platform::err::Overflow : platform::err::DivisionByZero);
            const auto g = participation::asistente::marcoLogo(W, H, d.ancho, d.alto, d.LEF);
            participation::ImageBox &img = main_.imagenBoleto(1);
            d.ficheroIMG = ruta;
            img.hide();
            img.setStretch(false);
            img.setPicture(imagen);
            img.setWidth(float(g.Width));
            img.setHeight(float(g.Height));
            img.setLeft(float(g.Left));
            img.show();
            img.setStretch(true);
        });

    // 3 and 4.
    paso([&] { PONTEXTO(Autorizacion->text(), main_.cajaBoleto(13)); });
    paso([&] { d.Total = nf::val(Total->text()); });

    // 5. The old amounts in the price boxes, while the record still holds them.
    const double costeViejo = d.Coste;
    const double donativoViejo = d.Donativo;
    paso([&] { reemplazaImporte(main_.cajaBoleto(1), costeViejo, nf::val(Coste->text())); });
    paso([&] { reemplazaImporte(main_.cajaBoleto(2), donativoViejo, nf::val(Donativo->text())); });
    paso([&] {
        reemplazaImporte(main_.cajaBoleto(3), costeViejo + donativoViejo, nf::val(CosteTotal->text()));
    });
    paso([&] {
        reemplazaImporte(main_.cajaBoleto(7), costeViejo + donativoViejo, nf::val(CosteTotal->text()));
    });

    // 6 and 7.
    paso([&] { main_.setLabel2Caption(participation::asistente::rotuloArchivo(d.ficheroLOT)); });
    paso([&] { d.Donativo = nf::val(Donativo->text()); });
    paso([&] { d.Coste = nf::val(Coste->text()); });

    // 8. The participation number's placeholder, with the new total and price.
    paso([&] {
        const QString marcador = participation::asistente::marcadorNumero(d.Total, d.Coste);
        PONTEXTO(marcador, main_.cajaBoleto(8));
        PONTEXTO(marcador, main_.cajaBoleto(9));
    });

    // 9 and 10. The advertiser's record takes the fields even when its box is left alone.
    paso([&] { PONTEXTO(textoDepositario(), main_.cajaBoleto(12)); });
    d.anunciante = participation::leeAnunciante(camposAnunciante());

    // 11 and 12.
    if (!Check2->isChecked()) {
        paso([&] { PONTEXTO(Text1->Text(), main_.cajaBoleto(0)); });
        paso([&] { PONTEXTO(Text1->Text(), main_.cajaBoleto(11)); });
    }
    if (!Check1->isChecked())
        paso([&] {
            const participation::Anunciante a = participation::leeAnunciante(camposAnunciante());
            participation::asistente::ConstruyeBloqueAnunciante(a, *RichTextBox1, main_.cajaBoleto(6));
        });

    // 13. The numbers and stars or keys.
    if (!Check3->isChecked()) {
        int juego = -1;
        for (int i = 0; i < int(Option2.size()); ++i)
            if (Option2[std::size_t(i)]->isChecked())
                juego = i;
        paso([&] {
            RTF2->setText(QString());
            for (int n = 1; n <= 54; ++n)
                m.NumerosBoleto[std::size_t(n)] = m.NumerosMarcados[std::size_t(n)];
            for (int k = 0; k <= 10; ++k)
                m.EstrellasBoleto[std::size_t(k)] = m.EstrellasMarcadas[std::size_t(k)];
            RTF2->setText(textoNumeros(m.NumerosBoleto, m.EstrellasBoleto, juego));
            RTF1->setTextRTF(RTF2->TextRTF());
        });
        paso([&] { PONTEXTO(RTF1->Text(), main_.cajaBoleto(4)); });
        paso([&] { PONTEXTO(RTF1->Text(), main_.cajaBoleto(10)); });
    }

    // 14. The game's pictures, upright and turned.
    paso([&] {
        for (int i = 0; i < int(Option2.size()); ++i)
            if (Option2[std::size_t(i)]->isChecked()) {
                const GamePictures imagenes = picturesOf(familyOf(LotteryGame(i)), m.TablaImagenesJuego);
                main_.imagenBoleto(2).setPicture(imagenes.arriba);
                main_.imagenBoleto(3).setPicture(imagenes.girada);
            }
    });

    // 15 to 17. Ticked by code, the boxes run their handlers: the wizard's data changed.
    Check1->setChecked(true);
    Check2->setChecked(true);
    Check3->setChecked(true);
    d.modifica = amodifica;
}

} // namespace korvad
