// The main toolbar: 31 entries addressed by key and by index, one click handler. The
// style, alignment and colour commands act on the current box (`indice`); the two
// toggles are the add mode of the group and the line tool.

#include "dalvora/dalvora_app.h"
#include "dalvora/window/frmMain.h"
#include "dalvora/window/shared_windows.h"
#include "platform/dialogs.h"
#include "platform/errors.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolBar>

namespace dalvora {

namespace {

enum class Kind { Normal, Check, Separator, Placeholder };

struct Entry {
    const char *key; // also the tooltip unless `tip` is given
    const char *tip;
    Kind kind;
};

// In the bar's order; the index of an entry is its position from 1.
const Entry toolbarEntries[] = {
    {"Nuevo", nullptr, Kind::Normal},
    {"Abrir", nullptr, Kind::Normal},
    {"Guardar", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Imprimir", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Negrita", nullptr, Kind::Check},
    {"Cursiva", nullptr, Kind::Check},
    {"Subrayado", nullptr, Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Alinear a la izquierda", nullptr, Kind::Check},
    {"Centrar", nullptr, Kind::Check},
    {"Alinear a la derecha", nullptr, Kind::Check},
    {"Justificar", nullptr, Kind::Check},
    {"", nullptr, Kind::Separator},
    {"", nullptr, Kind::Placeholder},
    {"", nullptr, Kind::Separator},
    {"Modo automático", nullptr, Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Añadir", "Añadir al grupo (igual con tecla Shift)", Kind::Check},
    {"Aling", "Alinear objetos", Kind::Normal},
    {"Editar", "Editar caja de texto actual", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"tamagno", "Variar tamaño del logotipo", Kind::Normal},
    {"insertar", "Cambiar imagen", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Linea", "Dibujar línea", Kind::Check},
    {"", nullptr, Kind::Separator},
    {"Calculadora", "Abre la calculadora del sistema", Kind::Normal},
    {"", nullptr, Kind::Separator},
    {"Tcolor", "Color del texto", Kind::Normal},
};

const char *const KeyProperty = "toolbarKey";

// The pictures of the buttons, drawn at 16 x 16.
QIcon drawnIcon(const QString &key)
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(32, 32, 32);
    p.setPen(QPen(ink, 1.5));
    auto letter = [&](const QString &text, bool bold, bool italic, bool underline) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPixelSize(14);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
    };
    auto lines = [&](int align) { // 0 left, 1 centre, 2 right, 3 justified
        p.setPen(QPen(ink, 1.2));
        for (int i = 0; i < 5; ++i) {
            const int y = 3 + i * 2 + (i > 0 ? i : 0) / 2;
            const int w = (align == 3 || i % 2 == 0) ? 12 : 8;
            int x = 2;
            if (align == 1)
                x = 2 + (12 - w) / 2;
            else if (align == 2)
                x = 14 - w;
            p.drawLine(QPointF(x, y + 0.5), QPointF(x + w, y + 0.5));
        }
    };
    if (key == QStringLiteral("Negrita"))
        letter(QStringLiteral("N"), true, false, false);
    else if (key == QStringLiteral("Cursiva"))
        letter(QStringLiteral("K"), false, true, false);
    else if (key == QStringLiteral("Subrayado"))
        letter(QStringLiteral("S"), false, false, true);
    else if (key == QStringLiteral("Alinear a la izquierda"))
        lines(0);
    else if (key == QStringLiteral("Centrar"))
        lines(1);
    else if (key == QStringLiteral("Alinear a la derecha"))
        lines(2);
    else if (key == QStringLiteral("Justificar"))
        lines(3);
    else if (key == QStringLiteral("Imprimir")) {
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    } else if (key == QStringLiteral("Modo automático")) {
        p.setBrush(QColor(40, 120, 200));
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.setPen(Qt::white);
        letter(QStringLiteral("A"), true, false, false);
    } else if (key == QStringLiteral("Añadir")) {
        p.drawRect(QRectF(1.5, 1.5, 7, 7));
        p.drawRect(QRectF(7.5, 7.5, 7, 7));
    } else if (key == QStringLiteral("Aling")) {
        p.drawLine(QPointF(2, 1), QPointF(2, 15));
        p.fillRect(QRectF(3, 3, 10, 3), ink);
        p.fillRect(QRectF(3, 9, 6, 3), ink);
    } else if (key == QStringLiteral("Editar")) {
        p.drawLine(QPointF(3, 13), QPointF(13, 3));
        p.drawLine(QPointF(2, 14), QPointF(5, 14));
    } else if (key == QStringLiteral("tamagno")) {
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.drawLine(QPointF(4, 12), QPointF(12, 4));
        p.drawLine(QPointF(8, 4), QPointF(12, 4));
        p.drawLine(QPointF(12, 4), QPointF(12, 8));
    } else if (key == QStringLiteral("insertar")) {
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        QPainterPath hill;
        hill.moveTo(2, 13);
        hill.lineTo(6, 7);
        hill.lineTo(9, 11);
        hill.lineTo(11, 9);
        hill.lineTo(14, 13);
        p.fillPath(hill, QColor(60, 140, 60));
    } else if (key == QStringLiteral("Linea")) {
        p.drawLine(QPointF(2, 14), QPointF(14, 2));
    } else if (key == QStringLiteral("Calculadora")) {
        p.drawRect(QRectF(2.5, 1.5, 11, 13));
        p.drawRect(QRectF(4.5, 3.5, 7, 3));
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(QRectF(4.5 + c * 2.5, 8.5 + r * 2.5, 1.5, 1.5), ink);
    } else if (key == QStringLiteral("Tcolor")) {
        letter(QStringLiteral("A"), true, false, false);
        p.fillRect(QRectF(2, 13, 12, 3), QColor(220, 0, 0));
    }
    p.end();
    return QIcon(pm);
}

QIcon iconFor(const QString &key)
{
    QStyle *style = QApplication::style();
    if (key == QStringLiteral("Nuevo"))
        return style->standardIcon(QStyle::SP_FileIcon);
    if (key == QStringLiteral("Abrir"))
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    if (key == QStringLiteral("Guardar"))
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    return drawnIcon(key);
}

} // namespace

QString frmMain::Key(const QAction *button)
{
    return button ? button->property(KeyProperty).toString() : QString();
}

QAction *frmMain::Button(const QString &key) const
{
    for (QAction *b : Buttons)
        if (b && !key.isEmpty() && Key(b) == key)
            return b;
    return nullptr;
}

bool frmMain::ButtonDown(int index) const
{
    QAction *b = Buttons.value(index);
    return b && b->isChecked();
}

void frmMain::setButtonDown(int index, bool down)
{
    if (QAction *b = Buttons.value(index); b && b->isCheckable())
        b->setChecked(down);
}

void frmMain::buildToolbar()
{
    tbToolBar->setIconSize(QSize(16, 16));
    tbToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Buttons.clear();
    Buttons.append(nullptr);
    for (const Entry &e : toolbarEntries) {
        QAction *a = nullptr;
        switch (e.kind) {
        case Kind::Separator:
            a = tbToolBar->addSeparator();
            break;
        case Kind::Placeholder: {
            // The room of the two font lists.
            auto *room = new QWidget(tbToolBar);
            room->setObjectName(QStringLiteral("tbToolBar_fontLists"));
            auto *layout = new QHBoxLayout(room);
            layout->setContentsMargins(2, 0, 2, 0);
            layout->setSpacing(4);
            Combo1->setParent(room);
            Combo1->setFixedWidth(150);
            Combo2->setParent(room);
            Combo2->setFixedWidth(60);
            layout->addWidget(Combo1);
            layout->addWidget(Combo2);
            a = tbToolBar->addWidget(room);
            break;
        }
        default: {
            const QString key = QString::fromUtf8(e.key);
            a = tbToolBar->addAction(iconFor(key), QString());
            a->setToolTip(e.tip ? QString::fromUtf8(e.tip) : key);
            a->setObjectName(QStringLiteral("tbToolBar_%1").arg(Buttons.size()));
            a->setProperty(KeyProperty, key);
            a->setCheckable(e.kind == Kind::Check);
            break;
        }
        }
        Buttons.append(a);
    }
    connect(tbToolBar, &QToolBar::actionTriggered, this, [this](QAction *a) { tbToolBar_ButtonClick(a); });
}

void frmMain::tbToolBar_ButtonClick(QAction *Button)
{
    // A failing step is skipped without a word and the next one runs; only the colour
    // command looks at whether something failed.
    bool cancelled = false;
    auto step = [&](auto &&s) {
        try {
            s();
        } catch (const platform::RuntimeError &) {
            cancelled = true;
        }
    };
    auto box = [&]() -> SlipBox & {
        if (datos.indice < 0 || datos.indice >= 14)
            platform::raise(platform::err::SubscriptOutOfRange);
        return *RichTextBox2[datos.indice];
    };
    const QString key = Key(Button);
    if (key == QStringLiteral("Nuevo")) {
        step([&] { mnuFileNew_Click(); });
    } else if (key == QStringLiteral("Abrir")) {
        step([&] { FileOpen_CLICK(); });
    } else if (key == QStringLiteral("Guardar")) {
        step([&] { FileSave_Click(); });
    } else if (key == QStringLiteral("Imprimir")) {
        step([&] { mnuFilePrint_Click(); });
    } else if (key == QStringLiteral("Aling")) {
        step([&] { mnuAling_Click(); });
    } else if (key == QStringLiteral("Modo automático")) {
        step([&] { mnuModoAutomatico_Click(); });
    } else if (key == QStringLiteral("tamagno")) {
        step([&] { mnuTama_Click(); });
    } else if (key == QStringLiteral("insertar")) {
        step([&] { Image1_DblClick(0); });
    } else if (key == QStringLiteral("Calculadora")) {
        step([&] { mnucalc_Click(outsidePrograms(app_)); });
    } else if (key == QStringLiteral("Editar")) {
        step([&] { EditarCaja(); });
    } else if (key == QStringLiteral("Negrita")) {
        // A mixed selection reads as not bold: the click makes all of it bold.
        step([&] { box().setSelBold(!box().SelBold().value_or(false)); });
        step([&] { datos.modifica = true; });
    } else if (key == QStringLiteral("Cursiva")) {
        step([&] { box().setSelItalic(!box().SelItalic().value_or(false)); });
        step([&] { datos.modifica = true; });
    } else if (key == QStringLiteral("Subrayado")) {
        step([&] { box().setSelUnderline(!box().SelUnderline().value_or(false)); });
        step([&] { datos.modifica = true; });
    } else if (key == QStringLiteral("Alinear a la izquierda") || key == QStringLiteral("Centrar") ||
               key == QStringLiteral("Alinear a la derecha") || key == QStringLiteral("Justificar")) {
        static const char *const family[] = {"Alinear a la izquierda", "Centrar", "Alinear a la derecha",
                                             "Justificar"};
        static const int alignment[] = {platform::RichTextBox::rtfLeft, platform::RichTextBox::rtfCenter,
                                        platform::RichTextBox::rtfRight, platform::RichTextBox::rtfLeft};
        int which = 0;
        while (key != QString::fromUtf8(family[which]))
            ++which;
        step([&] { this->Button(key)->setChecked(true); });
        step([&] { box().setSelAlignment(alignment[which]); });
        for (int k = 0; k < 4; ++k)
            if (k != which)
                step([&] { this->Button(QString::fromUtf8(family[k]))->setChecked(false); });
        step([&] { datos.modifica = true; });
        step([&] { CajaJustificada.at(datos.indice) = which == 3; });
    } else if (key == QStringLiteral("Añadir")) {
        // Each mode switches the other one off, button and all, so the two buttons
        // always show the mode that is on.
        if (!modoGrupo) {
            step([&] { this->Button(QStringLiteral("Añadir"))->setChecked(true); });
            modoGrupo = true;
            datos.pulsada = true;
            datos.dibujar = false;
            modoLinea = false;
            step([&] { this->Button(QStringLiteral("Linea"))->setChecked(false); });
        } else {
            step([&] { this->Button(QStringLiteral("Añadir"))->setChecked(false); });
            datos.pulsada = false;
            modoGrupo = false;
        }
    } else if (key == QStringLiteral("Linea")) {
        if (modoLinea) {
            modoLinea = false;
            datos.dibujar = false;
            step([&] { this->Button(QStringLiteral("Linea"))->setChecked(false); });
        } else {
            modoLinea = true;
            datos.dibujar = true;
            datos.pulsada = false;
            modoGrupo = false;
            step([&] { this->Button(QStringLiteral("Linea"))->setChecked(true); });
            step([&] { this->Button(QStringLiteral("Añadir"))->setChecked(false); });
        }
    } else if (key == QStringLiteral("Tcolor")) {
        QColorDialog dlgCommonDialog(QColor(0, 0, 0), this);
        dlgCommonDialog.setObjectName(QStringLiteral("dlgCommonDialog"));
        QColor chosen;
        step([&] {
            if (app_.dialogs().showModal(dlgCommonDialog) != QDialog::Accepted)
                platform::raise(platform::err::DialogCancelled);
            chosen = dlgCommonDialog.selectedColor().isValid() ? dlgCommonDialog.selectedColor()
                                                               : dlgCommonDialog.currentColor();
        });
        if (cancelled)
            return;
        step([&] { box().setSelColor(chosen); });
        step([&] { datos.modifica = true; });
    }
}

} // namespace dalvora
