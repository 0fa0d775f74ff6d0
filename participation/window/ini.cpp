/*
 * Lets the user pick the model a program starts with and saves the choice in a small text file of
 * section names followed by values. Construction lists the model files and reads the present
 * settings; a pick enables the accept button; accepting rewrites the whole file and then updates
 * the globals. The reader and the writer must agree on the section layout, and settings not edited
 * here are carried through.
 */
#include "participation/window/ini.h"

#include "participation/window/error_trap.h"
#include "participation/window/helper_windows.h"
#include "participation/window/twips.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "platform/workstation.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace participation {

namespace {

QLabel *label(QWidget *parent, const char *name, const QString &text, double left, double top, double width,
              double height)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(twips::font(QStringLiteral("MS Sans Serif"), 8.25));
    twips::place(l, left, top, width, height);
    return l;
}

} // namespace

// `helpers` is kept by reference and used again when saving, so it must outlive the window.
ini::ini(HelperWindows &helpers, IniGlobals globals, QWidget *parent)
    : QDialog(parent), helpers_(helpers), globals_(globals)
{
    setObjectName(QStringLiteral("ini"));
    const QString &sistema = helpers_.profile().systemName;
    setWindowTitle(QStringLiteral("Modelo predeterminado para <Inicio de ") + sistema + u'>');
    twips::clientSize(this, 6960, 4620);

    Label1 = label(this, "Label1", QStringLiteral("Modelo predeterminado:"), 120, 120, 2400, 255);
    lmod = label(this, "lmod", QString(), 2520, 120, 4320, 255);
    QFont bold = lmod->font();
    bold.setBold(true);
    lmod->setFont(bold);
    Label2 =
        label(this, "Label2",
              QStringLiteral("Lista de modelos disponibles en el directorio <Modelos> de ") + sistema + u':',
              120, 480, 6720, 255);
    FLB = new QListWidget(this);
    FLB->setObjectName(QStringLiteral("FLB"));
    FLB->setSelectionMode(QAbstractItemView::SingleSelection);
    twips::place(FLB, 120, 780, 6720, 2160);
    Label3 = label(this, "Label3", QStringLiteral("Nuevo modelo predeterminado:"), 120, 3060, 6720, 255);
    lnmod = label(this, "lnmod",
                  QStringLiteral("           ---------------< Seleccione un modelo de la lista "
                                 ">----------------------"),
                  120, 3360, 6720, 255);
    cmdOK = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // With auto-default off on both buttons, Enter in the list neither saves nor cancels.
    cmdOK->setAutoDefault(false);
    // Stays disabled until FLB_Click() has taken a pick, so the file cannot be rewritten just by
    // opening the window and accepting.
    cmdOK->setEnabled(false);
    twips::place(cmdOK, 3480, 3960, 1575, 435);
    cmdCANCEL = new QPushButton(QStringLiteral("&Cancelar"), this);
    cmdCANCEL->setObjectName(QStringLiteral("cmdCANCEL"));
    cmdCANCEL->setAutoDefault(false);
    twips::place(cmdCANCEL, 5220, 3960, 1575, 435);

    // A pick is a selection (a click or the arrow keys): the list taking the focus as
    // the window opens makes its first entry current without selecting it, no pick.
    connect(FLB, &QListWidget::itemSelectionChanged, this, [this] {
        // Losing a selection emits the signal too; without this test FLB_Click() would fall back
        // to the current item and count it as a pick.
        if (!FLB->selectedItems().isEmpty())
            FLB_Click();
    });
    connect(cmdOK, &QPushButton::clicked, this, &ini::cmdOK_Click);
    connect(cmdCANCEL, &QPushButton::clicked, this, &ini::cmdCANCEL_Click);

    // Runs last because it fills the list and the label created above.
    Form_Load();
}

QString ini::fichero() const
{
    return helpers_.workstation().nativePath(helpers_.programFolder() + QStringLiteral("\\InicioDLV3.txt"));
}

void ini::Form_Load()
{
    // The basic models, as a file list with the pattern "*.MBS" shows them.
    const QDir modelos(
        helpers_.workstation().nativePath(helpers_.programFolder() + QStringLiteral("\\Modelos")));
    FLB->clear();
    // The pattern ignores case, so "a.mbs" is listed as well. A missing folder gives an empty
    // list, which leaves nothing to pick and the accept button disabled.
    FLB->addItems(modelos.entryList({QStringLiteral("*.MBS")}, QDir::Files, QDir::Name | QDir::IgnoreCase));

    // A file that cannot be read, or that ends right after a section name, leaves what
    // was read so far: the user can still pick a model and write the file anew.
    try {
        platform::TextFileReader file(fichero());
        while (!file.atEnd()) {
            // Section names match in either case. Lines that match no branch, such as the regional
            // section and its value, are passed over one by one.
            const QString valor = file.input().toUpper();
            // Reset for each line read here, so a section following [INICIO] turns it false again;
            // cmdOK_Click() writes [INICIO] last.
            InicioLeido = false;
            if (valor == QStringLiteral("[INICIO]")) {
                const QString marca = file.input();
                InicioLeido = true;
                // The value after [INICIO] is consumed even when it is not the marker; the model
                // then keeps its earlier value. For "[INICIO]", "-->", "Uno.MBS" the model becomes
                // "Uno.MBS".
                if (marca == QStringLiteral("-->"))
                    ModeloElegido = file.input();
                lmod->setText(ModeloElegido);
            } else if (valor == QStringLiteral("[CALCULADORA]")) {
                // Only "1" turns it on. The value is kept because saving rewrites the file from
                // scratch and would otherwise lose it.
                Calculadora = file.input() == QStringLiteral("1");
            }
        }
    } catch (const platform::RuntimeError &) {
    }
}

void ini::FLB_Click()
{
    const QList<QListWidgetItem *> selected = FLB->selectedItems();
    QListWidgetItem *item = selected.isEmpty() ? FLB->currentItem() : selected.first();
    if (!item)
        return;
    // Overwrites the model read from the file; `lmod` goes on showing the old one beside the new
    // one in `lnmod`.
    ModeloElegido = item->text();
    lnmod->setText(ModeloElegido);
    cmdOK->setEnabled(true);
}

void ini::cmdOK_Click()
{
    // The separator comes from the globals, not from the file, with a point when none is set.
    const QString separador =
        globals_.SeparadorDecimal.isEmpty() ? QStringLiteral(".") : globals_.SeparadorDecimal;
    // An error in any of the writes skips commit(), is reported by trapError() and makes it return
    // false.
    const bool escrito = trapError(
        helpers_, QStringLiteral("..¿Cuando? En plena ejecución, al guardar el archivo de inicio."), [&] {
            platform::TextFileWriter file(fichero());
            // Each section name comes directly before its value, as Form_Load() expects. With the
            // calculator off the file reads "[CONFIGURACIÓN REGIONAL]", ".", "[CALCULADORA]", "0",
            // "[INICIO]", "-->" and the model name.
            for (const QString &l :
                 {QStringLiteral("[CONFIGURACIÓN REGIONAL]"), separador, QStringLiteral("[CALCULADORA]"),
                  Calculadora ? QStringLiteral("1") : QStringLiteral("0"), QStringLiteral("[INICIO]"),
                  QStringLiteral("-->"), ModeloElegido})
                file.printLine(l);
            file.commit();
        });
    if (!escrito)
        return; // the window stays up: the user may try again or cancel
    // The file now holds the section, so the model counts from now on.
    globals_.InicioDefinido = true;
    // Set only after a successful write, so a failed save leaves the globals as they were.
    globals_.ModeloInicio = ModeloElegido;
    accept();
}

void ini::cmdCANCEL_Click()
{
    // Neither the file nor the globals have been touched by a pick, so there is nothing to undo.
    reject();
}

void muestraIni(HelperWindows &helpers, IniGlobals globals, QWidget *parent)
{
    // A new window for each call, so the folder and the file are read again every time. The result
    // of the modal show is not used: an accepted choice has already been stored by cmdOK_Click().
    ini window(helpers, globals, parent);
    helpers.dialogs().showModal(window);
}

} // namespace participation
