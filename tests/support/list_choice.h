#pragma once
// An entry of a drop-down list chosen as the user chooses it: the list opened, the
// entry clicked in it.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QtTest>

namespace testsupport {

inline void eligeDeLaLista(QComboBox *combo, const QString &entrada)
{
    const int i = combo->findText(entrada);
    QVERIFY2(i >= 0, qPrintable(entrada));
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    const QModelIndex item = list->model()->index(i, 0);
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    // The window finishes with the click before the user's next move.
    QCoreApplication::processEvents();
    QCOMPARE(combo->currentText(), entrada);
}

} // namespace testsupport
