#pragma once

#include "Color.h"

// How the user closed a dialog.
enum class DialogResult { None = 0, OK = 1, Cancel = 2 };

// A modal dialog in which the user picks a colour.
class ColorDialog {
public:
    // Whether the user may define custom colours. Qt's colour dialog always offers them.
    void SetAllowFullOpen(bool allow) { allowFullOpen_ = allow; }
    // Whether to show a Help button. Qt's colour dialog has none to show, and nothing would be
    // attached to it, so the setting is only kept.
    void SetShowHelp(bool show) { showHelp_ = show; }
    bool AllowFullOpen() const { return allowFullOpen_; }
    bool ShowHelp() const { return showHelp_; }

    // The colour selected when the dialog opens, and the one the user confirmed.
    void SetColor(Color color) { color_ = color; }
    Color GetColor() const { return color_; }

    // Runs the dialog over the active window; OK only when the user confirms a colour. Custom
    // colours defined in one dialog do not carry over to the next.
    DialogResult ShowDialog();

private:
    bool allowFullOpen_ = true;
    bool showHelp_ = false;
    Color color_ = Color::FromWord(0xff000000u);
};
