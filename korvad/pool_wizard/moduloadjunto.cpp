#include "korvad/pool_wizard/moduloadjunto.h"

#include "korvad/datos_participacion.h"
#include "korvad/main_window_access.h"

namespace korvad {

moduloadjunto::moduloadjunto(MainWindowAccess &main, QWidget *parent) : QDialog(parent), main_(main)
{
    setObjectName(QStringLiteral("moduloadjunto"));
    setWindowTitle(QStringLiteral("Asistente para crear participaciones para quinielas"));
    resize(640, 390);
    Form_Load();
}

void moduloadjunto::Form_Load()
{
    main_.datos().TIPOAS = true;
}

} // namespace korvad
