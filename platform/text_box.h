#pragma once
// The guard every editable text widget of ours takes pastes and drops through. Qt 6.4's
// text control, as Debian ships it, reads the first of the formats a clipboard or a drop
// offers without asking whether there is one: a clipboard that holds nothing (after a
// login, or once the program that copied has closed) ends the program on the paste key,
// Shift+Insert or the middle button. Such a paste pastes nothing and loses nothing.
//
// The rich text box (rich_text.h) takes the same guard; a plain multi-line box is a
// PlainTextBox, never a bare QPlainTextEdit.
//
// A one-line field (a QLineEdit, alone or inside a spin box or an editable combo box, of
// our windows or of Qt's dialogs) takes its pastes through one guard on the application,
// `guardOneLineFields`, that each program installs at its start (prepareApplication). Qt's
// line edit takes a clipboard that offers no text as a paste of nothing over the selected
// text: the field is emptied, and its change handler may write a figure of its own over
// it. The old programs' edit boxes did nothing then, and so does the guard: a paste that
// offers no text (the paste key, Shift+Insert, the middle button, a drop) changes nothing,
// the selection and the undo history included. A text on the clipboard still pastes.

#include <QPlainTextEdit>

class QCoreApplication;
class QMimeData;

namespace platform {

// Whether `source` offers anything a text box could take: false for no data at all and
// for data of no format.
bool offersPaste(const QMimeData *source);

class PlainTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextBox(QWidget *parent = nullptr);
    explicit PlainTextBox(const QString &text, QWidget *parent = nullptr);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

// Installs the one-line fields' guard on `app`, once: a second call finds it installed.
void guardOneLineFields(QCoreApplication &app);

} // namespace platform
