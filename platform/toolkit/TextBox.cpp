/*
 * Diverts unmodified Enter from QLineEdit to the handler, if set.
 */
#include "platform/toolkit/TextBox.h"

#include <QKeyEvent>

void TextBox::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Keypad Enter carries KeypadModifier, so that bit is masked out.
    if (enter && enter_ && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            enter_();
        }
        return;
    }
    QLineEdit::keyPressEvent(event);
}
