/*
 * Runs menu picks and shortcuts as commands, and answers Shift+F10 by sending the focused widget
 * the context-menu event that stands for the Menu key.
 */
#include "platform/toolkit/MenuItem.h"

#include <QApplication>
#include <QContextMenuEvent>

#include "platform/toolkit/CommandQueue.h"

std::string MenuItem::ShortcutText() const {
    return shortcut().toString(QKeySequence::NativeText).toStdString();
}

void MenuItem::AddClick(EventHandler handler) {
    connect(this, &QAction::triggered, this,
            [handler = std::move(handler)] { RunCommand(QApplication::activeWindow(), handler); });
}

bool OpenContextMenuByKey(QWidget& window, const QKeyEvent& key) {
    if (key.key() != Qt::Key_F10 || key.modifiers() != Qt::ShiftModifier) {
        return false;
    }
    // A window in which no child has the focus receives the event itself.
    QWidget* focus = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    // Where Qt puts a menu that the Menu key opens.
    const QPoint at = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at),
                           key.modifiers());
    // sendEvent delivers before it returns, so the event can live on the stack.
    QCoreApplication::sendEvent(focus, &menu);
    return true;
}
