#pragma once
// The numbers of the stamp window: measures, copies, margins and offsets in
// millimetres. They are read whether written with "," or "." (the participation
// program may have switched the user's separators when it started us) and written
// with the user's decimal separator. A box that holds no acceptable number keeps its
// last good value, so nothing later has to deal with a text that is not a number.

#include <QLineEdit>
#include <QObject>
#include <QString>
#include <QStringView>
#include <functional>
#include <optional>

namespace platform {
class Dialogs;
class Regional;
} // namespace platform

namespace brasolin {

// The whole text (blanks around it aside) as a number, "," or "." being the decimal
// point; no number for an empty text, a text with anything else, or two separators.
std::optional<double> readNumber(QStringView text);
// The same, raising error 13 when the text is not a number.
double numberOrRaise(QStringView text);

// The user's decimal separator ("." when none is set).
QChar decimalSeparator(const platform::Regional &regional);
// A number in the user's format, as the general conversion writes it: 25,5.
QString numberText(double value, QChar decimal);
// A typed number with its decimal point turned into the user's separator, otherwise
// as typed: "25.50" is written "25,50" for a user with the decimal comma.
QString typedNumberText(const QString &typed, QChar decimal);

// What each box accepts.
enum class Measure {
    StampWidth,   // Ancho: more than 0
    StampHeight,  // Alto: more than 0
    Copies,       // nc: 0 to 32767
    BottomMargin, // Bin
    LeftMargin,   // Izq
    TopMargin,    // Sup
    Spacing,      // Inter
    OffsetX,      // OfX
    OffsetY,      // OfY
};

bool acceptable(Measure measure, double value);
// The value of a text when it is acceptable for the measure.
std::optional<double> acceptedValue(Measure measure, QStringView text);
// What the user is told when a box holds something else.
QString refusalMessage(Measure measure);
const QString &refusalTitle();

// Keeps a line edit to acceptable numbers. An acceptable text set from code, or one
// the user leaves the box with, becomes its last good value; when the user ends an
// edit (Enter, leaving the box) on anything else, the box gets that value back and is
// told why. Enter on a refused text goes no further (it does not press the window's
// default button).
class MeasureField : public QObject {
    Q_OBJECT
public:
    MeasureField(QLineEdit *box, Measure measure, platform::Dialogs &dialogs);

    Measure measure() const { return measure_; }
    QLineEdit *box() const { return box_; }
    // The last acceptable text the box held.
    const QString &acceptedText() const { return accepted_; }
    double acceptedNumber() const;

    // Ends an edit: true when the box holds an acceptable number; otherwise puts the
    // last good value back, tells the user and returns false.
    bool check();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *box_;
    Measure measure_;
    platform::Dialogs &dialogs_;
    QString accepted_;
    bool checking_ = false;
    bool editing_ = false; // the user has typed since the last good value
};

} // namespace brasolin
