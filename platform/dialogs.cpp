#include "platform/dialogs.h"

#include "platform/errors.h"
#include "platform/workstation.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace platform {

using namespace vb;

QList<int> messageButtons(int style)
{
    switch (style & 7) {
    case vbOKCancel:
        return {vbOK, vbCancel};
    case vbAbortRetryIgnore:
        return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel:
        return {vbYes, vbNo, vbCancel};
    case vbYesNo:
        return {vbYes, vbNo};
    case vbRetryCancel:
        return {vbRetry, vbCancel};
    default:
        return {vbOK};
    }
}

int defaultAnswer(int style)
{
    const QList<int> buttons = messageButtons(style);
    const int index = (style >> 8) & 3;
    return index < buttons.size() ? buttons.at(index) : buttons.first();
}

int escapeAnswer(int style)
{
    const QList<int> buttons = messageButtons(style);
    if (buttons.contains(vbCancel))
        return vbCancel;
    if (buttons.size() == 1)
        return buttons.first();
    return 0;
}

QList<FileFilter> parseFilter(const QString &filter)
{
    QList<FileFilter> filters;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilter f;
        f.description = parts.at(i);
        for (const QString &p : parts.at(i + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString t = p.trimmed();
            if (!t.isEmpty())
                f.patterns.append(t);
        }
        filters.append(f);
    }
    return filters;
}

bool matchesFilter(const QString &fileName, const QStringList &patterns)
{
    for (const QString &p : patterns) {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

namespace {

QString plainLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString buttonText(int answer)
{
    switch (answer) {
    case vbOK:
        return QStringLiteral("Aceptar");
    case vbCancel:
        return QStringLiteral("Cancelar");
    case vbAbort:
        return QStringLiteral("&Anular");
    case vbRetry:
        return QStringLiteral("&Reintentar");
    case vbIgnore:
        return QStringLiteral("&Omitir");
    case vbYes:
        return QStringLiteral("&Sí");
    case vbNo:
        return QStringLiteral("&No");
    }
    return QString();
}

QMessageBox::Icon iconFor(int style)
{
    switch (style & 0x70) {
    case vbCritical:
        return QMessageBox::Critical;
    case vbQuestion:
        return QMessageBox::Question;
    case vbExclamation:
        return QMessageBox::Warning;
    case vbInformation:
        return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

[[noreturn]] void wrongAnswer(const char *what)
{
    throw std::logic_error(std::string("scripted dialogs: the next answer is not ") + what);
}

} // namespace

QtDialogs::QtDialogs(const Workstation &workstation, QString programTitle)
    : workstation_(workstation), programTitle_(std::move(programTitle))
{
}

int QtDialogs::message(const QString &prompt, int style, const QString &title)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title.isEmpty() ? programTitle_ : title);
    // Prompts hold texts such as "<Modelos>" that must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(plainLines(prompt));
    box.setIcon(iconFor(style));
    QList<QPair<QAbstractButton *, int>> buttons;
    // Action roles only, so Qt picks no Escape button of its own: a Yes/No box cannot
    // be closed without an answer, as before.
    for (int answer : messageButtons(style))
        buttons.append({box.addButton(buttonText(answer), QMessageBox::ActionRole), answer});
    const int def = defaultAnswer(style);
    const int esc = escapeAnswer(style);
    for (const auto &[button, answer] : buttons) {
        if (answer == def)
            box.setDefaultButton(qobject_cast<QPushButton *>(button));
        if (answer == esc)
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto &[button, answer] : buttons) {
        if (box.clickedButton() == button)
            return answer;
    }
    return esc ? esc : vbCancel;
}

namespace {

// Icons and types of a chooser's list named from each file's name alone. Qt's own
// provider asks the type database, which reads a file whose name it does not know:
// a read of /proc/kmsg, or of anything else that never answers, would hold the list
// and then the program, on closing the chooser, for ever. A file of one of the
// chooser's own kinds ("Archivo de lotería", "Modelo Básico") is named by its filter,
// in the program's words; the desktop's database knows "*.mpl" as something else.
// Asked from the list's own thread too: nothing here changes once built.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    explicit NameOnlyIconProvider(const QList<FileFilter> &filters)
    {
        for (const FileFilter &f : filters) {
            const QString name = kindName(f.description);
            QList<QRegularExpression> patterns;
            for (const QString &p : f.patterns) {
                if (p == QLatin1String("*") || p == QLatin1String("*.*"))
                    continue; // names every file, so no kind of file
                patterns.append(QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                                   QRegularExpression::CaseInsensitiveOption));
                patterns.last().optimize(); // compiled here, only read by the list's thread
            }
            if (!name.isEmpty() && !patterns.isEmpty())
                kinds_.append({name, patterns});
        }
        // A filter of one kind names it better than one gathering several
        // ("Bitmap de windows" before "Archivos de imágenes").
        std::stable_sort(kinds_.begin(), kinds_.end(),
                         [](const Kind &a, const Kind &b) { return a.patterns.size() < b.patterns.size(); });
    }

    QIcon icon(const QFileInfo &info) const override
    {
        if (info.isRoot())
            return QFileIconProvider::icon(Drive);
        if (info.isDir())
            return QFileIconProvider::icon(Folder);
        const QIcon fallback = QFileIconProvider::icon(File);
        const QMimeType type = byName(info);
        return type.isDefault() ? fallback : QIcon::fromTheme(type.iconName(), fallback);
    }

    QString type(const QFileInfo &info) const override
    {
        // What is no file (a folder, a drive) is told by Qt from the file system alone.
        if (!info.isFile())
            return QFileIconProvider::type(info);
        const QString fileName = info.fileName();
        for (const Kind &kind : kinds_)
            for (const QRegularExpression &p : kind.patterns)
                if (p.match(fileName).hasMatch())
                    return kind.name;
        const QMimeType type = byName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    struct Kind {
        QString name;
        QList<QRegularExpression> patterns;
    };

    // "Archivo de lotería " and "Bitmap de windows (*.BMP)" name "Archivo de lotería"
    // and "Bitmap de windows".
    static QString kindName(const QString &description)
    {
        static const QRegularExpression patternsPart(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
        return QString(description).remove(patternsPart).trimmed();
    }

    QMimeType byName(const QFileInfo &info) const
    {
        return mimeDatabase_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }

    QList<Kind> kinds_;
    QMimeDatabase mimeDatabase_;
};

} // namespace

FileChoice QtDialogs::runFileDialog(const FileDialogRequest &request, bool save)
{
    // Handed to the dialog's list as soon as Qt's own dialog has built it; the dialog
    // starts in the request's folder (its last folder when none is given).
    const QList<FileFilter> filters = parseFilter(request.filter);
    NameOnlyIconProvider iconsByName(filters);
    const QString folder =
        request.initialFolder.isEmpty() ? QString() : workstation_.nativePath(request.initialFolder);
    QFileDialog dlg(QApplication::activeWindow(), request.title, folder);
    // Qt's own dialog, told to match patterns without case: "*.LOT" shows "a.lot" too.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    // The list follows no change that others make in the shown folder: a folder read
    // again on every change of its entries (an unpacker's, a download's) left Qt's
    // list holding entries it had dropped, and the next click or sort ended the
    // program. The list is read each time the user enters a folder.
    if (auto *entries = dlg.findChild<QFileSystemModel *>())
        entries->setOption(QFileSystemModel::DontWatchForChanges);
    dlg.setIconProvider(&iconsByName);
    dlg.setFilter(dlg.filter() & ~QDir::CaseSensitive);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QStringList names;
    for (const FileFilter &f : filters)
        names.append(f.description.trimmed() + QStringLiteral(" (") + f.patterns.join(QLatin1Char(' ')) +
                     QLatin1Char(')'));
    if (!names.isEmpty()) {
        dlg.setNameFilters(names);
        const int index = qBound(1, request.filterIndex, int(names.size()));
        dlg.selectNameFilter(names.at(index - 1));
    }
    if (!folder.isEmpty())
        dlg.setDirectory(folder);
    if (!request.fileName.isEmpty())
        dlg.selectFile(request.fileName);

    FileChoice choice;
    if (dlg.exec() == QDialog::Accepted && !dlg.selectedFiles().isEmpty()) {
        choice.fileName = dlg.selectedFiles().first();
        choice.filterIndex = int(names.indexOf(dlg.selectedNameFilter())) + 1;
    }
    if (choice.fileName.isEmpty() && request.cancelError)
        raise(err::DialogCancelled);
    return choice;
}

FileChoice QtDialogs::openFile(const FileDialogRequest &request)
{
    return runFileDialog(request, false);
}
FileChoice QtDialogs::saveFile(const FileDialogRequest &request)
{
    return runFileDialog(request, true);
}

int QtDialogs::showModal(QDialog &dialog)
{
    return dialog.exec();
}

ScriptedDialogs::ScriptedDialogs(QString programTitle) : programTitle_(std::move(programTitle)) {}

int ScriptedDialogs::message(const QString &prompt, int style, const QString &title)
{
    Question q{Kind::Message,
               title.isEmpty() ? programTitle_ : title,
               prompt,
               style & 7,
               style & 0x70,
               style,
               {},
               {},
               nullptr};
    questions.append(q);
    if (answers_.isEmpty())
        return defaultAnswer(style);
    const Answer a = answers_.takeFirst();
    if (!std::holds_alternative<int>(a))
        wrongAnswer("a message-box answer");
    const int answer = std::get<int>(a);
    if (!messageButtons(style).contains(answer))
        throw std::logic_error("scripted dialogs: the answer is not a button of the box");
    return answer;
}

FileChoice ScriptedDialogs::file(Kind kind, const FileDialogRequest &request)
{
    questions.append(
        {kind, request.title, request.fileName, 0, 0, 0, request.filter, request.initialFolder, nullptr});
    FileChoice choice;
    if (!answers_.isEmpty()) {
        const Answer a = answers_.takeFirst();
        if (!std::holds_alternative<FileChoice>(a))
            wrongAnswer("a file choice");
        choice = std::get<FileChoice>(a);
        if (!choice.fileName.isEmpty() && choice.filterIndex == 0)
            choice.filterIndex = request.filterIndex;
    }
    if (choice.fileName.isEmpty()) {
        choice.filterIndex = 0;
        if (request.cancelError)
            raise(err::DialogCancelled);
    }
    return choice;
}

FileChoice ScriptedDialogs::openFile(const FileDialogRequest &request)
{
    return file(Kind::Open, request);
}
FileChoice ScriptedDialogs::saveFile(const FileDialogRequest &request)
{
    return file(Kind::Save, request);
}

int ScriptedDialogs::showModal(QDialog &dialog)
{
    questions.append({Kind::Modal, dialog.windowTitle(), {}, 0, 0, 0, {}, {}, &dialog});
    ModalAction action;
    if (!answers_.isEmpty()) {
        Answer a = answers_.takeFirst();
        if (!std::holds_alternative<ModalAction>(a))
            wrongAnswer("a modal action");
        action = std::get<ModalAction>(std::move(a));
    }
    dialog.setResult(0);
    dialog.setModal(true);
    dialog.show();
    if (action)
        action(dialog);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

} // namespace platform
