/*
 * Loads Qt's catalogue and ColourLab's for the user's locale, then makes Translate and
 * UserNumberFormat draw on Qt and that locale. Texts asked for before this stay in English.
 */
#include "platform/toolkit/UserLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

#include "platform/toolkit/UserLocale.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"

namespace {

std::string TranslatedByQt(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

// ColourLab's catalogues, colourlab_<language>.qm, lie in share/colourlab/translations beside
// the folder that holds the program, as an installation lays them out.
QString CatalogueFolder() {
    // cleanPath folds the "..": a program in /usr/bin gets /usr/share/colourlab/translations.
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           "/../share/colourlab/translations");
}

}  // namespace

UserLanguage::UserLanguage() {
    const QLocale user;
    // Qt tries less specific names in turn, such as qtbase_de_AT and then qtbase_de. When none
    // loads, nothing is installed and the source texts remain.
    if (qt_.load(user, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qt_);
    }
    if (colourLab_.load(user, "colourlab", "_", CatalogueFolder())) {
        QCoreApplication::installTranslator(&colourLab_);
    }
    InstallTranslator(TranslatedByQt);
    InstallNumberFormat(CurrentNumberFormat());
}
