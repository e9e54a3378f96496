#include "platform/toolkit/Button.h"

#include <QKeyEvent>

#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/CommandQueue.h"

Button::Button() {
    InstallAccessibility();
}

void Button::AddClick(EventHandler handler) {
    connect(this, &QPushButton::clicked, this,
            [this, handler = std::move(handler)] { RunCommand(window(), handler); });
}

void Button::keyPressEvent(QKeyEvent* event) {
    // Qt lets Enter press only a dialog's buttons; here every button takes it, as it takes Space.
    // Held down, the key clicks once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!event->isAutoRepeat()) {
            click();
        }
        return;
    }
    QPushButton::keyPressEvent(event);
}
