#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/workstation.h"
#include "support/churned_folder.h"
#include "support/not_a_file.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>
#include <random>
#include <sys/inotify.h>
#include <unistd.h>

using namespace platform;
using namespace platform::vb;

namespace {

// Runs `f` on the modal window once the dialog under test is up.
void whenModal(std::function<void(QWidget *)> f)
{
    // The timer cannot fire before an event loop runs, and the blocking dialog call is what runs
    // one, so this has to be called before that call. `f` is captured by copy because whenModal
    // has returned by the time it is used.
    QTimer::singleShot(0, [f] {
        QWidget *w = QApplication::activeModalWidget();
        QVERIFY(w);
        f(w);
    });
}

// The type a chooser's list shows for `name` in the folder it shows, once it has one.
QString listedType(QFileDialog &dlg, const QString &name)
{
    // The object names are those Qt gives the parts of its own file dialog. No list, no such entry
    // and a type not yet known all give an empty string, so callers can poll until the answer is
    // not empty.
    auto *list = dlg.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return QString();
    const QAbstractItemModel *m = list->model();
    // Rows are counted under the root index, which is the folder shown; without it the model would
    // answer for the top of the file system. Column 0 holds the name and column 2 the type.
    for (int r = 0; r < m->rowCount(list->rootIndex()); ++r) {
        const QModelIndex row = m->index(r, 0, list->rootIndex());
        if (row.data().toString() == name)
            return m->index(r, 2, list->rootIndex()).data().toString();
    }
    return QString();
}

// The names a chooser's list shows in the folder it shows.
QStringList listedNames(QFileDialog &dlg)
{
    QStringList names;
    // The details tree is asked even when the chooser shows its plain list. Names come in the
    // order of the model's rows, so callers test with contains() and not by position.
    auto *list = dlg.findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!list)
        return names;
    const QAbstractItemModel *m = list->model();
    for (int r = 0; r < m->rowCount(list->rootIndex()); ++r)
        names.append(m->index(r, 0, list->rootIndex()).data().toString());
    return names;
}

// A person looking through the chooser's list for `ms` milliseconds, without leaving
// the folder: clicks on entries, with Shift and Ctrl too, the arrow keys, the column
// heads (sorting), the view buttons, and a name typed into "Nombre de fichero" and
// taken back.
void lookAround(QFileDialog &dlg, std::mt19937 &random, int ms)
{
    auto *list = dlg.findChild<QListView *>(QStringLiteral("listView"));
    auto *details = dlg.findChild<QTreeView *>(QStringLiteral("treeView"));
    auto *name = dlg.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *listButton = dlg.findChild<QToolButton *>(QStringLiteral("listModeButton"));
    auto *detailButton = dlg.findChild<QToolButton *>(QStringLiteral("detailModeButton"));
    QVERIFY(list && details && name && listButton && detailButton);
    QElapsedTimer clock;
    clock.start();
    // The time is looked at between actions only, so the last one may run a little past `ms`. A
    // chooser that has closed meanwhile ends the loop as well.
    while (clock.elapsed() < ms && dlg.isVisible()) {
        // Chosen anew on each round, since the view buttons below may have switched the mode and a
        // click has to land on the view that is showing.
        QAbstractItemView *view = dlg.viewMode() == QFileDialog::Detail
                                      ? static_cast<QAbstractItemView *>(details)
                                      : static_cast<QAbstractItemView *>(list);
        const int rows = view->model()->rowCount(view->rootIndex());
        // Where an entry is shown, as a person aims at one.
        const auto rowPoint = [&] {
            // Tries up to 20 random points for one that lies on an entry. In a nearly empty list
            // all may miss, and the centre is then clicked whether or not an entry is there. The
            // remainder is taken unsigned, so a width of 300 gives 0 to 299.
            const QRect shown = view->viewport()->rect();
            for (int tries = 0; tries < 20; ++tries) {
                const QPoint at(int(random() % unsigned(shown.width())),
                                int(random() % unsigned(shown.height())));
                if (view->indexAt(at).isValid())
                    return at;
            }
            return shown.center();
        };
        // The draw is 0 to 10: a plain click has two chances in eleven, each other action one, and
        // 9 and 10 do nothing but wait, as a person pauses.
        switch (random() % 11) {
        case 0:
        case 1:
            if (rows > 0)
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rowPoint());
            break;
        case 2:
            if (rows > 0)
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ShiftModifier, rowPoint());
            break;
        case 3:
            if (rows > 0)
                QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint());
            break;
        case 4: {
            // With Shift these keys stretch the selection instead of moving it, so selected ranges
            // come to span entries that may be removed a moment later.
            static const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home};
            QTest::keyClick(view, keys[random() % 4], random() % 2 ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 5:
            // The column heads belong to the details tree and can be clicked only while that is
            // the view shown.
            if (dlg.viewMode() == QFileDialog::Detail) {
                QHeaderView *head = details->header();
                const int section = int(random() % unsigned(head->count()));
                // The middle of the column is aimed at, because a press near its edge would drag
                // the width instead of sorting. A column starting at 100 and 60 wide is clicked at
                // 130.
                const QPoint at(head->sectionViewportPosition(section) + head->sectionSize(section) / 2,
                                head->height() / 2);
                QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, at);
            }
            break;
        case 6:
            QTest::mouseClick(random() % 2 ? listButton : detailButton, Qt::LeftButton);
            break;
        case 7:
            // A path typed into the name box, a folder's name and one of its entries:
            // the list selects what it names, the box completes from the folder.
            if (!name->hasFocus())
                QTest::mouseClick(name, Qt::LeftButton);
            // The folder names run from "carpeta0/" to "carpeta39/". Keys are added to whatever
            // the box already holds, so repeated rounds also give names that match nothing.
            QTest::keyClicks(name, random() % 2 ? QStringLiteral("carpeta%1/").arg(random() % 40)
                                                : QStringLiteral("a.LOT"));
            break;
        case 8:
            // Select all and delete, so the box is empty whatever earlier rounds have typed.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(name, Qt::Key_Backspace);
            break;
        default:
            break;
        }
        // A wait of 0 to 7 ms runs the event loop, which lets folder changes and delayed sorts
        // arrive between two actions instead of all at the end.
        QTest::qWait(int(random() % 8));
    }
}

// Answers the shown chooser with its "Cancel" button, as the user does.
void clickCancel(QFileDialog &dlg)
{
    // A real mouse click takes the same road as the user's, through the button box, where reject()
    // would go round it.
    auto *buttons = dlg.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons && buttons->button(QDialogButtonBox::Cancel));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// The names of the files (not folders) opened in `folder` while it is watched.
class OpenedFiles {
public:
    // The kernel queues the events from here on and names() collects them later. IN_NONBLOCK is
    // what lets that reading stop: with an empty queue read() returns -1 instead of waiting for
    // the next event.
    explicit OpenedFiles(const QString &folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ >= 0)
            inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN);
    }
    ~OpenedFiles()
    {
        // Closing the descriptor also drops the watch that hangs on it.
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool watching() const { return fd_ >= 0; }
    QStringList names() const
    {
        // Reading takes the events out of the queue, so a second call tells only of files opened
        // since the first. A file opened several times can be listed several times.
        QStringList out;
        // Aligned for inotify_event because the bytes are read in place through a cast. One read
        // can bring several records, which the inner loop walks.
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char *p = buffer; p < buffer + n;) {
                const auto *e = reinterpret_cast<const inotify_event *>(p);
                // Listing a folder opens it too; IN_ISDIR sets those events apart. An event about
                // the watched folder itself carries no name, so its len is 0.
                if (!(e->mask & IN_ISDIR) && e->len > 0)
                    out.append(QFile::decodeName(e->name));
                // Records differ in length: len counts the name with its padding zeros. A 16-byte
                // header with a len of 16 puts the next record 32 bytes on.
                p += sizeof(inotify_event) + e->len;
            }
        return out;
    }

private:
    int fd_;
};

} // namespace

// Each slot makes its own dialogs object and, where files matter, its own temporary folder, so no
// answer, recorded question or file passes from one test to another.
class tst_dialogs : public QObject {
    Q_OBJECT
private slots:
    void buttons_data()
    {
        // A style joins the button set, the icon and the default button in one number. "enter" is
        // the answer of the default button, "escape" the one Esc gives, with 0 where Esc gives
        // none.
        QTest::addColumn<int>("style");
        QTest::addColumn<QList<int>>("buttons");
        QTest::addColumn<int>("enter");
        QTest::addColumn<int>("escape");
        // With a single button Esc answers OK, though the box has no Cancel.
        QTest::newRow("ok") << (vbOKOnly | vbExclamation) << QList<int>{vbOK} << vbOK << vbOK;
        QTest::newRow("ok cancel") << vbOKCancel << QList<int>{vbOK, vbCancel} << vbOK << vbCancel;
        // Neither Yes nor No stands for backing out, so Esc has no answer here; the same holds for
        // Abort, Retry, Ignore below.
        QTest::newRow("yes no") << (vbYesNo | vbQuestion) << QList<int>{vbYes, vbNo} << vbYes << 0;
        QTest::newRow("yes no, second default")
            << (vbYesNo | vbQuestion | vbDefaultButton2) << QList<int>{vbYes, vbNo} << vbNo << 0;
        QTest::newRow("yes no cancel") << (vbYesNoCancel | vbCritical | vbDefaultButton3)
                                       << QList<int>{vbYes, vbNo, vbCancel} << vbCancel << vbCancel;
        QTest::newRow("abort retry ignore")
            << vbAbortRetryIgnore << QList<int>{vbAbort, vbRetry, vbIgnore} << vbAbort << 0;
        QTest::newRow("retry cancel")
            << vbRetryCancel << QList<int>{vbRetry, vbCancel} << vbRetry << vbCancel;
        // The third button is asked for where there is one only; the default falls back to the
        // first, so Enter still has an answer.
        QTest::newRow("default past the last button")
            << (vbOKOnly | vbDefaultButton3) << QList<int>{vbOK} << vbOK << vbOK;
    }
    void buttons()
    {
        QFETCH(int, style);
        QFETCH(QList<int>, buttons);
        QFETCH(int, enter);
        QFETCH(int, escape);
        QCOMPARE(messageButtons(style), buttons);
        QCOMPARE(defaultAnswer(style), enter);
        QCOMPARE(escapeAnswer(style), escape);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("descriptions");
        QTest::addColumn<QList<QStringList>>("patterns");
        // The blank before the bar stays in the description; it is taken off only later, when the
        // chooser's own filter names are made.
        QTest::newRow("designs") << "Archivo de lotería |*.LOT|Modelo Básico |*.MBS"
                                 << QStringList{"Archivo de lotería ", "Modelo Básico "}
                                 << QList<QStringList>{{"*.LOT"}, {"*.MBS"}};
        // Blanks around a pattern do go: "; *.gif" has to give "*.gif", or the pattern would match
        // no ordinary name.
        QTest::newRow("several patterns") << "Imágenes|*.bmp;*.jpg; *.gif" << QStringList{"Imágenes"}
                                          << QList<QStringList>{{"*.bmp", "*.jpg", "*.gif"}};
        // Texts are taken in pairs. Here there are three, so "Solo" has no patterns to go with it
        // and is dropped without an error.
        QTest::newRow("dangling description")
            << "Todos|*.*|Solo" << QStringList{"Todos"} << QList<QStringList>{{"*.*"}};
        QTest::newRow("empty") << "" << QStringList() << QList<QStringList>();
    }
    void parse()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, descriptions);
        QFETCH(QList<QStringList>, patterns);
        const QList<FileFilter> got = parseFilter(filter);
        // Compared first, so that the loop below cannot index past the expected lists.
        QCOMPARE(got.size(), descriptions.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got.at(i).description, descriptions.at(i));
            QCOMPARE(got.at(i).patterns, patterns.at(i));
        }
    }

    void match_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("patterns");
        QTest::addColumn<bool>("matches");
        QTest::newRow("same case") << "NAVIDAD.LOT" << QStringList{"*.LOT"} << true;
        // Files from the old systems come in either case, while a Linux file system tells the
        // cases apart; the match has to ignore case by itself.
        QTest::newRow("lower case file") << "navidad.lot" << QStringList{"*.LOT"} << true;
        QTest::newRow("mixed case") << "Navidad.Lot" << QStringList{"*.LOT"} << true;
        // The pattern has to cover the whole name: "*.LOT" does not accept ".lotx" for beginning
        // with the right letters.
        QTest::newRow("longer extension") << "navidad.lotx" << QStringList{"*.LOT"} << false;
        QTest::newRow("other type") << "basico.mbs" << QStringList{"*.LOT"} << false;
        QTest::newRow("second pattern") << "foto.JPG" << QStringList{"*.bmp", "*.jpg"} << true;
        QTest::newRow("accented name") << "Año.LOT" << QStringList{"*.lot"} << true;
    }
    void match()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, patterns);
        QFETCH(bool, matches);
        QCOMPARE(matchesFilter(name, patterns), matches);
    }

    void scriptedMessages()
    {
        // The name given here is the title of a box that passes none, as the second question below
        // shows.
        ScriptedDialogs d(QStringLiteral("DalvoraV4"));
        d.answer(vbNo);
        QCOMPARE(d.msgBox("¿Desea salir?", vbYesNo | vbQuestion, "Agente de errores"), vbNo);
        // Nothing queued: Enter's answer.
        QCOMPARE(d.msgBox("Seguro?", vbYesNo | vbDefaultButton2), vbNo);
        QCOMPARE(d.questions.size(), 2);
        QCOMPARE(d.questions.at(0).kind, ScriptedDialogs::Kind::Message);
        QCOMPARE(d.questions.at(0).title, QStringLiteral("Agente de errores"));
        QCOMPARE(d.questions.at(0).text, QStringLiteral("¿Desea salir?"));
        // The style is recorded in parts: vbYesNo | vbQuestion comes back as the button set and
        // the icon, so a test can check one without the other.
        QCOMPARE(d.questions.at(0).buttons, vbYesNo);
        QCOMPARE(d.questions.at(0).icon, vbQuestion);
        QCOMPARE(d.questions.at(1).title, QStringLiteral("DalvoraV4"));
        QCOMPARE(d.pending(), 0);
    }

    void scriptedMisuseIsLoud()
    {
        // A script that could not happen must fail the test instead of steering the program where
        // no user could. Cancel is no button of a Yes/No box, and a file choice is no answer to a
        // message; both throw std::logic_error.
        ScriptedDialogs d;
        d.answer(vbCancel);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, d.msgBox("x", vbYesNo));
        d.answer(FileChoice{"/tmp/a.lot", 1});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, d.msgBox("x", vbOKOnly));
    }

    void scriptedFiles_data()
    {
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("cancelError");
        QTest::addColumn<int>("error");
        QTest::addColumn<int>("filterIndex");
        // The queued choice has filter index 0 and the request 2; the result is 2, so a 0 in the
        // script means the filter the request came with.
        QTest::newRow("chosen") << true << "/x/NAVIDAD.LOT" << true << 0 << 2;
        // An empty file name stands for Cancel. With cancelError set it is raised as error 32755;
        // without it, the next row, the call returns an empty choice.
        QTest::newRow("cancel, as error") << true << "" << true << 32755 << 0;
        QTest::newRow("cancel, plain") << true << "" << false << 0 << 0;
        // With no answer queued a chooser counts as cancelled, where a message box takes Enter's
        // answer.
        QTest::newRow("nothing queued, as error") << false << "" << true << 32755 << 0;
    }
    void scriptedFiles()
    {
        QFETCH(bool, queued);
        QFETCH(QString, chosen);
        QFETCH(bool, cancelError);
        QFETCH(int, error);
        QFETCH(int, filterIndex);
        ScriptedDialogs d;
        if (queued)
            d.answer(FileChoice{chosen, 0});
        FileDialogRequest r;
        r.title = "Abrir";
        r.filter = "Archivo de lotería |*.LOT|Modelo Básico |*.MBS";
        r.filterIndex = 2;
        r.initialFolder = "C:\\DalvoraV4\\Archivos\\";
        r.cancelError = cancelError;
        // Stays 0 when nothing is thrown. After a throw `got` is still as constructed, which is
        // why the error rows expect an empty name and filter index 0.
        int raised = 0;
        FileChoice got;
        try {
            got = d.openFile(r);
        } catch (const RuntimeError &e) {
            raised = e.number();
        }
        QCOMPARE(raised, error);
        QCOMPARE(got.fileName, error ? QString() : chosen);
        QCOMPARE(got.filterIndex, filterIndex);
        // The question is recorded even when the call ends in an error.
        QCOMPARE(d.questions.size(), 1);
        QCOMPARE(d.questions.at(0).kind, ScriptedDialogs::Kind::Open);
        QCOMPARE(d.questions.at(0).filter, r.filter);
        QCOMPARE(d.questions.at(0).initialFolder, r.initialFolder);
    }

    void scriptedModal()
    {
        ScriptedDialogs d;
        QDialog dialog;
        dialog.setWindowTitle("Asistente");
        auto *check = new QCheckBox(&dialog);
        // The action runs while the window is up and has to end the showing itself, by accept()
        // here and by hide() further down.
        d.answer(ScriptedDialogs::ModalAction([](QDialog &w) {
            w.findChild<QCheckBox *>()->setChecked(true);
            w.accept();
        }));
        QCOMPARE(d.showModal(dialog), int(QDialog::Accepted));
        QVERIFY(check->isChecked());
        QVERIFY(!dialog.isVisible());

        // A window that only hides itself, as the old windows did, ends the showing too.
        d.answer(ScriptedDialogs::ModalAction([](QDialog &w) {
            QVERIFY(w.isVisible());
            QVERIFY(w.isModal());
            w.hide();
        }));
        // Hiding sets no result of its own, so the showing counts as rejected, even though the
        // same dialog was accepted the time before.
        QCOMPARE(d.showModal(dialog), int(QDialog::Rejected));

        // Nothing queued: closed.
        QCOMPARE(d.showModal(dialog), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        // The showing without a script is recorded like the other two.
        QCOMPARE(d.questions.size(), 3);
        QCOMPARE(d.questions.at(0).title, QStringLiteral("Asistente"));
        QCOMPARE(d.questions.at(0).window, &dialog);
    }

    void realMessageBox()
    {
        const Workstation ws(QDir::tempPath());
        QtDialogs d(ws, "DalvoraV4");
        QString title, text;
        QStringList labels;
        Qt::TextFormat format = Qt::AutoText;
        // The captures are references to the locals above, which is sound because msgBox does not
        // return before the box is closed.
        whenModal([&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            // The button is found by the caption a person reads, so the vbNo returned below also
            // proves that caption and answer belong together.
            QAbstractButton *no = nullptr;
            for (QAbstractButton *b : box->buttons()) {
                labels.append(b->text());
                if (b->text() == QLatin1String("&No"))
                    no = b;
            }
            QVERIFY(no);
            no->click();
        });
        // One call tries three things: the empty title gives way to the program's name, the lone
        // \r becomes a line break, and <Modelos> has to show as written, which plain text format
        // ensures.
        const int got = d.msgBox("Lista de <Modelos>\rde Dalvora", vbYesNoCancel | vbQuestion, QString());
        QCOMPARE(got, vbNo);
        QCOMPARE(title, QStringLiteral("DalvoraV4"));
        QCOMPARE(text, QStringLiteral("Lista de <Modelos>\nde Dalvora"));
        QCOMPARE(format, Qt::PlainText);
        // The order of the buttons depends on the desktop's style; sorting makes the comparison
        // independent of it. "&" sorts before letters, so "Cancelar" comes last.
        labels.sort();
        QCOMPARE(labels, (QStringList{"&No", "&Sí", "Cancelar"}));
    }

    void realFileDialogCancel()
    {
        QTemporaryDir tmp;
        QDir().mkpath(tmp.filePath("DalvoraV4/Archivos"));
        const Workstation ws(tmp.path());
        QtDialogs d(ws, "DalvoraV4");
        QStringList filters;
        QString folder;
        // Starts as true so that the last check fails if the function never ran.
        bool caseSensitive = true;
        whenModal([&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            QVERIFY(dlg);
            filters = dlg->nameFilters();
            folder = dlg->directory().absolutePath();
            caseSensitive = dlg->filter().testFlag(QDir::CaseSensitive);
            dlg->reject();
        });
        FileDialogRequest r;
        r.filter = "Archivo de lotería |*.LOT|Modelo Básico |*.MBS";
        // Written in capitals while the folder on disk is DalvoraV4/Archivos; the chooser has to
        // find the real one regardless of case.
        r.initialFolder = "C:\\DALVORAV4\\ARCHIVOS\\";
        r.cancelError = true;
        int raised = 0;
        try {
            d.openFile(r);
        } catch (const RuntimeError &e) {
            raised = e.number();
        }
        QCOMPARE(raised, 32755);
        // The chooser's names lose the blank before the bar and gain their patterns in brackets:
        // "Archivo de lotería |*.LOT" becomes "Archivo de lotería (*.LOT)".
        QCOMPARE(filters, (QStringList{"Archivo de lotería (*.LOT)", "Modelo Básico (*.MBS)"}));
        QCOMPARE(folder, tmp.filePath("DalvoraV4/Archivos"));
        QVERIFY(!caseSensitive);
    }

    // The chooser's list names each file's type from its name: it opens none, so a file
    // that never answers a read (a device file of /proc, a FIFO) cannot hold it. The
    // user types /proc into "Nombre de fichero" too, as root, where /proc/kmsg is such a
    // file; the chooser is answered within a bound all the same.
    void realFileDialogReadsNoFile()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("DalvoraV4/Archivos");
        QVERIFY(QDir().mkpath(folder));
        // "leeme" is the telling one: with no extension its name says nothing of its type, which
        // is where a look into the contents would be tempting.
        for (const char *name : {"leeme", "Basico.LOT", "notas.txt"})
            QVERIFY(testsupport::writeAll(QDir(folder).filePath(name), "x"));
        // Opening a FIFO for reading waits until somebody writes to it, and nobody does here. The
        // link leads to the same FIFO under a second name.
        QVERIFY(testsupport::place(testsupport::NotAFile::Fifo, QDir(folder).filePath("tuberia")));
        QVERIFY(QFile::link(QDir(folder).filePath("tuberia"), QDir(folder).filePath("enlace")));
        // /proc/kmsg can be read by root alone, so for other users that part of the test is left
        // out.
        const bool asRoot = ::geteuid() == 0 && QFileInfo(QStringLiteral("/proc/kmsg")).isFile();
        const Workstation ws(tmp.path());
        QtDialogs d(ws, "DalvoraV4");
        // Made after the files are written, or the test's own opening of them would be counted as
        // the chooser's.
        const OpenedFiles opened(folder);
        QVERIFY(opened.watching());
        QString typeOfLeeme, typeOfLot, procFolder, typeOfKmsg;
        whenModal([&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            QVERIFY(dlg);
            (void)QTest::qWaitFor([&] { return !listedType(*dlg, "leeme").isEmpty(); }, 3000);
            (void)QTest::qWaitFor([&] { return !listedType(*dlg, "Basico.LOT").isEmpty(); }, 1000);
            // The findings are only noted here and judged after openFile has returned, when the
            // chooser is closed and cannot be left standing by a failed check.
            typeOfLeeme = listedType(*dlg, "leeme");
            typeOfLot = listedType(*dlg, "Basico.LOT");
            if (asRoot) {
                auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setFocus();
                QTest::keyClicks(name, QStringLiteral("/proc"));
                QTest::keyClick(name, Qt::Key_Return);
                (void)QTest::qWaitFor([&] { return !listedType(*dlg, "kmsg").isEmpty(); }, 3000);
                procFolder = dlg->directory().absolutePath();
                typeOfKmsg = listedType(*dlg, "kmsg");
            }
            dlg->reject();
        });
        FileDialogRequest r;
        r.filter = "Todos los archivos|*";
        r.initialFolder = "C:\\DALVORAV4\\ARCHIVOS\\";
        {
            // A list held by a read would hold the chooser's close for ever.
            const testsupport::Watchdog dog(QStringLiteral("the chooser over a file that never answers"));
            // cancelError is not set, so the rejected chooser gives an empty name and no
            // exception. The inner block ends the watchdog right after this call.
            QCOMPARE(d.openFile(r).fileName, QString());
        }
        QVERIFY2(!typeOfLeeme.isEmpty(), "the list never named the type of a file of no extension");
        QVERIFY(!typeOfLot.isEmpty());
        // The FIFO and the link are covered as well. Listing the folder itself does not count,
        // since OpenedFiles skips folders.
        QCOMPARE(opened.names(), QStringList());
        if (asRoot) {
            QCOMPARE(procFolder, QStringLiteral("/proc"));
            QVERIFY2(!typeOfKmsg.isEmpty(), "the list of /proc never named the type of kmsg");
        }
    }

    // The chooser over a folder whose entries another program keeps making and
    // removing (an unpacker's, a download's): Qt's list once followed each change and
    // kept entries it had dropped under the user's selection, and the next click or
    // its delayed sort ended the program, Qt printing "endRemoveRows: Invalid index"
    // first. The user looks through the list for a while each time and answers it.
    void realFileDialogOverAChurnedFolder()
    {
        // Turns Qt's warning into a failure of this test, so the fault shows even on a run where
        // the program survives it.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Invalid index")));
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("DalvoraV4/Archivos/revuelto");
        const testsupport::ChurnedFolder churn(folder, {QStringLiteral(".LOT"), QStringLiteral(".txt")}, 6);
        const Workstation ws(tmp.path());
        QtDialogs d(ws, "DalvoraV4");
        FileDialogRequest r;
        r.filter = "Archivo de lotería |*.LOT|Todos los archivos|*.*";
        r.filterIndex = 1;
        r.initialFolder = "C:\\DalvoraV4\\Archivos\\revuelto";
        // A fixed seed gives the same draws on each run, though the folder's changes still fall at
        // different moments. The generator lives outside the loop, so each chooser gets a new
        // stretch of the sequence.
        std::mt19937 random(63);
        QElapsedTimer clock;
        clock.start();
        int answered = 0;
        QString shownFolder;
        // Checked before a chooser is opened, not while one is up: at 1500 ms a look, about six
        // fit in. The three asked for below leave room for a slow machine.
        while (clock.elapsed() < 8000) {
            // The timer behind whenModal fires once, so it is armed again for each chooser.
            whenModal([&](QWidget *w) {
                auto *dlg = qobject_cast<QFileDialog *>(w);
                QVERIFY(dlg);
                shownFolder = dlg->directory().absolutePath();
                lookAround(*dlg, random, 1500);
                clickCancel(*dlg);
            });
            QCOMPARE(d.openFile(r).fileName, QString());
            ++answered;
        }
        QCOMPARE(shownFolder, folder);
        QVERIFY(answered >= 3);
        // Without real changes going on underneath, the rounds above would prove nothing.
        QVERIFY(churn.changes() > 100);
    }

    // What the list does not follow while it is shown, it reads when the user enters
    // the folder again.
    void realFileDialogReadsAFolderEnteredAgain()
    {
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("DalvoraV4/Archivos");
        QVERIFY(QDir().mkpath(folder + "/Viejos"));
        QVERIFY(testsupport::writeAll(folder + "/Basico.LOT", "x"));
        const Workstation ws(tmp.path());
        QtDialogs d(ws, "DalvoraV4");
        QStringList first, inside, again;
        whenModal([&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            QVERIFY(dlg);
            (void)QTest::qWaitFor([&] { return listedNames(*dlg).contains("Basico.LOT"); }, 3000);
            first = listedNames(*dlg);
            // Written while the chooser is showing the folder and after `first` was taken, so only
            // a later reading can bring it into the list.
            QVERIFY(testsupport::writeAll(folder + "/Nuevo.LOT", "x"));
            auto *name = dlg->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setFocus();
            // Going into the subfolder and back by the parent button makes the chooser enter the
            // first folder a second time; the waits let each step finish before the next.
            QTest::keyClicks(name, QStringLiteral("Viejos"));
            QTest::keyClick(name, Qt::Key_Return);
            (void)QTest::qWaitFor([&] { return dlg->directory().dirName() == "Viejos"; }, 3000);
            inside = QStringList{dlg->directory().dirName()};
            auto *up = dlg->findChild<QToolButton *>(QStringLiteral("toParentButton"));
            QVERIFY(up);
            QTest::mouseClick(up, Qt::LeftButton);
            (void)QTest::qWaitFor([&] { return listedNames(*dlg).contains("Nuevo.LOT"); }, 3000);
            again = listedNames(*dlg);
            clickCancel(*dlg);
        });
        FileDialogRequest r;
        r.filter = "Archivo de lotería |*.LOT";
        r.initialFolder = "C:\\DalvoraV4\\Archivos\\";
        QCOMPARE(d.openFile(r).fileName, QString());
        QVERIFY2(first.contains("Basico.LOT"), qPrintable(first.join(", ")));
        QCOMPARE(inside, QStringList{"Viejos"});
        // The names go into the failure message, so a failed run shows what was listed.
        QVERIFY2(again.contains("Nuevo.LOT"), qPrintable(again.join(", ")));
        QVERIFY(again.contains("Basico.LOT"));
    }

    // The "Tipo" column names the program's own kinds of file in the program's words,
    // the names of the chooser's filters; every other file as the desktop names it.
    void realFileDialogNamesOwnKinds_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("type"); // empty: the desktop's own name of the type
        const QString korvad = "Archivo de lotería |*.MPL|Archivo de quinielas |*.MPQ|Todos los archivos|*.*";
        const QString pictures =
            "Archivos de imágenes |*.BMP;*.JPG;*.GIF;*.WMF;*.EFM;*.EMF;*.ICO;*.CUR|Bitmap de windows "
            "(*.BMP)|*.BMP|Archivo comprimido JPEG (*.JPG)|*.JPG|Meta-Archivo mejorado (*.EFM)|*.EFM;*.EMF|"
            "Todos|*.*";
        // The desktop knows this ending as a subtitle file; the program's own filter has to win.
        QTest::newRow("lottery design, not MPlayer2 subtitles") << korvad << "Navidad.MPL"
                                                                << "Archivo de lotería";
        QTest::newRow("lower-case ending") << korvad << "navidad.mpl"
                                           << "Archivo de lotería";
        QTest::newRow("second filter") << korvad << "Liga.MPQ"
                                       << "Archivo de quinielas";
        QTest::newRow("other file, as the desktop names it") << korvad << "notas.txt"
                                                             << "";
        // "*.*" fits this file too, but says nothing about its kind, so the type stays the
        // desktop's.
        QTest::newRow("the catch-all names no kind") << korvad << "copia.bak"
                                                     << "";
        // The patterns some descriptions repeat in brackets are no part of the kind: "Archivo
        // comprimido JPEG (*.JPG)" shows without them.
        QTest::newRow("filter named with its patterns") << pictures << "foto.jpg"
                                                        << "Archivo comprimido JPEG";
        // *.BMP stands in the first filter, among eight endings, and alone in the second. The
        // narrower filter gives the name although it comes later.
        QTest::newRow("one kind before the gathering") << pictures << "logo.BMP"
                                                       << "Bitmap de windows";
        QTest::newRow("kind of two endings") << pictures << "dibujo.emf"
                                             << "Meta-Archivo mejorado";
        // No narrower filter has *.ICO, so the gathering's name is the best there is.
        QTest::newRow("only in the gathering") << pictures << "icono.ico"
                                               << "Archivos de imágenes";
        QTest::newRow("DalvoraV4's designs") << "Archivo de lotería |*.LOT|Modelo Básico |*.MBS|Todos|*.*"
                                             << "Basico.MBS"
                                             << "Modelo Básico";
    }
    void realFileDialogNamesOwnKinds()
    {
        QFETCH(QString, filter);
        QFETCH(QString, file);
        QFETCH(QString, type);
        QTemporaryDir tmp;
        const QString folder = tmp.filePath("Korvad/Archivos");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(testsupport::writeAll(QDir(folder).filePath(file), "x"));
        // A folder named as a design stays a folder.
        QVERIFY(QDir().mkpath(folder + "/Viejos.MPL"));
        const Workstation ws(tmp.path());
        QtDialogs d(ws, "Korvad");
        QString shown, ofFolder;
        whenModal([&](QWidget *w) {
            auto *dlg = qobject_cast<QFileDialog *>(w);
            QVERIFY(dlg);
            (void)QTest::qWaitFor([&] { return !listedType(*dlg, file).isEmpty(); }, 3000);
            (void)QTest::qWaitFor([&] { return !listedType(*dlg, "Viejos.MPL").isEmpty(); }, 1000);
            shown = listedType(*dlg, file);
            ofFolder = listedType(*dlg, "Viejos.MPL");
            clickCancel(*dlg);
        });
        FileDialogRequest r;
        r.filter = filter;
        // Filter indexes count from 1, so the number of filters is the index of the last: 3 for
        // the lottery list above, 5 for the pictures. Under a narrower filter "notas.txt" would
        // not be listed and would have no type to read.
        r.filterIndex = int(parseFilter(filter).size()); // the catch-all: every file listed
        r.initialFolder = "C:\\Korvad\\Archivos\\";
        QCOMPARE(d.openFile(r).fileName, QString());
        // MatchExtension goes by the name alone, and `file` is a bare name with no folder, so
        // nothing on disk is read.
        const QString desktops =
            QMimeDatabase().mimeTypeForFile(file, QMimeDatabase::MatchExtension).comment();
        QCOMPARE(shown, type.isEmpty() ? desktops : type);
        // Two empty texts would pass the comparison above; this makes sure a type was really
        // shown.
        QVERIFY(!shown.isEmpty());
        QVERIFY(ofFolder != QStringLiteral("Archivo de lotería"));
        QVERIFY(!ofFolder.isEmpty());
    }

    void realModal()
    {
        const Workstation ws(QDir::tempPath());
        QtDialogs d(ws, "DalvoraV4");
        QDialog dialog;
        // The dialog is at hand, so accept() is queued on it directly; the timer fires once
        // showModal is running its event loop.
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        QCOMPARE(d.showModal(dialog), int(QDialog::Accepted));
    }
};

// The .moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(tst_dialogs)
#include "tst_dialogs.moc"
