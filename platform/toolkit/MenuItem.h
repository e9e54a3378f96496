#pragma once

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <initializer_list>
#include <string>

#include "platform/toolkit/Button.h"

// A command that the user picks from a context menu, or runs by its shortcut anywhere in a
// window that offers it; it runs as a button's click does (see RunCommand). Disabled,
// it is greyed in the menu and its shortcut does nothing.
class MenuItem : public QAction {
public:
    // The text in the menu, which screen readers also speak; "&" marks the key that picks the
    // item while the menu is open.
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
    // The first is the one the menu shows.
    void SetShortcuts(std::initializer_list<QKeySequence> keys) {
        setShortcuts(QList<QKeySequence>(keys));
    }
    // The first shortcut as the user's desktop writes it, for hints.
    std::string ShortcutText() const;
    void SetEnabled(bool enabled) { setEnabled(enabled); }
    void AddClick(EventHandler handler);
};

// Shift+F10 opens the context menu of the widget with the focus in the window, as the Menu key
// does; Qt leaves that key to the desktop, and X11 gives it no meaning. Returns whether the key
// was Shift+F10.
bool OpenContextMenuByKey(QWidget& window, const QKeyEvent& key);
