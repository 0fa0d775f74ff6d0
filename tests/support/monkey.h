#pragma once
// A seeded random user for the programs' windows ("monkey"): from one seed it presses
// keys (letters, digits, Enter, Escape, Tab, the editing and paste keys, the menus' Alt
// keys), clicks, double-clicks, drags, turns the wheel and middle-clicks at points of
// whichever window takes input at that moment (an open menu, a modal dialog, the active
// window). Modal dialogs, message boxes, file choosers and the print set-up shown
// through MonkeyDialogs and MonkeyPrintSetup are answered by the same random user.
//
// A run is bounded in events and in wall-clock time. A crash (a fatal signal, a
// sanitizer's report) or a hang (no event finished for a while) prints the seed and the
// last events before the program dies, so that the run can be replayed:
//
//   MONKEY_SEED=<n>      the seed (each program's test has its own fixed one)
//   MONKEY_EVENTS=<n>    how many events the run sends
//   MONKEY_SECONDS=<n>   the wall-clock bound of the run
//   MONKEY_STALL=<n>     seconds without an event finishing that count as a hang
//   MONKEY_VERBOSE=1     every event printed as it is sent
//
//   testsupport::Monkey monkey(testsupport::MonkeyOptions::fromEnvironment("Brasolin", 17, 2000));
//   while (!monkey.finished()) monkey.act(&window);

#include "platform/dialogs.h"
#include "platform/print_setup.h"

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>

class QDialog;
class QWidget;

namespace testsupport {

struct MonkeyOptions {
    QString program;
    std::uint64_t seed = 1;
    int events = 2000;
    int seconds = 90;
    int stallSeconds = 60;
    bool verbose = false;

    // The defaults given, overridden by MONKEY_SEED, MONKEY_EVENTS, MONKEY_SECONDS,
    // MONKEY_STALL and MONKEY_VERBOSE.
    static MonkeyOptions fromEnvironment(const QString &program, std::uint64_t seed, int events);
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey &) = delete;
    Monkey &operator=(const Monkey &) = delete;

    const MonkeyOptions &options() const { return options_; }
    // The events are spent or the time is up.
    bool finished() const;
    int spent() const { return spent_; }
    qint64 elapsedMs() const { return clock_.elapsed(); }

    // One random action on the window that takes input now: an open menu, else the
    // modal dialog, else the active window, else `fallback`.
    void act(QWidget *fallback);
    // A shown modal dialog driven for a random number of actions, or until it hides.
    void drive(QDialog &dialog);
    // A click at the middle of `widget`, as a person aims at a button.
    void clickAt(QWidget &widget);
    // A key pressed on the window of `widget` (Ctrl+O on a main window, say).
    void press(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // A (re)start of the program: it costs an event, so a program that cannot start
    // still ends the run.
    void started(const QString &what);
    // Something the random user chose that is no input event (an answer, a file).
    void note(const QString &what);

    // A number in [0, n), and a chance of `percent` in a hundred.
    std::uint32_t below(std::uint32_t n);
    bool chance(int percent) { return below(100) < std::uint32_t(percent); }

    // The seed, the events sent and the time taken, for the test's summary.
    QString summary() const;

private:
    void key(QWidget &top);
    void mouse(QWidget &top);
    void clipboard();
    QPoint pointIn(QWidget &top);
    QWidget *target(QWidget *fallback) const;
    void record(const QString &line);
    void settle();

    MonkeyOptions options_;
    std::mt19937_64 random_;
    QElapsedTimer clock_;
    int spent_ = 0;
    int depth_ = 0;
    int starts_ = 0;
    QPointer<QWidget> lastTarget_;
    int sameTarget_ = 0;
    // Closes a menu or dialog that a nested event loop of the program holds open while
    // an event is delivered (QMenu::exec), as a person leaves it, so the run goes on.
    QTimer rescue_;
    QList<QPointer<QDialog>> driven_;
    struct Watchdog;
    std::unique_ptr<Watchdog> watchdog_;
};

// Scripted dialogs answered by the monkey: a message box with one of its buttons, a
// file chooser with Cancel or a file under `fileRoot` that its filter takes (a save
// with a new file of `saveFolder`), a modal window driven by the monkey and closed
// when it is left open. Every question is still kept, as ScriptedDialogs keeps it.
// The next `realOpens` open questions are shown instead as the real chooser of
// `realChooser`, in the program folder `realFolder`, and driven by the monkey there.
class MonkeyDialogs : public platform::ScriptedDialogs {
public:
    MonkeyDialogs(QString programTitle, Monkey &monkey);

    // Where the files to open are picked from and where saves go (real paths).
    QString fileRoot;
    QString saveFolder;
    // A program's own first step on a modal window before the monkey drives it (the
    // chooser's buttons); returns false to leave the window to the monkey alone.
    std::function<bool(QDialog &)> firstStep;
    // The real chooser (platform::QtDialogs) and where it starts (a program path).
    platform::Dialogs *realChooser = nullptr;
    QString realFolder;
    int realOpens = 0;
    int realOpensShown() const { return realShown_; }

    platform::FileChoice openFile(const platform::FileDialogRequest &request) override;
    platform::FileChoice saveFile(const platform::FileDialogRequest &request) override;
    int showModal(QDialog &dialog) override;

protected:
    int message(const QString &prompt, int style, const QString &title) override;

private:
    platform::FileChoice openReal(const platform::FileDialogRequest &request);

    Monkey &monkey_;
    int saves_ = 0;
    int realShown_ = 0;
};

// The print set-up answered by the monkey: accepted on A4 or cancelled.
class MonkeyPrintSetup : public platform::PrintSetup {
public:
    explicit MonkeyPrintSetup(Monkey &monkey) : monkey_(monkey) {}
    bool exec(platform::Printer &printer) override;

private:
    Monkey &monkey_;
};

} // namespace testsupport
