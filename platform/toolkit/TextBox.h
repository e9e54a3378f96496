#pragma once

#include <QLineEdit>
#include <string>

#include "platform/toolkit/Control.h"

// A one-line text field; it takes any text, which is read only when a command asks for it.
class TextBox : public Control<QLineEdit> {
public:
    void SetText(const std::string& text) { setText(QString::fromStdString(text)); }
    std::string Text() const { return text().toStdString(); }
};
