#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "Control.h"

using EventHandler = std::function<void()>;

// A push button whose click runs a handler; an error escaping the handler is reported to the
// user and the window goes on.
class Button : public Control<QPushButton> {
public:
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
    void AddClick(EventHandler handler);
};
