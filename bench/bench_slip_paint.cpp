// What a repaint of DalvoraV4's slip surface costs, offscreen: the default slip, then the
// same with lines given to "Autorización:" and to the large text that run over the boxes
// below them (whose grounds then give way to those lines), each box brought to the front
// as a grab does. Each figure is the middle of 9 rounds of 100 repaints of the surface.

#include "bench_support.h"
#include "dalvora/startup.h"
#include "dalvora/window/frmMain.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextCursor>
#include <cstdio>

namespace {

double msPerRepaint(QWidget &surface)
{
    constexpr int rounds = 9, repaints = 100;
    QList<double> ms;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < repaints; ++i)
            surface.repaint();
        ms.append(double(t.nsecsElapsed()) / 1e6 / repaints);
    }
    return bench::median(ms);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    QTemporaryDir dir;
    bench::Session session(dir.filePath("ws"));
    session.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the checks pass
    session.dialogs.answer(platform::ScriptedDialogs::ModalAction([](QDialog &) {})); // the wizard
    if (!dalvora::Main(session.app)) {
        std::fprintf(stderr, "start-up did not reach the main window\n");
        return 1;
    }
    dalvora::frmMain &w = session.app.frmMainForm();
    w.show();
    QWidget &surface = *w.RichTextBox2[1]->parentWidget();
    QApplication::processEvents();
    std::printf("default slip:           %.3f ms a repaint of the surface\n", msPerRepaint(surface));

    for (const int over : {1, 13}) {
        participation::SlipBox &box = *w.RichTextBox2[std::size_t(over)];
        QTextCursor c(box.document());
        c.movePosition(QTextCursor::End);
        for (int i = 2; i < 8; ++i)
            c.insertText(QStringLiteral("\nlinea%1").arg(i));
    }
    for (const int front : {2, 5})
        w.RichTextBox2[std::size_t(front)]->raise();
    QApplication::processEvents();
    std::printf("lines over other boxes: %.3f ms a repaint of the surface\n", msPerRepaint(surface));
    return 0;
}
