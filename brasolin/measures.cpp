#include "brasolin/measures.h"

#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/number_format.h"
#include "platform/regional.h"

#include <QKeyEvent>

namespace brasolin {

std::optional<double> readNumber(QStringView text)
{
    QString t = text.trimmed().toString();
    if (t.isEmpty() || t.count(u',') + t.count(u'.') > 1)
        return std::nullopt;
    t.replace(u',', u'.');
    try {
        return platform::numfmt::cDbl(t, u'.');
    } catch (const platform::RuntimeError &) {
        return std::nullopt;
    }
}

double numberOrRaise(QStringView text)
{
    const auto n = readNumber(text);
    if (!n)
        platform::raise(platform::err::TypeMismatch);
    return *n;
}

QChar decimalSeparator(const platform::Regional &regional)
{
    const QString d = regional.decimalSeparator();
    return d.isEmpty() ? QChar(u'.') : d.front();
}

QString numberText(double value, QChar decimal)
{
    return platform::numfmt::toText(value, decimal);
}

QString typedNumberText(const QString &typed, QChar decimal)
{
    QString t = typed;
    for (QChar &c : t)
        if (c == u',' || c == u'.')
            c = decimal;
    return t;
}

bool acceptable(Measure measure, double value)
{
    switch (measure) {
    case Measure::StampWidth:
    case Measure::StampHeight:
        // The rows of a sheet follow one another by the stamp's height.
        return value > 0 && value <= 10000;
    case Measure::Copies:
        // The printer's copy count is a 16-bit whole number.
        return value >= 0 && value <= 32767;
    default:
        return value >= -10000 && value <= 10000;
    }
}

std::optional<double> acceptedValue(Measure measure, QStringView text)
{
    const auto n = readNumber(text);
    if (!n || !acceptable(measure, *n))
        return std::nullopt;
    return n;
}

QString refusalMessage(Measure measure)
{
    switch (measure) {
    case Measure::StampWidth:
        return QStringLiteral(
            "Atención: el ancho del sello debe ser un número de milímetros mayor que cero.");
    case Measure::StampHeight:
        return QStringLiteral("Atención: el alto del sello debe ser un número de milímetros mayor que cero.");
    case Measure::Copies:
        return QStringLiteral("Atención: el número de copias debe ser un número entre 0 y 32767.");
    case Measure::BottomMargin:
        return QStringLiteral("Atención: el pie de página debe ser un número de milímetros.");
    case Measure::LeftMargin:
        return QStringLiteral("Atención: el margen izquierdo debe ser un número de milímetros.");
    case Measure::TopMargin:
        return QStringLiteral("Atención: el margen superior debe ser un número de milímetros.");
    case Measure::Spacing:
        return QStringLiteral("Atención: la separación entre billetes debe ser un número de milímetros.");
    case Measure::OffsetX:
        return QStringLiteral("Atención: el offset horizontal debe ser un número de milímetros.");
    case Measure::OffsetY:
        return QStringLiteral("Atención: el offset vertical debe ser un número de milímetros.");
    }
    return {};
}

const QString &refusalTitle()
{
    static const QString title = QStringLiteral("Agente de configuración");
    return title;
}

MeasureField::MeasureField(QLineEdit *box, Measure measure, platform::Dialogs &dialogs)
    : QObject(box), box_(box), measure_(measure), dialogs_(dialogs), accepted_(box->text())
{
    connect(box_, &QLineEdit::textEdited, this, [this] { editing_ = true; });
    connect(box_, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!editing_ && acceptedValue(measure_, text))
            accepted_ = text;
    });
    connect(box_, &QLineEdit::editingFinished, this, [this] { check(); });
    box_->installEventFilter(this);
}

double MeasureField::acceptedNumber() const
{
    return readNumber(accepted_).value_or(0);
}

bool MeasureField::check()
{
    if (acceptedValue(measure_, box_->text())) {
        accepted_ = box_->text();
        editing_ = false;
        return true;
    }
    // Leaving the box for the message box ends the edit again; the good value is
    // back by then, so that second end passes.
    if (checking_)
        return false;
    checking_ = true;
    editing_ = false;
    box_->setText(accepted_);
    dialogs_.msgBox(refusalMessage(measure_), platform::vb::vbExclamation, refusalTitle());
    checking_ = false;
    return false;
}

bool MeasureField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == box_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !acceptedValue(measure_, box_->text())) {
            check();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brasolin
