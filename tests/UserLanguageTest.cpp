#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QTimer>

#include "MainWindowDriver.h"
#include "Translation.h"

namespace {

// This program runs as on a German desktop: LANG=de_DE.UTF-8, with nothing to override it, set
// before main makes Qt's application. Qt's own translations come from Debian's
// qt6-translations-l10n.
[[maybe_unused]] const bool german = qputenv("LANG", "de_DE.UTF-8") && qunsetenv("LC_ALL") &&
                                     qunsetenv("LC_MESSAGES") && qunsetenv("LANGUAGE");

}  // namespace

class GermanDesktop : public MainWindowDriver {};

TEST_F(GermanDesktop, TheColourDialogSpeaksItsLanguage) {
    QString title;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            buttons << button->text();
        }
        dialog->reject();
    });
    Click("Color");

    EXPECT_EQ(title, "Farbauswahl");
    EXPECT_TRUE(buttons.contains("Abbrechen")) << buttons.join(", ").toStdString();
    EXPECT_EQ(window.windowTitle(), "Form1") << "the title is the program's own name";
    EXPECT_EQ(Translate("ErrorKind", "Format error"), "Format error")
        << "ColourLab's own texts stay English until a catalogue of ours is installed";
}
