#pragma once
// Rules for what the user types into a text box, leaving alone what the program puts
// there: the old text box's length limit held back only the keyboard, so a value the
// program fills in is kept whole, and a box that holds an amount takes the decimal
// comma of a Spanish keyboard.
//
// Typing is every edit the user makes: keys, the input method, pasting (keys, context
// menu, middle button) and dropping. Each rule may be set on its own or both together.

class QLineEdit;

namespace platform {

// At most `length` characters typed: an edit of the user that leaves the text longer
// than `length` and longer than it was is refused whole (a longer text the program set
// may still be shortened or kept). setText is never cut.
void limitTyping(QLineEdit *box, int length);

// The box holds an amount written with "." as the decimal point: a "," the user types
// or pastes is taken as the decimal point and shown as ".".
void commaAsDecimalPoint(QLineEdit *box);

} // namespace platform
