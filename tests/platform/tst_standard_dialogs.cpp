// The standard dialogs the three programs show through the platform layer (open and
// save, the print set-up on a printer queue and on a printer without one, the queue's
// properties), under a Spanish locale and set up as main() sets up the application:
// every text they show is Spanish. What the printer's driver names (its paper names and
// its own options) is the driver's and is left as it gives it.

#include "platform/application_setup.h"
#include "platform/dialogs.h"
#include "platform/print_setup.h"
#include "platform/printer.h"
#include "platform/printer_backends.h"
#include "platform/workstation.h"
#include "support/captions_fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>
#include <functional>

namespace {

bool within(const QWidget *w, const QList<QWidget *> &skipped)
{
    for (const QWidget *s : skipped)
        if (s == w || s->isAncestorOf(w))
            return true;
    return false;
}

// Every text the window shows, as "class name: text": titles, captions, tips, tab and
// list entries, column heads and the cells of its lists (less the user's own names of
// files and folders, and what `skipped` holds).
QStringList shownTexts(QWidget &window, const QList<QWidget *> &skipped)
{
    QStringList out;
    auto add = [&out](const QWidget *w, const QString &text) {
        if (!text.trimmed().isEmpty())
            out.append(QStringLiteral("%1 %2: %3")
                           .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text));
    };
    add(&window, window.windowTitle());
    // Names that are not Qt's: the folders of the path, and the queue's model and
    // location as its driver and its administrator wrote them.
    static const QStringList theirs{QStringLiteral("lookInCombo"), QStringLiteral("type"),
                                    QStringLiteral("location")};
    for (QWidget *w : window.findChildren<QWidget *>()) {
        if (within(w, skipped) || w->isWindow() || theirs.contains(w->objectName()))
            continue;
        add(w, w->toolTip());
        add(w, w->whatsThis());
        if (auto *l = qobject_cast<QLabel *>(w))
            add(w, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            add(w, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            add(w, g->title());
        else if (auto *t = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < t->count(); ++i)
                add(w, t->tabText(i));
        else if (auto *e = qobject_cast<QLineEdit *>(w))
            add(w, e->placeholderText());
        if (auto *c = qobject_cast<QComboBox *>(w); c && !c->isEditable())
            for (int i = 0; i < c->count(); ++i)
                add(w, c->itemText(i));
        if (auto *v = qobject_cast<QTreeView *>(w)) {
            QAbstractItemModel *m = v->model();
            if (!m)
                continue;
            for (int c = 0; c < m->columnCount(v->rootIndex()); ++c)
                add(w, m->headerData(c, Qt::Horizontal).toString());
            std::function<void(const QModelIndex &)> walk = [&](const QModelIndex &parent) {
                for (int r = 0; r < m->rowCount(parent); ++r) {
                    // The first column of a file list is the file's own name.
                    for (int c = qobject_cast<QFileDialog *>(&window) ? 1 : 0; c < m->columnCount(parent);
                         ++c)
                        add(w, m->index(r, c, parent).data().toString());
                    if (!qobject_cast<QFileDialog *>(&window))
                        walk(m->index(r, 0, parent));
                }
            };
            walk(v->rootIndex());
        }
    }
    return out;
}

} // namespace

class tst_standard_dialogs : public QObject {
    Q_OBJECT

    QStringList english_;
    QStringList seen_;

    void check(QWidget &window, const QString &name, const QList<QWidget *> &skipped = {})
    {
        seen_.append(name);
        testsupport::grabForLooking(window, name);
        for (const QString &t : shownTexts(window, skipped)) {
            const QStringList words = testsupport::englishIn(t.section(QStringLiteral(": "), 1));
            if (!words.isEmpty())
                english_.append(name + QStringLiteral(": ") + t + QStringLiteral(" [") + words.join(u' ') +
                                u']');
        }
    }

    // Runs `step` on each modal window as it comes up, until `step` answers false.
    static void onEachModal(std::function<bool(QWidget &)> step, QObject *owner)
    {
        auto *poll = new QTimer(owner);
        auto *last = new QPointer<QWidget>;
        QObject::connect(poll, &QTimer::timeout, owner, [poll, last, step] {
            QWidget *m = QApplication::activeModalWidget();
            if (!m || m == last->data() || !m->isVisible())
                return;
            *last = m;
            if (!step(*m)) {
                poll->stop();
                delete last;
            }
        });
        poll->start(50);
    }

    // The print set-up as the programs show it; on a printer queue, with its options
    // and its properties open.
    void walkPrintSetUp(platform::Printer &printer, const QString &name, bool properties)
    {
        int stage = 0;
        onEachModal(
            [&](QWidget &m) {
                if (stage == 0) {
                    stage = 1;
                    QPushButton *more = nullptr;
                    QPushButton *props = nullptr;
                    for (QPushButton *b : m.findChildren<QPushButton *>()) {
                        if (b->text() == QStringLiteral("&Opciones >>"))
                            more = b;
                        if (b->text() == QStringLiteral("P&ropiedades"))
                            props = b;
                    }
                    if (more)
                        QTest::mouseClick(more, Qt::LeftButton);
                    // Each page of the options, as the user turns to it.
                    for (QTabWidget *t : m.findChildren<QTabWidget *>())
                        for (int i = 0; i < t->count(); ++i)
                            t->setCurrentIndex(i);
                    check(m, name);
                    if (properties && props && props->isEnabled()) {
                        QMetaObject::invokeMethod(props, &QPushButton::click, Qt::QueuedConnection);
                        return true;
                    }
                    static_cast<QDialog &>(m).reject();
                    return false;
                }
                // The properties: the page, the job options and the driver's own.
                QList<QWidget *> driver;
                for (QTabWidget *t : m.findChildren<QTabWidget *>()) {
                    for (int i = 0; i < t->count(); ++i) {
                        t->setCurrentIndex(i);
                        // The driver's options stand in a scroll area of their page.
                        if (t->tabText(i) == QStringLiteral("Avanzado"))
                            for (QScrollArea *a : t->widget(i)->findChildren<QScrollArea *>())
                                driver.append(a);
                    }
                }
                for (QComboBox *c : m.findChildren<QComboBox *>())
                    if (c->findText(QStringLiteral("A4")) >= 0)
                        driver.append(c); // the driver's paper names
                check(m, name + QStringLiteral(", propiedades"), driver);
                stage = 2;
                static_cast<QDialog &>(m).reject();
                QTimer::singleShot(0, this, [] {
                    if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                        d->reject();
                });
                return false;
            },
            this);
        platform::QtPrintSetup setup;
        QVERIFY(!setup.exec(printer));
    }

private slots:
    void initTestCase() { platform::prepareApplication(*qApp); }
    void init()
    {
        english_.clear();
        seen_.clear();
    }

    void fileDialogs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("abrir") << false;
        QTest::newRow("guardar") << true;
    }
    void fileDialogs()
    {
        QFETCH(bool, save);
        QTemporaryDir dir;
        platform::Workstation ws(dir.filePath("ws"));
        QVERIFY(QDir().mkpath(dir.filePath("ws/modelos/Antiguos")));
        QFile file(dir.filePath("ws/modelos/Basico.LBS"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.close();
        platform::QtDialogs dialogs(ws, QStringLiteral("Korvad"));
        onEachModal(
            [&](QWidget &m) {
                auto *d = qobject_cast<QFileDialog *>(&m);
                if (!d)
                    return true;
                // The list in detail, as the user switches it, once the folder is read.
                for (QAbstractButton *b :
                     d->findChildren<QAbstractButton *>(QStringLiteral("detailModeButton")))
                    QTest::mouseClick(b, Qt::LeftButton);
                QTreeView *list = d->findChild<QTreeView *>(QStringLiteral("treeView"));
                if (!list ||
                    !QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) == 2; }))
                    english_.append(QStringLiteral("the folder was not listed"));
                check(m, save ? QStringLiteral("guardar") : QStringLiteral("abrir"));
                d->reject();
                return false;
            },
            this);
        platform::FileDialogRequest request;
        request.title = save ? QStringLiteral("Guardar como") : QStringLiteral("Abrir");
        request.filter = QStringLiteral("Composiciones (*.LBS)|*.LBS|Todos los archivos (*.*)|*.*");
        request.initialFolder = dir.filePath("ws/modelos");
        if (save)
            dialogs.saveFile(request);
        else
            dialogs.openFile(request);
        QCOMPARE(seen_.size(), 1);
        QVERIFY2(english_.isEmpty(), qPrintable(english_.join(u'\n')));
    }

    // The set-up on the CUPS queue, its options and its properties.
    void printSetUpOnAQueue()
    {
        if (QPrinterInfo::printerInfo(QStringLiteral("PDF")).isNull())
            QSKIP("no CUPS queue \"PDF\" (scripts/cups-pdf-setup.sh adds it)");
        platform::Printer printer(std::make_unique<platform::CupsBackend>(QStringLiteral("PDF")));
        walkPrintSetUp(printer, QStringLiteral("configurar impresora"), true);
        QCOMPARE(seen_, (QStringList{"configurar impresora", "configurar impresora, propiedades"}));
        QVERIFY2(english_.isEmpty(), qPrintable(english_.join(u'\n')));
    }

    // The set-up of a printer with no queue behind it (a PDF file, the recorder).
    void printSetUpWithoutAQueue()
    {
        platform::Printer printer(std::make_unique<platform::RecordingBackend>());
        walkPrintSetUp(printer, QStringLiteral("configurar impresora sin cola"), false);
        QCOMPARE(seen_.size(), 1);
        QVERIFY2(english_.isEmpty(), qPrintable(english_.join(u'\n')));
    }
};

int main(int argc, char **argv)
{
    // A shop's machine: Spanish throughout, dates and numbers included.
    qputenv("LANG", "es_ES.UTF-8");
    qputenv("LANGUAGE", "es_ES:es");
    qunsetenv("LC_ALL");
    QApplication app(argc, argv);
    tst_standard_dialogs t;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&t, argc, argv);
}

#include "tst_standard_dialogs.moc"
