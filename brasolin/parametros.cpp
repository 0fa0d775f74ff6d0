// The stamp settings file "parametros.dat": the last design and the page setup, one
// value a line, read at start and written on demand and on closing.

#include "brasolin/Principal.h"
#include "brasolin/measures.h"
#include "platform/codepage1252.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/regional.h"
#include "platform/rich_text.h"
#include "platform/text_file.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace brasolin {

namespace {

const QString Identificacion = QStringLiteral("BRASOLIN - SELLADOR DE BILLETES - LOTERIA NACIONAL");
const QString FinDeRegistro = QStringLiteral("FINDEREGISTRO");

// A line that must hold an acceptable value for its box; error 13 otherwise, which
// stops the reading there.
double leerMedida(Measure measure, const QString &line)
{
    const auto value = acceptedValue(measure, line);
    if (!value)
        platform::raise(platform::err::TypeMismatch);
    return *value;
}

QString verdad(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

bool Principal::LeerParametros()
{
    for (int i = 0; i < 4; ++i)
        if (!PRE[i]->isHidden()) {
            ModeloActual = std::int16_t(i);
            break;
        }
    const QChar decimal = decimalSeparator(services_.regional);
    try {
        platform::TextFileReader file(parametrosPath());
        file.lineInput();

        const std::int16_t modelo = platform::numfmt::cInt(numberOrRaise(file.lineInput()));
        if (modelo < 0 || modelo > 3)
            platform::raise(platform::err::SubscriptOutOfRange);
        Modelo[modelo]->setChecked(true);
        ModeloActual = modelo;
        if (modelo == 0) {
            Toolbar1->setVisible(false);
            Toolbar1->setEnabled(false);
        }

        Ancho->setText(numberText(leerMedida(Measure::StampWidth, file.lineInput()), decimal));
        Alto->setText(numberText(leerMedida(Measure::StampHeight, file.lineInput()), decimal));
        RutaImagen = file.lineInput();
        nc->setText(QString::number(platform::numfmt::cLng(leerMedida(Measure::Copies, file.lineInput()))));

        // The stored rich text spans lines; its line breaks mean nothing in RTF.
        QString textoLeido;
        for (QString linea = file.lineInput(); linea != FinDeRegistro; linea = file.lineInput())
            textoLeido += linea;
        const QByteArray rtf = platform::cp1252::encode(textoLeido);
        for (int i = 1; i <= 3; ++i)
            texto[i]->setTextRTF(rtf);
        TextoActual = rtf;

        VerMarco = file.lineInput() == QLatin1String("True");
        showFrame(VerMarco);
        Toolbar1->Buttons(QStringLiteral("rec"))->setChecked(VerMarco);
        VerLinea = file.lineInput() == QLatin1String("True");
        showLine(VerLinea);
        Toolbar1->Buttons(QStringLiteral("lin"))->setChecked(VerLinea);

        Izq = leerMedida(Measure::LeftMargin, file.lineInput());
        Sup = leerMedida(Measure::TopMargin, file.lineInput());
        Inter = leerMedida(Measure::Spacing, file.lineInput());
        gs->setChecked(file.lineInput() == QLatin1String("1"));
        OfX = leerMedida(Measure::OffsetX, file.lineInput());
        OfY = leerMedida(Measure::OffsetY, file.lineInput());
        mau->setChecked(file.lineInput() == QLatin1String("1"));
    } catch (const platform::RuntimeError &) {
        services_.dialogs.msgBox(QStringLiteral("NO SE PUEDEN CARGAR LOS PARÁMETROS."),
                                 platform::vb::vbOKOnly, ModuloSellador::programName());
        return false;
    }
    return true;
}

bool Principal::GuardarParametros()
{
    const QChar decimal = decimalSeparator(services_.regional);
    // The custom format shows no text box; the others hold the same text since the
    // last switch.
    platform::RichTextBox *box = ModeloActual >= 1 && ModeloActual <= 3 ? texto[ModeloActual] : texto[3];
    try {
        platform::TextFileWriter file(parametrosPath());
        file.printLine(Identificacion);
        file.printLine(platform::numfmt::printForm(ModeloActual));
        // A box holding something that is not a number is saved with its last good value.
        file.printLine(typedNumberText(AnchoField->acceptedText(), decimal));
        file.printLine(typedNumberText(AltoField->acceptedText(), decimal));
        file.printLine(RutaImagen);
        file.printLine(typedNumberText(ncField->acceptedText(), decimal));

        // The rich text goes out as the box gives it, then a line break: its own final
        // line break leaves an empty line before the end mark, as the files the shops
        // already have do. The reader joins the lines, so the empty one adds nothing.
        const QStringList lineas =
            platform::cp1252::decode(box->TextRTF()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        for (const QString &linea : lineas)
            file.printLine(linea);
        file.printLine(FinDeRegistro);

        file.printLine(verdad(VerMarco));
        file.printLine(verdad(VerLinea));
        file.printLine(numberText(Izq, decimal));
        file.printLine(numberText(Sup, decimal));
        file.printLine(numberText(Inter, decimal));
        file.printLine(gs->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        file.printLine(numberText(OfX, decimal));
        file.printLine(numberText(OfY, decimal));
        file.printLine(mau->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        file.commit();
    } catch (const platform::RuntimeError &e) {
        // The old file stays as it was: nothing replaces it until the new one is whole.
        services_.dialogs.msgBox(
            QStringLiteral(
                "Atención: no se han podido guardar los parámetros; se conserva el archivo anterior. "
                "Error: [") +
                QString::number(e.number()) + QStringLiteral("]") + e.description() +
                QStringLiteral("\n..¿Cuando? Al guardar los parámetros del sellador."),
            platform::vb::vbExclamation, QStringLiteral("Agente de errores"));
        return false;
    }
    return true;
}

} // namespace brasolin
