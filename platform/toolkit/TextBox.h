#pragma once

#include <QLineEdit>
#include <string>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Control.h"

class QKeyEvent;

// A one-line text field; it takes any text, which is read only when a command asks for it.
class TextBox : public Control<QLineEdit> {
public:
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
    std::string Text() const { return text().toStdString(); }
    // Calls the handler when Enter or Return is pressed in the field; held down, the key calls it
    // once. Without a handler, the key does what it does in any line edit.
    void AddEnter(EventHandler handler) { enter_ = std::move(handler); }

private:
    void keyPressEvent(QKeyEvent* event) override;

    EventHandler enter_;
};
