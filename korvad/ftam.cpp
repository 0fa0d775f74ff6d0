/*
 * Lays out a small fixed-size dialog with two text fields and a button that closes it as accepted.
 * The text is neither parsed nor checked here, so the caller must cope with whatever was typed.
 */
#include "korvad/ftam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace korvad {

namespace {

// The parent owns the label and deletes it, so callers keep only a plain pointer.
QLabel *etiqueta(QWidget *parent, const char *name, const QString &text, QRect where)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(where);
    return l;
}

QLineEdit *campo(QWidget *parent, const char *name, QRect where)
{
    auto *e = new QLineEdit(QStringLiteral("0.00"), parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(where);
    return e;
}

} // namespace

ftam::ftam(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ftam"));
    setWindowTitle(QStringLiteral("Tamaños especiales"));
    setFixedSize(300, 130);
    Label1 = etiqueta(this, "Label1", QStringLiteral("Tamaño horizontal:"), QRect(15, 16, 120, 22));
    anch = campo(this, "anch", QRect(140, 14, 100, 24));
    Label3 = etiqueta(this, "Label3", QStringLiteral("cm"), QRect(248, 16, 30, 22));
    Label2 = etiqueta(this, "Label2", QStringLiteral("Tamaño vertical:"), QRect(15, 50, 120, 22));
    alt = campo(this, "alt", QRect(140, 48, 100, 24));
    Label4 = etiqueta(this, "Label4", QStringLiteral("cm"), QRect(248, 50, 30, 22));
    Command1 = new QPushButton(QStringLiteral("&Ok"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(105, 88, 90, 30);
    // Enter pressed in either field then acts as a click on this button.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &ftam::Command1_Click);
}

void ftam::Command1_Click()
{
    // Hides the window and sets its result without clearing the fields, so their text can still be
    // read afterwards.
    done(QDialog::Accepted);
}

} // namespace korvad
