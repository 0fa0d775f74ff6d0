#pragma once
// The RTF the Windows rich edit controls read and write, to and from a QTextDocument.
// The boxes of the slips keep their whole content as this RTF in design files and
// settings, so the writer speaks the control's own dialect (ansicpg1252, deflang,
// a font table in order of use, an optional colour table, \viewkind4\uc1\pard, one
// \par per paragraph) and breaks lines only before a backslash, where RTF ignores a
// line break: a design file joins the lines back with nothing between them.

#include <QByteArray>

class QTextDocument;

namespace platform::rtf {

struct ReadResult {
    // False when the bytes did not start with "{\rtf": they were taken as plain text
    // in code page 1252, as the control takes them.
    bool wasRtf = false;
    // The RTF ended with a \par after its last text. A whole document drops it (the
    // control's last paragraph mark is the end of the text); an insertion may keep it.
    bool trailingParagraph = false;
};

// Replaces the content of `doc` with what `data` holds. Never throws on bad input:
// what could be read is kept, the rest is skipped.
ReadResult read(const QByteArray &data, QTextDocument &doc);

// The whole document as the control writes it.
QByteArray write(const QTextDocument &doc);
// The characters from `from` to `to` (QTextDocument positions). A paragraph mark in
// the range, and the end of the document when the range reaches it, give a \par.
QByteArray write(const QTextDocument &doc, int from, int to);

// Adds the font family tags and character sets that `from` was read with to those
// of `to`, for text copied from one document into the other.
void mergeFontInfo(QTextDocument &to, const QTextDocument &from);

// The language written as \deflang, kept on the document by read (1034 when unset).
int defaultLanguage(const QTextDocument &doc);
void setDefaultLanguage(QTextDocument &doc, int lang);

} // namespace platform::rtf
