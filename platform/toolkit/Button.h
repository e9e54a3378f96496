#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "platform/toolkit/Control.h"

class QKeyEvent;

using EventHandler = std::function<void()>;

// A push button whose click runs a handler as a command (see RunCommand): never inside another
// command, and an error escaping it is reported to the user while the window goes on. A mouse
// click, Space, Enter and Return, and a screen reader's press all click it.
class Button : public Control<QPushButton> {
public:
    Button();

    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
    void AddClick(EventHandler handler);

private:
    void keyPressEvent(QKeyEvent* event) override;
};
