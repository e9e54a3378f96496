#pragma once

#include <QTranslator>

// The user's language for every text the program shows, while it lives: Qt's own translations
// (the colour dialog, the message box buttons), ColourLab's catalogue when one is installed,
// Translate in the plain C++ layers asking Qt for their texts, and UserNumberFormat there
// writing numbers as the user's locale does. Needs Qt's application object;
// each translator leaves Qt when it goes.
class UserLanguage {
public:
    UserLanguage();

private:
    QTranslator qt_;
    QTranslator colourLab_;
};
