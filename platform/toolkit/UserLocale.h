#pragma once

#include <QTranslator>

#include "NumberFormat.h"
#include "NumberSigns.h"

// What the user's locale brings: the signs numbers are typed with, how numbers are written in a
// text, and the language every text is shown in.

// The signs of the user's current locale.
NumberSigns CurrentNumberSigns();

// How the user's current locale writes numbers: its negative sign and decimal point.
NumberFormat CurrentNumberFormat();

// The user's language for every text the program shows, while it lives: Qt's own translations
// (the colour dialog, the message box buttons), ColourLab's catalogue when one is installed, and
// Translate in the plain C++ layers asking Qt for their texts. Needs Qt's application object;
// each translator leaves Qt when it goes.
class UserLanguage {
public:
    UserLanguage();

private:
    QTranslator qt_;
    QTranslator colourLab_;
};
