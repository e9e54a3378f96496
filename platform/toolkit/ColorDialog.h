#pragma once

#include "platform/types/Color.h"

// How the user closed a dialog.
enum class DialogResult { OK = 1, Cancel = 2 };

// A modal dialog in which the user picks a colour.
class ColorDialog {
public:
    // Whether the user may define custom colours. Qt's colour dialog always offers them, so
    // there is nothing to set.
    void SetAllowFullOpen(bool) {}
    // Whether to show a Help button. Qt's colour dialog has none to show, and nothing would be
    // attached to it, so there is nothing to set.
    void SetShowHelp(bool) {}

    // The colour selected when the dialog opens, and the one the user confirmed.
    void SetColor(Color color) { color_ = color; }
    Color GetColor() const { return color_; }

    // Runs the dialog over the active window; OK only when the user confirms a colour. Custom
    // colours defined in one dialog do not carry over to the next.
    DialogResult ShowDialog();

private:
    Color color_ = Color::FromWord(0xff000000u);
};
