#pragma once
// The rich text box of the slips and editors: a QTextEdit that offers the selection
// API of the old control. Every position it takes or gives counts a paragraph break
// as two characters (carriage return and line feed), as the old control did, so code
// that selects by offsets into Text() works unchanged; toQtPosition/fromQtPosition
// map to and from QTextDocument positions.
//
// A selection property that mixes values reads as std::nullopt ("undetermined"),
// never as an error. Setting a property from code emits Change/SelChange at once,
// and not when nothing changed.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextEdit>
#include <optional>

namespace platform {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    // Find options, as the old control numbered them.
    static constexpr int rtfWholeWord = 2;
    static constexpr int rtfMatchCase = 4;
    static constexpr int rtfNoHighlight = 8;

    // Paragraph alignments of SelAlignment.
    static constexpr int rtfLeft = 0;
    static constexpr int rtfRight = 1;
    static constexpr int rtfCenter = 2;

    explicit RichTextBox(QWidget *parent = nullptr);

    // The whole plain text, paragraphs joined by "\r\n". Setting it replaces the whole
    // content in the character format of the selection and the paragraph format of
    // its paragraph; "\r\n", "\r" or "\n" start a new paragraph. Hides QTextEdit::setText.
    QString Text() const;
    void setText(const QString &text);
    int TextLength() const;

    // The whole content as RTF. Bytes that are not RTF are taken as plain text.
    QByteArray TextRTF() const;
    void setTextRTF(const QByteArray &rtf);

    // Selection, in positions of Text(). Negative values raise error 380.
    int SelStart() const;
    void setSelStart(int start); // collapses the selection
    int SelLength() const;
    void setSelLength(int length);
    QString SelText() const;
    void setSelText(const QString &text); // takes the format of the first replaced character
    QByteArray SelRTF() const;
    void setSelRTF(const QByteArray &rtf);

    std::optional<QString> SelFontName() const;
    void setSelFontName(const QString &name);
    std::optional<double> SelFontSize() const; // points
    void setSelFontSize(double points);
    std::optional<bool> SelBold() const;
    void setSelBold(bool on);
    std::optional<bool> SelItalic() const;
    void setSelItalic(bool on);
    std::optional<bool> SelUnderline() const;
    void setSelUnderline(bool on);
    std::optional<QColor> SelColor() const;
    void setSelColor(const QColor &color);
    // 0 left, 1 right, 2 centre; a justified paragraph reads as left. Other values raise 380.
    std::optional<int> SelAlignment() const;
    void setSelAlignment(int alignment);

    // The position of the first match of `text` at or after `start` and ending by `end`
    // (-1: the end of the text), or -1. The match becomes the selection unless
    // rtfNoHighlight. Case is ignored unless rtfMatchCase.
    int Find(const QString &text, int start = 0, int end = -1, int options = 0);

    // The line (from 0, as the box wraps its text at its width) of a position.
    int GetLineFromChar(int position);

    // Takes back the box's last edit. An edit ends when the caret is moved (by the
    // mouse, even to where it stood, by the keys or from code), after a replacement
    // from code (SelText, SelRTF), at an undo, and at endEdit: what is typed after
    // that is taken back apart from what came before.
    void Undo();
    bool CanUndo() const;
    void endEdit();
    // Nothing done to the box so far is taken back any more: its next edit is the first
    // one Undo takes back.
    void clearUndo();

    QColor BackColor() const;
    void setBackColor(const QColor &color);
    // 0 no frame, 1 a single-line frame (the control's default).
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);
    // True (the default): the selection is not shown while the box has no focus.
    bool HideSelection() const { return hideSelection_; }
    void setHideSelection(bool hide);

    int toQtPosition(int position) const;
    int fromQtPosition(int qtPosition) const;

signals:
    void Change();
    // Any change of the content, of its formats alone too, once a change from code is
    // done; before the Change it may bring.
    void ContentChange();
    void SelChange();
    void GotFocus();
    void LostFocus();
    void DblClick();
    // Buttons: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x and y in
    // twips from the box's top-left corner.
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);

protected:
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    // Through the guard of text_box.h: a paste or drop that offers nothing does nothing.
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    class Quiet;
    friend class Quiet;

    void contentMayHaveChanged();
    void selectionMayHaveChanged();
    void select(int qtStart, int qtEnd);
    void qtSelection(int &start, int &end) const;
    QTextCharFormat replacedFormat() const;
    void applyCharFormat(const QTextCharFormat &f);
    template <class T, class Get> std::optional<T> uniform(Get get) const;
    void updatePalette();
    void emitMouse(QMouseEvent *e, int which);
    void caretMayHaveMoved();

    int quiet_ = 0;
    bool forceChange_ = false;
    bool edited_ = false;
    QString lastText_;
    int lastStart_ = 0;
    int lastLength_ = 0;
    int lastSetStart_ = -1;
    int lastSetQt_ = -1;
    int borderStyle_ = 1;
    bool hideSelection_ = true;
    // Where the last edit left the caret (anchor and position, in the document's
    // positions): a caret found elsewhere was moved, which ends that edit.
    int editAnchor_ = 0;
    int editCaret_ = 0;
};

} // namespace platform
