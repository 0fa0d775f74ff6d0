/*
 * Drives a Qt program with random keys, clicks, drags, wheel turns and clipboard changes drawn
 * from one seed, and prints the latest events if the program crashes or hangs. act() sends one
 * event to the window that holds the input, while drive() loops over act() for a modal dialog, so
 * the two nest as dialogs open further dialogs. The MonkeyDialogs methods answer the program's
 * questions and file choosers with choices from the same generator. Each step is written to a
 * global trace, which the signal handlers, the sanitizer callback and the watchdog thread share.
 * That trace and the saved signal actions exist once per process, so one Monkey may live at a
 * time.
 */
#include "support/monkey.h"

#include "platform/printer.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <unistd.h>

// Present in a sanitizer build: called when a sanitizer ends the program.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace testsupport {

namespace {

// What a dying program prints: kept in fixed storage, written with write(2) alone, so
// that a signal handler may print it.
constexpr int kKeptEvents = 40;
constexpr int kLineLength = 240;
// lines is a ring: event n goes into slot n % kKeptEvents, and count holds how many were ever
// recorded, not how many are kept. The three flags are atomic because the watchdog thread and the
// signal handlers read them while the main thread runs.
struct Trace {
    char header[kLineLength];
    char lines[kKeptEvents][kLineLength];
    std::atomic<int> count{0};
    std::atomic<bool> active{false};
    std::atomic<bool> reported{false};
};
Trace g_trace;

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// The actions in force before the monkey, at the same index as their signal in kFatalSignals. The
// constructor fills them; the handler and the destructor put them back.
struct sigaction g_previous[std::size(kFatalSignals)];

// write(2) may take only part of the text, so the loop goes on from where it stopped. An error
// ends it quietly, as a dying program has nowhere else to report it.
void writeOut(const char *text)
{
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= std::size_t(n);
    }
}

void reportTrace(const char *why)
{
    // The exchange lets one caller through, so the first reason stands. When the watchdog reports
    // a hang and then aborts, SIGABRT comes back here through onFatalSignal and prints nothing
    // more.
    if (!g_trace.active.load() || g_trace.reported.exchange(true))
        return;
    writeOut("\n==== monkey: ");
    writeOut(why);
    writeOut("\n");
    writeOut(g_trace.header);
    writeOut("\n==== the last events, oldest first:\n");
    const int count = g_trace.count.load();
    // With 45 events recorded this runs from 5 to 44, that is slots 5 to 39 and then 0 to 4, which
    // is oldest first. With fewer than 40 it starts at 0 and leaves the unused slots out.
    for (int i = std::max(0, count - kKeptEvents); i < count; ++i) {
        writeOut(g_trace.lines[i % kKeptEvents]);
        writeOut("\n");
    }
    writeOut("==== end of the monkey's events\n");
}

extern "C" void onFatalSignal(int signal)
{
    reportTrace("the program received a fatal signal");
    // The earlier action has to be back before the raise, or the signal would come to this handler
    // again. A signal is blocked while its own handler runs, so the raised one waits until this
    // returns and then meets the earlier action, which by default ends the program with the right
    // signal status.
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        if (kFatalSignals[i] == signal)
            sigaction(signal, &g_previous[i], nullptr);
    raise(signal);
}

extern "C" void onSanitizerDeath()
{
    reportTrace("a sanitizer ended the program");
}

// A variable that is unset or doesn't hold a whole number gives the fallback.
int envNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// Gives the class, then the object name and the button text where there are any, as in
// QPushButton#ok "Save". A null widget is accepted, since childAt() returns null over the bare
// window.
QString describe(const QWidget *w)
{
    if (!w)
        return QStringLiteral("nothing");
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char('#') + w->objectName();
    if (const auto *b = qobject_cast<const QAbstractButton *>(w); b && !b->text().isEmpty())
        text += QStringLiteral(" \"") + b->text() + QLatin1Char('"');
    return text;
}

// A key pressed and let go with its modifiers on `target`, as a keyboard sends it, the
// modifiers first. A window that goes away on the way (a menu that Alt closes) takes
// no further key.
void typeKey(QWindow *target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // For Ctrl+Shift+X this sends Shift down with nothing held, Ctrl down with Shift held, X down
    // and up with both, then Ctrl up with Shift held and Shift up with nothing held. Each event
    // carries the modifiers as they stand apart from the key it reports itself.
    static const std::pair<Qt::KeyboardModifier, Qt::Key> order[] = {{Qt::ShiftModifier, Qt::Key_Shift},
                                                                     {Qt::ControlModifier, Qt::Key_Control},
                                                                     {Qt::AltModifier, Qt::Key_Alt}};
    // Delivering a key may run program code that destroys the window, so the pointer is looked at
    // again before each event.
    QPointer<QWindow> window(target);
    Qt::KeyboardModifiers held;
    for (const auto &[modifier, modifierKey] : order)
        if (modifiers & modifier) {
            if (!window)
                return;
            QTest::simulateEvent(window, true, modifierKey, held, QString(), false);
            held |= modifier;
        }
    for (const bool press : {true, false}) {
        if (!window)
            return;
        QTest::simulateEvent(window, press, key, modifiers, text, false);
    }
    for (auto it = std::rbegin(order); it != std::rend(order); ++it)
        if (modifiers & it->first) {
            if (!window)
                return;
            held &= ~it->first;
            QTest::simulateEvent(window, false, it->second, held, QString(), false);
        }
}

QString windowName(const QWidget *top)
{
    if (!top)
        return QStringLiteral("no window");
    return describe(top) +
           (top->windowTitle().isEmpty() ? QString() : QStringLiteral(" \"") + top->windowTitle() + "\"");
}

} // namespace

// Ends the program with the trace when no event has finished for a while.
struct Monkey::Watchdog {
    explicit Watchdog(int stallSeconds)
        : thread([this, stallSeconds] {
              // The lock is held except while waiting, so stopping can't change between the test
              // and the wait, and the destructor's notification isn't missed. The thread looks
              // twice a second, so a stall is found up to about half a second after its limit.
              std::unique_lock lock(mutex);
              auto last = progress.load();
              auto since = std::chrono::steady_clock::now();
              while (!stopping) {
                  wake.wait_for(lock, std::chrono::milliseconds(500));
                  const auto now = std::chrono::steady_clock::now();
                  // What counts is that progress has changed since the last look, not by how much.
                  // The time starts again from this look.
                  if (progress.load() != last) {
                      last = progress.load();
                      since = now;
                  } else if (now - since > std::chrono::seconds(stallSeconds)) {
                      reportTrace("no event finished for MONKEY_STALL seconds: the program hangs");
                      // abort() raises SIGABRT, which passes through onFatalSignal to whatever
                      // action was there before, so a hang ends as a crash does and not as an
                      // ordinary exit.
                      std::abort();
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }
    std::atomic<long> progress{0};
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    // Has to stay the last member: members are initialised in the order they are declared, and the
    // thread uses the four above as soon as it starts.
    std::thread thread;
};

MonkeyOptions MonkeyOptions::fromEnvironment(const QString &program, std::uint64_t seed, int events)
{
    MonkeyOptions o;
    o.program = program;
    o.seed = seed;
    // Read apart from the other numbers because a seed takes 64 bits and envNumber() gives an int.
    // Text that is no number gives seed 0, not the caller's seed.
    if (qEnvironmentVariableIsSet("MONKEY_SEED"))
        o.seed = qgetenv("MONKEY_SEED").toULongLong();
    o.events = envNumber("MONKEY_EVENTS", events);
    o.seconds = envNumber("MONKEY_SECONDS", o.seconds);
    o.stallSeconds = envNumber("MONKEY_STALL", o.stallSeconds);
    o.verbose = envNumber("MONKEY_VERBOSE", 0) != 0;
    return o;
}

// random_ takes its seed from options_, not from the parameter, which has been moved from by then.
// options_ must therefore be declared before random_ in the class.
Monkey::Monkey(MonkeyOptions options) : options_(std::move(options)), random_(options_.seed)
{
    clock_.start();
    std::snprintf(g_trace.header, sizeof g_trace.header,
                  "program %s, seed %llu, %d events (replay: MONKEY_SEED=%llu MONKEY_EVENTS=%d)",
                  qPrintable(options_.program), static_cast<unsigned long long>(options_.seed),
                  options_.events, static_cast<unsigned long long>(options_.seed), options_.events);
    // The trace is made ready before active is set, and active before the handlers go in, so a
    // report can't show an old header or the count of an earlier monkey.
    g_trace.count = 0;
    g_trace.reported = false;
    g_trace.active = true;
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        sigaction(kFatalSignals[i], &action, &g_previous[i]);
    // The symbol is weak: without a sanitizer its address is null and the call is skipped.
    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(onSanitizerDeath);
    watchdog_ = std::make_unique<Watchdog>(options_.stallSeconds);
    rescue_.setSingleShot(true);
    rescue_.setInterval(400);
    // Fires when an event has not returned after 400 ms but an event loop is running inside it, as
    // under a menu or a dialog that nobody drives. Popups go first, since they take the input
    // before any modal window. A dialog in driven_ is left alone because drive() is already
    // answering it.
    QObject::connect(&rescue_, &QTimer::timeout, &rescue_, [this] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            note(QStringLiteral("a menu %1 held the input: closed").arg(describe(popup)));
            popup->close();
        } else if (QWidget *modal = QApplication::activeModalWidget();
                   modal && !driven_.contains(qobject_cast<QDialog *>(modal))) {
            note(QStringLiteral("a window %1 held the input: closed").arg(windowName(modal)));
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
            else
                modal->close();
        }
        // A running event loop is no hang, so each firing counts as progress for the watchdog.
        // Code that blocks without an event loop never lets this timer fire, and that is what the
        // watchdog catches. The timer starts again so that windows stacked on one another are
        // closed one at a time.
        watchdog_->progress++;
        rescue_.start();
    });
    qInfo("monkey: %s", g_trace.header);
}

Monkey::~Monkey()
{
    // The thread is joined first, so that it can't report or abort during the teardown. The
    // sanitizer callback stays registered, and clearing active below keeps it silent.
    watchdog_.reset();
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        sigaction(kFatalSignals[i], &g_previous[i], nullptr);
    g_trace.active = false;
}

bool Monkey::finished() const
{
    // Whichever limit comes first ends the run. The seconds are widened before the multiplication,
    // so a large MONKEY_SECONDS doesn't overflow an int.
    return spent_ >= options_.events || clock_.elapsed() > qint64(options_.seconds) * 1000;
}

std::uint32_t Monkey::below(std::uint32_t n)
{
    // Gives 0 to n - 1. For n of 0 it gives 0 and draws nothing, which avoids a division by zero;
    // callers that index a list must still check that it isn't empty.
    return n == 0 ? 0 : std::uint32_t(random_() % n);
}

QString Monkey::summary() const
{
    return QStringLiteral("%1: seed %2, %3 events in %4 s, %5 starts")
        .arg(options_.program)
        .arg(options_.seed)
        .arg(spent_)
        .arg(double(clock_.elapsed()) / 1000.0, 0, 'f', 1)
        .arg(starts_);
}

// Keeps one event as one line of the trace, cut to 239 bytes and a terminator. Record before
// sending the event: if the event then kills the program, the trace ends with its cause.
void Monkey::record(const QString &line)
{
    QString oneLine = line;
    oneLine.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    const QByteArray bytes = oneLine.toUtf8();
    const int n = g_trace.count.load();
    char *slot = g_trace.lines[n % kKeptEvents];
    std::snprintf(slot, kLineLength, "%s", bytes.constData());
    // Raised only once the text is in its slot, so a report from the watchdog thread or a signal
    // handler doesn't count a line still being written.
    g_trace.count = n + 1;
    if (options_.verbose)
        qInfo("monkey %s", bytes.constData());
}

// Adds a remark to the trace without spending an event; the indent sets it apart from the numbered
// lines.
void Monkey::note(const QString &what)
{
    record(QStringLiteral("      %1").arg(what));
}

// A start of the program uses up one event of the budget, like a key or a click, and shows the
// watchdog that things are moving.
void Monkey::started(const QString &what)
{
    ++spent_;
    ++starts_;
    record(QStringLiteral("#%1 %2").arg(spent_).arg(what));
    watchdog_->progress++;
}

// Pending events delivered, and at the top (outside any dialog the monkey drives) the
// objects deleted later, as the event loop would.
void Monkey::settle()
{
    QCoreApplication::processEvents();
    // While a dialog is driven, the code that opened it is still on the call stack and may hold
    // objects it has passed to deleteLater(). Deleting them here would take them away beneath it,
    // so they wait until depth_ is 0 again.
    if (depth_ == 0)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    watchdog_->progress++;
}

// Follows the order in which windows take the input: an open popup, then a modal window, then the
// active window. The fallback is returned unchecked and may be null or hidden, which act() tests.
QWidget *Monkey::target(QWidget *fallback) const
{
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return fallback;
}

void Monkey::act(QWidget *fallback)
{
    if (finished())
        return;
    QWidget *top = target(fallback);
    if (!top || !top->isVisible())
        top = fallback;
    if (!top || !top->isVisible()) {
        // Counted although nothing is sent, so a caller that loops until finished() still reaches
        // its end when no window is showing.
        ++spent_;
        return;
    }
    // A window that has taken every event for long is left as a person leaves it: a
    // menu with Escape, a window with its close box.
    if (top == lastTarget_) {
        // The first event on a window sets the count to 0 and the next 150 raise it to 150, so the
        // 152nd in a row closes it. The fallback is exempt: it is the caller's own window, and
        // inside drive() it is the dialog being driven.
        if (++sameTarget_ > 150 && top != fallback) {
            sameTarget_ = 0;
            ++spent_;
            record(QStringLiteral("#%1 [%2] close, it held the input too long")
                       .arg(spent_)
                       .arg(windowName(top)));
            top->close();
            settle();
            return;
        }
    } else {
        lastTarget_ = top;
        sameTarget_ = 0;
    }
    if (!top->isActiveWindow() && !(top->windowFlags() & Qt::Popup)) {
        top->activateWindow();
    }
    ++spent_;
    // Runs only while the event is being delivered. If the event opens a nested loop that nobody
    // answers, the timer closes what holds it; otherwise it is stopped below before it fires.
    rescue_.start();
    // Of 100 rolls, 55 give a key, 40 the mouse, 2 the clipboard, 2 another window and 1 the close
    // box. Moving a limit changes what a known seed replays.
    const std::uint32_t roll = below(100);
    if (roll < 55) {
        key(*top);
    } else if (roll < 95) {
        mouse(*top);
    } else if (roll < 97) {
        clipboard();
    } else if (roll < 99) {
        // Another of the program's windows brought to the front, as a person clicks it;
        // over a modal dialog there is none to bring.
        QList<QWidget *> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowFlags() & Qt::Popup) && w->windowType() != Qt::ToolTip &&
                (depth_ == 0 || w == top))
                windows.append(w);
        if (!windows.isEmpty()) {
            QWidget *w = windows[int(below(std::uint32_t(windows.size())))];
            record(QStringLiteral("#%1 [%2] brought to the front").arg(spent_).arg(windowName(w)));
            w->activateWindow();
            w->raise();
        }
    } else {
        record(QStringLiteral("#%1 [%2] close box").arg(spent_).arg(windowName(top)));
        top->close();
    }
    rescue_.stop();
    settle();
}

void Monkey::drive(QDialog &dialog)
{
    ++depth_;
    // The program may take the dialog away while it is shown (a second question
    // unloading the first): the monkey then stops driving it.
    const QPointer<QDialog> shown(&dialog);
    // Taken now because the notes below still need the name when the dialog has been deleted.
    const QString name = windowName(&dialog);
    driven_.append(&dialog);
    // The event that opened it is not stuck: the dialog is being answered.
    const bool rescuing = rescue_.isActive();
    rescue_.stop();
    if (!QTest::qWaitForWindowExposed(&dialog, 2000))
        note(QStringLiteral("modal %1 not exposed").arg(name));
    // The outermost dialog gets 0 to 159 events, the second and third level 0 to 49, and deeper
    // ones none, so dialogs that open dialogs come to an end. The events also count towards the
    // whole run.
    const std::uint32_t budget = depth_ > 3 ? 0 : below(depth_ == 1 ? 160 : 50);
    note(QStringLiteral("modal %1 shown, up to %2 events").arg(name).arg(budget));
    for (std::uint32_t i = 0; i < budget && shown && shown->isVisible() && !finished(); ++i)
        act(shown);
    // Nothing is closed here, whatever the note says: hiding the dialog is left to the caller, as
    // openReal() does with reject().
    if (!shown)
        note(QStringLiteral("modal %1 deleted while shown").arg(name));
    else if (shown->isVisible())
        note(QStringLiteral("modal %1 left open: closed").arg(name));
    // Removed by position, as the dialog may be gone. Calls nest, so the last entry is the one
    // this call added.
    driven_.removeLast();
    if (rescuing)
        rescue_.start();
    --depth_;
}

// Sends a chosen key instead of a random one. It spends an event and is watched like act(), but
// doesn't ask finished(), so it is sent even when the budget is used up. A window without a native
// handle gets the trace line and no key.
void Monkey::press(QWidget &widget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    ++spent_;
    QWidget *top = widget.window();
    const QString keys = QKeySequence(QKeyCombination(modifiers, key)).toString();
    record(QStringLiteral("#%1 [%2] key %3").arg(spent_).arg(windowName(top), keys));
    rescue_.start();
    if (QWindow *window = top->windowHandle()) {
        const char ascii = QTest::keyToAscii(key);
        typeKey(window, key, modifiers, ascii ? QString(QLatin1Char(ascii)) : QString());
    }
    rescue_.stop();
    settle();
}

void Monkey::clickAt(QWidget &widget)
{
    ++spent_;
    QWidget *top = widget.window();
    // The click goes to the native window, so the centre is turned into the top window's
    // coordinates. Whatever lies on top at that point receives it, as with a real mouse.
    const QPoint at = widget.mapTo(top, widget.rect().center());
    record(QStringLiteral("#%1 [%2] click L at (%3,%4) on %5")
               .arg(spent_)
               .arg(windowName(top))
               .arg(at.x())
               .arg(at.y())
               .arg(describe(&widget)));
    rescue_.start();
    if (QWindow *window = top->windowHandle())
        QTest::mouseClick(window, Qt::LeftButton, {}, at);
    rescue_.stop();
    settle();
}

QPoint Monkey::pointIn(QWidget &top)
{
    // Half of the time anywhere on the window, else on one of its shown controls, as
    // a person mostly aims at something.
    if (chance(50)) {
        QList<QWidget *> shown;
        // Children include dialogs and menus that are windows of their own; comparing window()
        // leaves them out, since their points don't belong to this one.
        for (QWidget *w : top.findChildren<QWidget *>())
            if (w->isVisible() && w->window() == &top && !w->rect().isEmpty())
                shown.append(w);
        if (!shown.isEmpty()) {
            QWidget *w = shown[int(below(std::uint32_t(shown.size())))];
            // max(1, ...) keeps the range from being empty, and each coordinate lies between 0 and
            // the size less one.
            const QPoint local(int(below(std::uint32_t(std::max(1, w->width())))),
                               int(below(std::uint32_t(std::max(1, w->height())))));
            // A control moved off the window (a panel slid aside) is not there to hit.
            if (const QPoint at = w->mapTo(&top, local); top.rect().contains(at))
                return at;
        }
    }
    return {int(below(std::uint32_t(std::max(1, top.width())))),
            int(below(std::uint32_t(std::max(1, top.height()))))};
}

void Monkey::key(QWidget &top)
{
    QWindow *window = top.windowHandle();
    if (!window)
        return;
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *name;
    };
    // An entry listed twice is drawn twice as often: Enter, Tab, Down and the two ways to paste.
    static const Press special[] = {
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Tab, {}, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Backspace, {}, "Backspace"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_Left, {}, "Left"},
        {Qt::Key_Right, {}, "Right"},
        {Qt::Key_Up, {}, "Up"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Home, {}, "Home"},
        {Qt::Key_End, Qt::ShiftModifier, "Shift+End"},
        {Qt::Key_PageDown, {}, "PageDown"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
        {Qt::Key_Insert, Qt::ControlModifier, "Ctrl+Insert"},
        {Qt::Key_F1, {}, "F1"},
    };
    const std::uint32_t roll = below(100);
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString name;
    if (roll < 35) {
        // A letter or a digit, as typed.
        static const char typed[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        // The length less one leaves out the terminating zero, so only the 36 characters can be
        // drawn.
        const char c = typed[below(sizeof typed - 1)];
        record(QStringLiteral("#%1 [%2] key '%3'").arg(spent_).arg(windowName(&top)).arg(QLatin1Char(c)));
        typeKey(window, c >= 'a' ? Qt::Key(Qt::Key_A + (c - 'a')) : Qt::Key(Qt::Key_0 + (c - '0')), {},
                QString(QLatin1Char(c)));
        return;
    } else if (roll < 80) {
        const Press &p = special[below(std::size(special))];
        key = p.key;
        modifiers = p.modifiers;
        name = QString::fromLatin1(p.name);
    } else if (roll < 92) {
        // A menu's Alt key, else any Alt letter.
        static const QRegularExpression mnemonic(QStringLiteral("&([A-Za-z0-9])"));
        // Collects the letters after & in the visible menu titles and buttons, so "&Archivo" adds
        // a. A letter that occurs twice is drawn twice as often.
        QStringList mnemonics;
        if (auto *bar = top.findChild<QMenuBar *>())
            for (QAction *a : bar->actions())
                if (a->isVisible())
                    if (const auto m = mnemonic.match(a->text()); m.hasMatch())

                        mnemonics << m.captured(1).toLower();
        for (QAbstractButton *b : top.findChildren<QAbstractButton *>())
            if (b->isVisible())
                if (const auto m = mnemonic.match(b->text()); m.hasMatch())

                    mnemonics << m.captured(1).toLower();
        // Even when there are mnemonics, some draws take any letter, so that Alt with a letter
        // nobody uses is tried too. The list holds lower case only, which the arithmetic below
        // relies on: c counts from 'a' to Key_A.
        const QChar c = mnemonics.isEmpty() || chance(20)
                            ? QLatin1Char(char('a' + below(26)))
                            : mnemonics[int(below(std::uint32_t(mnemonics.size())))][0];
        key = c.isDigit() ? Qt::Key(Qt::Key_0 + (c.toLatin1() - '0'))
                          : Qt::Key(Qt::Key_A + (c.toLatin1() - 'a'));
        modifiers = Qt::AltModifier;
        name = QStringLiteral("Alt+") + c.toUpper();
    } else {
        // A command key: Ctrl and a letter.
        const char c = char('a' + below(26));
        key = Qt::Key(Qt::Key_A + (c - 'a'));
        modifiers = Qt::ControlModifier;
        name = QStringLiteral("Ctrl+") + QChar::fromLatin1(char(c - 'a' + 'A'));
    }
    record(QStringLiteral("#%1 [%2] key %3").arg(spent_).arg(windowName(&top)).arg(name));
    const char ascii = QTest::keyToAscii(key);
    // A key that stands for no character gives 0 and is sent with empty text.
    typeKey(window, key, modifiers, ascii ? QString(QLatin1Char(ascii)) : QString());
}

void Monkey::mouse(QWidget &top)
{
    QWindow *window = top.windowHandle();
    if (!window)
        return;
    const QPoint at = pointIn(top);
    // Looked up before the event is sent, as the click may move or delete the control. Over the
    // bare window it is null.
    QWidget *under = top.childAt(at);
    const QString where = QStringLiteral("at (%1,%2) on %3").arg(at.x()).arg(at.y()).arg(describe(under));
    const QString head = QStringLiteral("#%1 [%2] ").arg(spent_).arg(windowName(&top));
    const Qt::KeyboardModifiers modifiers = chance(10) ? Qt::ShiftModifier : Qt::NoModifier;
    const QString shift = modifiers ? QStringLiteral("Shift+") : QString();
    const std::uint32_t roll = below(100);
    if (roll < 50) {
        record(head + shift + QStringLiteral("click L ") + where);
        QTest::mouseClick(window, Qt::LeftButton, modifiers, at);
    } else if (roll < 62) {
        record(head + QStringLiteral("double click L ") + where);
        QTest::mouseDClick(window, Qt::LeftButton, {}, at);
    } else if (roll < 68) {
        record(head + QStringLiteral("click R ") + where);
        QTest::mouseClick(window, Qt::RightButton, {}, at);
    } else if (roll < 74) {
        record(head + QStringLiteral("click M ") + where);
        QTest::mouseClick(window, Qt::MiddleButton, {}, at);
    } else if (roll < 88) {
        const Qt::MouseButton button = chance(50) ? Qt::RightButton : Qt::LeftButton;
        const QPoint to = pointIn(top);
        record(head + shift + QStringLiteral("drag %1 ").arg(button == Qt::LeftButton ? "L" : "R") + where +
               QStringLiteral(" to (%1,%2)").arg(to.x()).arg(to.y()));
        QTest::mousePress(window, button, modifiers, at);
        constexpr int steps = 4;
        // Four even steps: from (0,0) to (100,40) the mouse passes (25,10), (50,20) and (75,30)
        // and ends exactly on the target. If the window is hidden on the way, the moves stop and
        // no release is sent.
        for (int i = 1; i <= steps && window->isVisible(); ++i)
            QTest::mouseMove(window, at + (to - at) * i / steps);
        if (window->isVisible())
            QTest::mouseRelease(window, button, modifiers, to);
    } else {
        // 120 is one notch of an ordinary wheel in Qt's units, upwards when positive.
        const int delta = chance(50) ? 120 : -120;
        record(head + QStringLiteral("wheel %1 ").arg(delta) + where);
        QWidget *receiver = under ? under : &top;
        // Sent directly to the widget and not through the window, so the position must be in the
        // receiver's own coordinates, with the global one beside it.
        QWheelEvent wheel(QPointF(receiver->mapFrom(&top, at)), QPointF(top.mapToGlobal(at)), QPoint(),
                          QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(receiver, &wheel);
    }
}

// What another program leaves on the clipboard: nothing, an empty offer, or a text.
void Monkey::clipboard()
{
    QClipboard *board = QGuiApplication::clipboard();
    switch (below(3)) {
    case 0:
        record(QStringLiteral("#%1 clipboard cleared").arg(spent_));
        board->clear();
        break;
    case 1:
        record(QStringLiteral("#%1 clipboard offers no format").arg(spent_));
        // The clipboard takes ownership of the object, so it isn't deleted here.
        board->setMimeData(new QMimeData);
        break;
    default: {
        static const char *const texts[] = {"Sorteo 12/2024", "1.234,56",       "0",
                                            "ÁÉÍÓÚ ñ €",      "línea\nsegunda", "999999999999"};
        const char *text = texts[below(std::size(texts))];
        record(QStringLiteral("#%1 clipboard holds \"%2\"").arg(spent_).arg(QString::fromUtf8(text)));
        board->setText(QString::fromUtf8(text));
    }
    }
}

MonkeyDialogs::MonkeyDialogs(QString programTitle, Monkey &monkey)
    : platform::ScriptedDialogs(std::move(programTitle)), monkey_(monkey)
{
}

int MonkeyDialogs::message(const QString &prompt, int style, const QString &title)
{
    const QList<int> buttons = platform::messageButtons(style);
    const int answer = buttons.isEmpty() ? platform::defaultAnswer(style)
                                         : buttons[int(monkey_.below(std::uint32_t(buttons.size())))];
    monkey_.note(QStringLiteral("message \"%1\" answered %2").arg(prompt.left(80)).arg(answer));
    // The local variable hides the method of the same name, hence this->. The answer is handed
    // over before the base class is asked the question.
    this->answer(answer);
    return platform::ScriptedDialogs::message(prompt, style, title);
}

platform::FileChoice MonkeyDialogs::openFile(const platform::FileDialogRequest &request)
{
    if (realChooser && realOpens > 0) {
        --realOpens;
        return openReal(request);
    }
    const QList<platform::FileFilter> filters = platform::parseFilter(request.filter);
    QList<platform::FileChoice> matching;
    if (!fileRoot.isEmpty() && monkey_.chance(60)) {
        QDirIterator files(fileRoot, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // One entry for each file, under the first filter that accepts it, so a file that fits
            // several isn't drawn more often. Filter numbers count from 1.
            for (int i = 0; i < filters.size(); ++i)
                if (platform::matchesFilter(QFileInfo(path).fileName(), filters[i].patterns)) {
                    matching.append({path, i + 1});
                    break;
                }
        }
        // A directory is listed in no fixed order. Sorting makes the same seed pick the same file
        // wherever the folder holds the same names.
        std::sort(matching.begin(), matching.end(),
                  [](const platform::FileChoice &a, const platform::FileChoice &b) {
                      return a.fileName < b.fileName;
                  });
    }
    // Left empty, the choice means Cancel; that also happens when no file fits the filters.
    platform::FileChoice choice;
    if (!matching.isEmpty())
        choice = matching[int(monkey_.below(std::uint32_t(matching.size())))];
    monkey_.note(
        QStringLiteral("open \"%1\": %2")
            .arg(request.title, choice.fileName.isEmpty() ? QStringLiteral("Cancel") : choice.fileName));
    answer(choice);
    return platform::ScriptedDialogs::openFile(request);
}

platform::FileChoice MonkeyDialogs::openReal(const platform::FileDialogRequest &request)
{
    ++realShown_;
    platform::FileDialogRequest inFolder = request;
    if (!realFolder.isEmpty())
        inFolder.initialFolder = realFolder;
    monkey_.note(
        QStringLiteral("open \"%1\": the real chooser in %2").arg(request.title, inFolder.initialFolder));
    // The question is still kept, as for every other chooser.
    questions.append({Kind::Open, request.title, request.fileName, 0, 0, 0, request.filter,
                      request.initialFolder, nullptr});
    // Has to be queued before the chooser opens, because openFile() below doesn't return while the
    // chooser is up. The chooser's own event loop runs this, and by then it is the active modal
    // window.
    QTimer::singleShot(0, [this] {
        const QPointer<QDialog> chooser = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        // The random user goes anywhere the chooser goes: there it deletes, renames
        // and makes nothing.
        if (auto *files = qobject_cast<QFileDialog *>(chooser.data()))
            files->setOption(QFileDialog::ReadOnly);
        monkey_.drive(*chooser);
        // The random events may leave the chooser open; rejecting it lets openFile() return.
        if (chooser && chooser->isVisible())
            chooser->reject();
    });
    platform::FileChoice choice;
    try {
        choice = realChooser->openFile(inFolder);
    } catch (...) {
        monkey_.note(QStringLiteral("the real chooser was cancelled"));
        // The exception goes on to the program as it would without the monkey; it is caught only
        // to leave a line in the trace.
        throw;
    }
    monkey_.note(QStringLiteral("the real chooser answered %1")
                     .arg(choice.fileName.isEmpty() ? QStringLiteral("Cancel") : choice.fileName));
    return choice;
}

platform::FileChoice MonkeyDialogs::saveFile(const platform::FileDialogRequest &request)
{
    platform::FileChoice choice;
    if (!saveFolder.isEmpty() && monkey_.chance(60)) {
        QDir().mkpath(saveFolder);
        const QList<platform::FileFilter> filters = platform::parseFilter(request.filter);
        const int index = filters.isEmpty() ? 0 : int(monkey_.below(std::uint32_t(filters.size())));
        QString suffix = QStringLiteral(".txt");
        if (!filters.isEmpty() && !filters[index].patterns.isEmpty()) {
            const QString pattern = filters[index].patterns.front();
            // "*.csv" gives ".csv". "*.*" has a second star, names no suffix and keeps ".txt".
            if (pattern.startsWith(QStringLiteral("*.")) && pattern.indexOf(QLatin1Char('*'), 1) < 0)
                suffix = pattern.mid(1);
        }
        // The number runs through 0 to 3, so later saves come back to the same names and the
        // program also meets files that already exist.
        choice = {saveFolder + QStringLiteral("/guardado%1").arg(++saves_ % 4) + suffix, index + 1};
    }
    monkey_.note(
        QStringLiteral("save \"%1\": %2")
            .arg(request.title, choice.fileName.isEmpty() ? QStringLiteral("Cancel") : choice.fileName));
    answer(choice);
    return platform::ScriptedDialogs::saveFile(request);
}

int MonkeyDialogs::showModal(QDialog &dialog)
{
    answer(ModalAction([this](QDialog &d) {
        // firstStep, when set, sees the dialog first; if it returns true it has dealt with it and
        // no random events are sent.
        if (firstStep && firstStep(d))
            return;
        monkey_.drive(d);
    }));
    return platform::ScriptedDialogs::showModal(dialog);
}

bool MonkeyPrintSetup::exec(platform::Printer &printer)
{
    const bool accept = monkey_.chance(50);
    monkey_.note(accept ? QStringLiteral("print set-up accepted on A4")
                        : QStringLiteral("print set-up cancelled"));
    // Only an accepted set-up touches the printer; a cancelled one leaves its paper as it was.
    if (accept)
        printer.setPaperSize(platform::paper::A4);
    return accept;
}

} // namespace testsupport
