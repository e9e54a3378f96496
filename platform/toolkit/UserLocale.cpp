#include "platform/toolkit/UserLocale.h"

#include <QLocale>

NumberSigns CurrentNumberSigns() {
    const QLocale locale = QLocale::system();
    return {locale.positiveSign().toStdString(), locale.negativeSign().toStdString()};
}

NumberFormat CurrentNumberFormat() {
    const QLocale locale = QLocale::system();
    NumberFormat format;
    // Locales that type the hyphen-minus as their sign still print the minus sign.
    if (locale.negativeSign() != QStringLiteral("-")) {
        format.negative = locale.negativeSign().toStdString();
    }
    format.decimalPoint = locale.decimalPoint().toStdString();
    if (!(locale.numberOptions() & QLocale::OmitGroupSeparator)) {
        format.groupSeparator = locale.groupSeparator().toStdString();
        // Qt writes a four-digit number ungrouped where the locale groups only from five digits
        // (Spanish), but misplaces the separators of longer numbers there, so it is asked only
        // which of the two the locale does and the digits are grouped here.
        format.minimumGroupingDigits =
            locale.toString(1234).contains(locale.groupSeparator()) ? 1 : 2;
    }
    return format;
}
