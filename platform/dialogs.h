#pragma once
// The old message boxes, open and save dialogs and modal showing of windows, behind an
// interface: QtDialogs shows real ones; ScriptedDialogs answers from a queue and keeps
// every question, so a test drives a window without a nested event loop.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

class QDialog;

namespace platform {

class Workstation;

// The old message-box constants, by their old values.
namespace vb {
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;

inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;
} // namespace vb

// The buttons of a style in their order on the box (vbOK, vbCancel, ...).
QList<int> messageButtons(int style);
// The answer Enter gives: the default button of the style.
int defaultAnswer(int style);
// The answer Escape or the close box gives: Cancel when the box has it, else the
// only button of an OK box; 0 when the box cannot be closed that way.
int escapeAnswer(int style);

// One entry of an old filter string: "Archivo de lotería |*.LOT|Modelo Básico |*.MBS"
// has two, each a description and its patterns (separated by ";" in the string).
struct FileFilter {
    QString description;
    QStringList patterns;
};

QList<FileFilter> parseFilter(const QString &filter);
// Whether `fileName` matches one of `patterns`, without regard to case.
bool matchesFilter(const QString &fileName, const QStringList &patterns);

struct FileDialogRequest {
    QString title;
    QString filter;           // the old filter string
    int filterIndex = 1;      // 1-based, as the old dialog counted
    QString initialFolder;    // a program path; mapped through the workstation
    QString fileName;         // proposed name
    bool cancelError = false; // Cancel raises error 32755 instead of giving an empty name
};

struct FileChoice {
    QString fileName;    // real path; empty when cancelled
    int filterIndex = 0; // 1-based index of the filter in use
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // The old MsgBox: `style` adds buttons, icon and default button; an empty title is
    // the program's title. Returns vbOK, vbYes, ...
    int msgBox(const QString &prompt, int style = vb::vbOKOnly, const QString &title = QString())
    {
        return message(prompt, style, title);
    }

    virtual FileChoice openFile(const FileDialogRequest &request) = 0;
    virtual FileChoice saveFile(const FileDialogRequest &request) = 0;

    // Shows `dialog` modally and returns its result code once it has closed or hidden.
    virtual int showModal(QDialog &dialog) = 0;

protected:
    virtual int message(const QString &prompt, int style, const QString &title) = 0;
};

class QtDialogs : public Dialogs {
public:
    // `workstation` maps initial folders; `programTitle` titles boxes given no title.
    QtDialogs(const Workstation &workstation, QString programTitle);

    FileChoice openFile(const FileDialogRequest &request) override;
    FileChoice saveFile(const FileDialogRequest &request) override;
    int showModal(QDialog &dialog) override;

protected:
    int message(const QString &prompt, int style, const QString &title) override;

private:
    FileChoice runFileDialog(const FileDialogRequest &request, bool save);

    const Workstation &workstation_;
    QString programTitle_;
};

class ScriptedDialogs : public Dialogs {
public:
    enum class Kind { Message, Open, Save, Modal };

    // Something a test does to a window shown modally (tick a box, click a button);
    // the window is hidden afterwards if it is still visible.
    using ModalAction = std::function<void(QDialog &)>;
    // An answer: a message-box result, a chosen file (empty: Cancel), or a modal action.
    using Answer = std::variant<int, FileChoice, ModalAction>;

    struct Question {
        Kind kind;
        QString title;   // box title, dialog title or window title
        QString text;    // prompt; for file dialogs the proposed name
        int buttons = 0; // style & 7
        int icon = 0;    // style & 0x70
        int style = 0;
        QString filter;
        QString initialFolder;
        QDialog *window = nullptr;
    };

    explicit ScriptedDialogs(QString programTitle = QString());

    void answer(Answer a) { answers_.append(std::move(a)); }
    int pending() const { return int(answers_.size()); }

    // A question with no answer queued gets what Enter would give a message box, Cancel
    // for a file dialog, and the window closed for a modal one.
    FileChoice openFile(const FileDialogRequest &request) override;
    FileChoice saveFile(const FileDialogRequest &request) override;
    int showModal(QDialog &dialog) override;

    QList<Question> questions;

protected:
    int message(const QString &prompt, int style, const QString &title) override;

private:
    FileChoice file(Kind kind, const FileDialogRequest &request);

    QString programTitle_;
    QList<Answer> answers_;
};

} // namespace platform
