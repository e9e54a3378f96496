#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <array>
#include <stdexcept>
#include <string_view>

#include "imaging/ImageCommands.h"
#include "platform/toolkit/PictureViewer.h"
#include "platform/toolkit/UserLanguage.h"
#include "platform/types/Translation.h"
#include "tests/MainWindowDriver.h"

namespace {

// This program runs as on a desktop in the language DESKTOP_LANGUAGE names: LANG, with nothing to
// override it, set before main makes Qt's application. Qt's own translations come from Debian's
// qt6-translations-l10n, ColourLab's from its catalogues, built beside the tests.
[[maybe_unused]] const bool desktop = qputenv("LANG", DESKTOP_LANGUAGE) && qunsetenv("LC_ALL") &&
                                      qunsetenv("LC_MESSAGES") && qunsetenv("LC_NUMERIC") &&
                                      qunsetenv("LANGUAGE");

struct DesktopLanguage {
    std::string_view lang;
    const char* dialogTitle;  // of Qt's colour dialog
    const char* cancel;       // its button
    const char* formatError;  // ColourLab's heading of a format error
    const char* grayWorking;  // with the locale's decimal point
    const char* fourDigits;   // 1001 - 1000, grouped only where the locale groups four digits
    // The reports of MendCases, in order.
    std::array<const char*, 5> mendReports;
    const char* missingPicture;  // the report's line on where ColourLab looked, in the home folder
};

// Errors of each kind about what was typed, each naming its field in the command's model.
const struct {
    std::array<const char*, 3> fields;
    const char* command;
} MendCases[] = {
    {{"x", "0", "0"}, "RGB"},  {{"0", "", "0"}, "CMY"},         {{"0", "0", "99999999999"}, "CMYK"},
    {{"-1", "0", "0"}, "CMY"}, {{"255", "255", "255"}, "CMYK"},
};

const DesktopLanguage Languages[] = {
    {"de_DE.UTF-8",
     "Farbauswahl",
     "Abbrechen",
     "Keine ganze Zahl",
     "(0,3 × 212 + 0,59 × 140) + 0,11 × 37 = 150,26999999999998",
     "(1.001 − 1.000)",
     {"Das erste Eingabefeld (Rot) enthält „x“; das ist keine ganze Zahl. Geben Sie dort eine "
      "ganze Zahl von 0 bis 255 ein, nur mit Ziffern, etwa 128.",
      "Das zweite Eingabefeld (Magenta) ist leer. Geben Sie dort eine ganze Zahl von 0 bis 255 "
      "ein, etwa 128.",
      "Das dritte Eingabefeld (Gelb) enthält „99999999999“, eine Zahl weit außerhalb von 0 bis "
      "255. Geben Sie dort eine ganze Zahl von 0 bis 255 ein.",
      "Das erste Eingabefeld (Cyan) enthält -1; das ergibt für den Kanal Rot den Wert 256 (255 "
      "minus das Eingabefeld), ein Kanal muss aber zwischen 0 und 255 liegen. Geben Sie dort eine "
      "Zahl von 0 bis 255 ein.",
      "Cyan, Magenta und Gelb, alle 255, ergeben reines Schwarz, und das hat keine CMYK-Form: Sein "
      "Schwarzanteil ist 255, und 255 − 255 lässt nichts, durch das sich der Rest teilen ließe. "
      "Geben Sie in die drei Eingabefelder Zahlen von 0 bis 255 ein, mindestens eine davon unter "
      "255."},
     "ColourLab sucht motyl.jpg im Arbeitsverzeichnis ~. Legen Sie dort ein Bild namens motyl.jpg "
     "ab und versuchen Sie es dann noch einmal."},
    {"es_ES.UTF-8",
     "Selecciona color",
     "Cancelar",
     "No es un número entero",
     "(0,3 × 212 + 0,59 × 140) + 0,11 × 37 = 150,26999999999998",
     "(1001 − 1000)",
     {"El primer campo, rojo, contiene «x», que no es un número entero. Escriba en él un número "
      "entero de 0 a 255, solo con cifras, como 128.",
      "El segundo campo, magenta, está vacío. Escriba en él un número entero de 0 a 255, como 128.",
      "El tercer campo, amarillo, contiene «99999999999», un número muy fuera de 0 a 255. "
      "Escriba en él un número entero de 0 a 255.",
      "El primer campo, cian, contiene -1, lo que da al canal rojo el valor 256 (255 menos el "
      "campo), pero un canal debe estar entre 0 y 255. Escriba en él un número de 0 a 255.",
      "Cian, magenta y amarillo, todos a 255, dan negro puro, que no tiene forma CMYK: su parte "
      "negra es 255, y 255 − 255 no deja nada por lo que dividir el resto. Escriba números de 0 a "
      "255 en los tres campos, al menos uno de ellos menor que 255."},
     "ColourLab busca motyl.jpg en el directorio de trabajo, ~. Ponga allí una imagen llamada "
     "motyl.jpg y vuelva a intentarlo."},
};

const DesktopLanguage& Desktop() {
    for (const DesktopLanguage& language : Languages) {
        if (language.lang == DESKTOP_LANGUAGE) {
            return language;
        }
    }
    throw std::logic_error("no expectations for " DESKTOP_LANGUAGE);
}

const char* const Controls[] = {"pictureBox1", "textBox1", "textBox2", "textBox3",    "button1",
                                "button2",     "button3",  "button4",  "pictureBox2", "button5",
                                "button6",     "button7",  "button8"};

QString DescriptionOf(QWidget& control) {
    return QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Description);
}

// Types the fields of a window and clicks one of its buttons.
void RunCommand(Form1& shown, std::array<const char*, 3> fields, const QString& caption) {
    const std::array names = {"textBox1", "textBox2", "textBox3"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        shown.findChild<QLineEdit*>(names[i])->setText(fields[i]);
    }
    for (QPushButton* button : shown.findChildren<QPushButton*>()) {
        if (button->text() == caption) {
            button->click();
        }
    }
}

// The parts of a text between punctuation marks, trimmed.
QStringList Parts(const QString& text) {
    static const QRegularExpression punctuation("[\\n.,:;()·]");
    QStringList parts = text.split(punctuation, Qt::SkipEmptyParts);
    for (QString& part : parts) {
        part = part.trimmed();
    }
    return parts;
}

// The parts of an English text that must read otherwise once translated: those of two words or
// more, one of them a word in small letters. Names, numbers and words that two languages share
// stay as they are, such as "RGB: 193, 255, 69 · #C1FF45" or "magenta".
QStringList Phrases(const QString& english) {
    static const QRegularExpression word("\\b[a-z]{3,}\\b");
    QStringList phrases;
    for (const QString& part : Parts(english)) {
        if (part.contains(' ') && part.contains(word)) {
            phrases << part;
        }
    }
    return phrases;
}

// Runs each test in a fresh working directory holding a small picture as "motyl.jpg".
class LanguageOfTheDesktop : public MainWindowDriver {
protected:
    LanguageOfTheDesktop() : previous(QDir::currentPath()) {
        QDir::setCurrent(folder.path());
        SavePicture();
    }
    ~LanguageOfTheDesktop() override { QDir::setCurrent(previous); }

    static void SavePicture() {
        QImage picture(2, 1, QImage::Format_ARGB32);
        picture.setPixel(0, 0, qRgb(212, 140, 37));
        // A grey whose sum falls just short of 10, which the readout explains.
        picture.setPixel(1, 0, qRgba(10, 10, 10, 40));
        EXPECT_TRUE(picture.save(PictureFileName, "PNG"));
    }

    // What a window tells on the way through every command: each control's name and
    // description, the readouts, and a sample of error reports, heading and message.
    std::vector<QString> Told(Form1& shown) {
        std::vector<QString> told;
        for (const char* name : Controls) {
            QWidget& control = *shown.findChild<QWidget*>(name);
            told.push_back(
                QAccessible::queryAccessibleInterface(&control)->text(QAccessible::Name));
            told.push_back(DescriptionOf(control));
        }
        QWidget& swatch = *shown.findChild<QWidget*>("pictureBox1");
        for (const char* command : {"CMY", "CMYK"}) {
            RunCommand(shown, {"100", "50", "200"}, command);
            told.push_back(DescriptionOf(swatch));
        }
        // CMYK with no black part, and with fields that name no CMY colour.
        for (const std::array<const char*, 3> fields :
             {std::array{"0", "0", "0"}, std::array{"0", "0", "-10"}}) {
            RunCommand(shown, fields, "CMYK");
            told.push_back(DescriptionOf(swatch));
        }
        RunCommand(shown, {"0", "0", "0"}, "RGB");
        told.push_back(DescriptionOf(swatch));
        {
            PauseRecorder pauses;
            RunCommand(shown, {"0", "0", "0"}, "ALFA");
        }
        told.push_back(DescriptionOf(swatch));
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            dialog->setCurrentColor(QColor(192, 48, 96));
            dialog->accept();
        });
        RunCommand(shown, {"0", "0", "0"}, "Color");
        told.push_back(DescriptionOf(swatch));

        QWidget& image = *shown.findChild<QWidget*>("pictureBox2");
        SavePicture();
        for (const char* command : {"BW", "Sepia", "Open"}) {
            RunCommand(shown, {"0", "0", "0"}, command);
            told.push_back(DescriptionOf(image));
        }
        for (const QPoint at : {QPoint(0, 0), QPoint(1, 0), QPoint(5, 5)}) {
            QHelpEvent hover(QEvent::ToolTip, at, image.mapToGlobal(at));
            QCoreApplication::sendEvent(&image, &hover);
            QTextDocument hint;
            hint.setHtml(image.toolTip());
            told.push_back(hint.toPlainText());
        }
        EXPECT_TRUE(told[told.size() - 3].contains("#D48C25")) << "the picture is shown";

        errors.Clear();
        RunCommand(shown, {"x", "0", "0"}, "RGB");
        RunCommand(shown, {"0", "99999999999", "0"}, "RGB");
        RunCommand(shown, {"0", "0", "256"}, "RGB");
        RunCommand(shown, {"255", "255", "255"}, "CMYK");
        QFile::remove(PictureFileName);
        RunCommand(shown, {"0", "0", "0"}, "Open");
        QDir().mkdir(PictureFileName);
        RunCommand(shown, {"0", "0", "0"}, "BW");
        QDir().rmdir(PictureFileName);
        EXPECT_EQ(errors.Reports().size(), 6u);
        for (const ErrorReport& report : errors.Reports()) {
            told.push_back(QString::fromStdString(report.heading));
            told.push_back(QString::fromStdString(report.message));
        }
        errors.Clear();
        return told;
    }

    QTemporaryDir folder;
    QString previous;
};

}  // namespace

TEST_F(LanguageOfTheDesktop, TheColourDialogSpeaksItsLanguage) {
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

    EXPECT_EQ(title, Desktop().dialogTitle);
    EXPECT_TRUE(buttons.contains(Desktop().cancel)) << buttons.join(", ").toStdString();
    EXPECT_EQ(window.windowTitle(), "Form1") << "the title is the program's own name";
    EXPECT_EQ(Translate("ErrorKind", "Not a whole number"), Desktop().formatError)
        << "ColourLab's own catalogue is installed too";
}

TEST_F(LanguageOfTheDesktop, EveryHintReadoutAndErrorReportIsTranslatedButNoCaption) {
    InstallTranslator([](const char*, const char* text) { return std::string(text); });
    Form1 english;
    const std::vector<QString> inEnglish = Told(english);
    const UserLanguage language;  // has Translate ask Qt's translators again
    const std::vector<QString> translated = Told(window);

    // The working directory is named in several texts, the same in every language.
    const auto withoutFolder = [this](QString text) { return text.remove(folder.path()); };
    ASSERT_EQ(translated.size(), inEnglish.size());
    for (std::size_t i = 0; i < translated.size(); ++i) {
        const QStringList parts = Parts(withoutFolder(translated[i]));
        for (const QString& phrase : Phrases(withoutFolder(inEnglish[i]))) {
            EXPECT_FALSE(parts.contains(phrase))
                << "left in English: \"" << phrase.toStdString() << "\" in:\n"
                << translated[i].toStdString();
        }
    }
    EXPECT_EQ(window.windowTitle(), english.windowTitle());
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_EQ(button->text(), english.findChild<QPushButton*>(button->objectName())->text());
    }
}

TEST_F(LanguageOfTheDesktop, ReportsAboutWhatWasTypedNameTheFieldAndSayWhatToType) {
    for (std::size_t i = 0; i < std::size(MendCases); ++i) {
        RunCommand(window, MendCases[i].fields, MendCases[i].command);
        ASSERT_EQ(errors.Reports().size(), 1u) << i;
        EXPECT_EQ(errors.Reports()[0].message, Desktop().mendReports[i]) << i;
        errors.Clear();
    }
}

TEST_F(LanguageOfTheDesktop, AMissingPictureIsReportedWithItsFolderAndWhatToPutThere) {
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folder.path().toUtf8());
    QFile::remove(PictureFileName);
    Click("Open");
    qputenv("HOME", home);
    ASSERT_EQ(errors.Reports().size(), 1u);
    const std::string& message = errors.Reports()[0].message;
    EXPECT_TRUE(message.ends_with(std::string("\n") + Desktop().missingPicture)) << message;
    errors.Clear();
}

TEST_F(LanguageOfTheDesktop, TheGreyWorkingWritesNumbersAsTheLocaleDoes) {
    Click("Open");
    const QString pixel = Hover("pictureBox2", {0, 0});
    EXPECT_TRUE(pixel.contains(Desktop().grayWorking)) << pixel.toStdString();
}

// Both languages group the digits of longer numbers with a dot, in readouts and error reports.
TEST_F(LanguageOfTheDesktop, ReadoutsAndErrorReportsGroupDigitsAsTheLocaleDoes) {
    Type("0", "128", "255");
    Click("CMYK");
    const QString product = Description("pictureBox1");
    EXPECT_TRUE(product.contains("65.025 / 255")) << product.toStdString();

    Type("1001", "1000", "1000");
    Click("CMYK");
    const QString fourDigits = Description("pictureBox1");
    EXPECT_TRUE(fourDigits.contains(Desktop().fourDigits)) << fourDigits.toStdString();
    // A negative number worked out is printed with the minus sign, though the locale types "-".
    EXPECT_TRUE(fourDigits.contains("255 / (−745)")) << fourDigits.toStdString();

    Type("1000000", "0", "0");
    Click("RGB");
    ASSERT_EQ(errors.Reports().size(), 1u);
    EXPECT_TRUE(QString::fromStdString(errors.Reports()[0].message).contains("1.000.000"))
        << errors.Reports()[0].message;

    // An overflow report quotes the field's text as it was typed, never regrouped, beside the
    // range the learner needs.
    Type("99999999999", "0", "0");
    Click("RGB");
    ASSERT_EQ(errors.Reports().size(), 2u);
    const QString overflow = QString::fromStdString(errors.Reports()[1].message);
    EXPECT_TRUE(overflow.contains("99999999999") && overflow.contains("255"))
        << overflow.toStdString();
}

TEST_F(LanguageOfTheDesktop, TheWholePictureWindowsPutCommandsSpeakItsLanguage) {
    Click("Open");
    for (QAction* item : window.actions()) {
        if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)) {
            item->trigger();
        }
    }
    PictureViewer* viewer = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* shown = dynamic_cast<PictureViewer*>(top); shown && shown->isVisible()) {
            viewer = shown;
        }
    }
    ASSERT_NE(viewer, nullptr);
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    QTest::keyClick(viewer, Qt::Key_Right);
    const QString readout = viewer->findChild<QLabel*>()->text();
    QTest::keyClick(viewer, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(window.findChild<QLineEdit*>("textBox1")->text(), "245");
    const QString note = Description("pictureBox1");

    QStringList items;
    for (const QAction* item : viewer->actions()) {
        items << item->text();
    }
    for (const char* english :
         {"puts the colour shown here", "By hand the sum", "into the fields as cyan",
          "Its alpha of 40 is left out", "Put into the fields"}) {
        EXPECT_FALSE(readout.contains(english) || note.contains(english) ||
                     items.join('\n').contains(english))
            << "left in English: " << english << " in:\n"
            << readout.toStdString() << "\n"
            << note.toStdString() << "\n"
            << items.join('\n').toStdString();
    }
    EXPECT_TRUE(note.contains("245")) << note.toStdString();
}
