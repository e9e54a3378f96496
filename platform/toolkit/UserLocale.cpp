#include "platform/toolkit/UserLocale.h"

#include <QLocale>

NumberSigns CurrentNumberSigns() {
    const QLocale locale = QLocale::system();
    return {locale.positiveSign().toStdString(), locale.negativeSign().toStdString()};
}

NumberFormat CurrentNumberFormat() {
    const QLocale locale = QLocale::system();
    return {locale.negativeSign().toStdString(), locale.decimalPoint().toStdString()};
}
