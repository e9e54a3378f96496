/*
 * Checks what the main window, its error box and its picture viewer tell screen readers, and that
 * their texts pass through Qt's translators. The accessibility tests read controls through Qt's
 * accessibility interfaces, and one table of expected roles, names and descriptions serves the
 * reading, hovering and translation tests. Tests that need a picture or a certain folder change
 * the working directory of the whole process and set it back at the end. The cases of some tests
 * run on one window and build on each other, so their order matters.
 */
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <vector>

#include "imaging/ImageCommands.h"
#include "platform/toolkit/Announcement.h"
#include "platform/toolkit/PictureViewer.h"
#include "platform/types/Errors.h"
#include "tests/MainWindowDriver.h"

namespace {

// What a screen reader learns of a control through Qt's accessibility (AT-SPI on the desktop).
struct Spoken {
    QAccessible::Role role;
    QString name;
    QString description;
};

// One control's expected answers. The name must match exactly, while the description need only
// contain each of the listed parts, so its other wording can change without breaking a test.
struct SpokenCase {
    const char* control;
    QAccessible::Role role;
    const char* name;
    std::vector<QString> told;  // parts of the description
};

const QString Folder = "<folder>";  // stands for the working directory in the cases below

// The control column holds Qt object names, by which findChild looks the controls up; a control
// renamed in the window must be renamed here too.
const SpokenCase SpokenCases[] = {
    {"pictureBox1", QAccessible::Graphic, "Swatch panel", {"50 × 80 swatch", "ALFA", "ellipse"}},
    {"textBox1",
     QAccessible::EditableText,
     "First component, red or cyan",
     {"RGB: red · CMY, CMYK: cyan", "whole number", "0..255"}},
    {"textBox2",
     QAccessible::EditableText,
     "Second component, green or magenta",
     {"RGB: green · CMY, CMYK: magenta", "whole number", "0..255"}},
    {"textBox3",
     QAccessible::EditableText,
     "Third component, blue or yellow",
     {"RGB: blue · CMY, CMYK: yellow", "whole number", "0..255"}},
    {"button1", QAccessible::Button, "RGB", {"Clears the panel", "red, green and blue"}},
    {"button2", QAccessible::Button, "CMY", {"cyan, magenta and yellow", "255 minus"}},
    {"button3", QAccessible::Button, "CMYK", {"black part", "must not be 255"}},
    {"button4", QAccessible::Button, "ALFA", {"256 frames", "about 13 seconds"}},
    {"pictureBox2", QAccessible::Graphic, "Image panel", {"one pixel per image pixel"}},
    {"button5", QAccessible::Button, "Open", {"motyl.jpg", Folder, "unchanged"}},
    {"button6", QAccessible::Button, "BW", {"motyl.jpg", Folder, "grey"}},
    {"button7", QAccessible::Button, "Sepia", {"motyl.jpg", Folder, "sepia"}},
    {"button8", QAccessible::Button, "Color", {"colour dialog", "ellipse", "Cancel"}},
};

class Accessibility : public MainWindowDriver {
protected:
    // The name must be that of an existing control, since the pointer found is dereferenced
    // unchecked.
    QWidget& Control(const char* name) { return *window.findChild<QWidget*>(name); }

    // Through the window's own interface, as a screen reader walks it; nullopt when the control
    // is not among the window's children there.
    std::optional<Spoken> Speak(const char* control) {
        QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&window);
        QAccessibleInterface* part = QAccessible::queryAccessibleInterface(&Control(control));
        // indexOfChild gives a negative number for a part that is not a direct child. A control
        // that has an interface of its own but is left out of the window's children therefore
        // counts as not found.
        if (whole == nullptr || part == nullptr || whole->indexOfChild(part) < 0) {
            return std::nullopt;
        }
        return Spoken{part->role(), part->text(QAccessible::Name),
                      part->text(QAccessible::Description)};
    }
};

// The working directory as the image buttons name it, the home folder written as ~: the build's
// folder, where the tests run, often lies in the home folder.
QString WorkingDirectoryAsNamed() {
    const QString folder = QDir::currentPath();
    const QString home = QDir::homePath();
    // The slash added to the home folder keeps a sibling apart: with home /home/u, /home/u/build
    // becomes ~/build but /home/u2 stays as it is. The home folder itself is also left in full,
    // and a home of / shortens nothing.
    return home != "/" && folder.startsWith(home + "/") ? "~" + folder.mid(home.size()) : folder;
}

}  // namespace

TEST_F(Accessibility, EveryControlTellsScreenReadersItsNameAndWhatItHoldsOrDoes) {
    for (const SpokenCase& c : SpokenCases) {
        const std::optional<Spoken> spoken = Speak(c.control);
        // Stops the test here, because the lines below read the optional's value.
        ASSERT_TRUE(spoken) << c.control << " is not among the window's accessible children";
        EXPECT_EQ(spoken->role, c.role) << c.control;
        EXPECT_EQ(spoken->name, c.name) << c.control;
        for (const QString& part : c.told) {
            // The folder is known only when the test runs, so the table's placeholder is exchanged
            // for it here.
            const QString expected = part == Folder ? WorkingDirectoryAsNamed() : part;
            EXPECT_TRUE(spoken->description.contains(expected))
                << c.control << ": \"" << spoken->description.toStdString() << "\" lacks \""
                << expected.toStdString() << "\"";
        }
    }
}

TEST_F(Accessibility, HoveringAnyControlShowsItsDescriptionAsItsHint) {
    for (const SpokenCase& c : SpokenCases) {
        EXPECT_EQ(Hover(c.control), Speak(c.control)->description) << c.control;
    }
    // The last tooltip would otherwise stay up after the test.
    QToolTip::hideText();
}

// One window lives through all three folders, so a description written once, when the window was
// made, would fail from the second case on.
TEST_F(Accessibility, ImageButtonsNameTheWorkingDirectoryAsItIsWhenReadOrHovered) {
    const QString previous = QDir::currentPath();
    QTemporaryDir first;
    QTemporaryDir second;
    struct Case {
        const char* situation;
        QString folder;  // the working directory, or empty when it was removed
        QString named;
    };
    for (const Case& c :
         {Case{"in the first folder", first.path(), first.path()},
          {"in the second folder", second.path(), second.path()},
          {"in a folder removed meanwhile", "", "a folder that no longer exists"}}) {
        if (c.folder.isEmpty()) {
            // The folder is entered first and removed afterwards, which leaves the process in a
            // working directory that is gone. This uses up the second folder, so the case has to
            // stay last.
            QDir::setCurrent(second.path());
            second.remove();
        } else {
            QDir::setCurrent(c.folder);
        }
        for (const char* button : {"button5", "button6", "button7"}) {
            // What a screen reader reads at any moment, with no focus change before, then the
            // tooltip.
            for (const QString& hint : {Speak(button)->description, Hover(button)}) {
                // The separators on both sides make the whole folder name match, not merely the
                // start of a longer path.
                EXPECT_TRUE(hint.contains(", " + c.named + ", "))
                    << button << " " << c.situation << ": " << hint.toStdString();
                EXPECT_TRUE(hint.contains(PictureFileName)) << button << " " << c.situation;
            }
        }
    }
    // Done before the temporary folders are destroyed at the end of the test, so the process is
    // back in a lasting folder for the tests that follow.
    QDir::setCurrent(previous);
    QToolTip::hideText();
}

TEST_F(Accessibility, TheWindowIsAFrameNamedByItsTitleHoldingItsControlsInReadingOrder) {
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&window);
    EXPECT_EQ(whole->role(), QAccessible::Window);
    EXPECT_EQ(whole->text(QAccessible::Name), "Form1");

    // Tab's order, the panels where their tab indices put them.
    const std::vector<std::string> readingOrder = {"Swatch panel",
                                                   "First component, red or cyan",
                                                   "Second component, green or magenta",
                                                   "Third component, blue or yellow",
                                                   "RGB",
                                                   "CMY",
                                                   "CMYK",
                                                   "ALFA",
                                                   "Image panel",
                                                   "Open",
                                                   "BW",
                                                   "Sepia",
                                                   "Color"};
    std::vector<std::string> children;
    for (int i = 0; i < whole->childCount(); ++i) {
        QAccessibleInterface* child = whole->child(i);
        children.push_back(child->text(QAccessible::Name).toStdString());
        // Walks the tree both ways: the child found at a place must report that same place and
        // name the window as its parent, or a screen reader could lose its way going back up.
        EXPECT_EQ(whole->indexOfChild(child), i) << children.back();
        EXPECT_EQ(child->parent(), whole) << children.back();
    }
    // Comparing the whole list catches a missing, an extra and a misplaced child alike.
    EXPECT_EQ(children, readingOrder);
}

TEST_F(Accessibility, TheImagePanelSaysWhichPictureItShowsAndHow) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // The format is given outright, so the file holds PNG data whatever the suffix of its name
    // says.
    ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(PictureFileName, "PNG"));
    struct Case {
        const char* command;
        bool fileThere;
        const char* told;  // the start of the panel's description
    };
    // The cases share one window and run in this order. The failing BW needs the picture Sepia
    // left in the panel, which it keeps; the failing Open after it leaves no pixels.
    for (const Case& c :
         {Case{"Open", true, "Shows motyl.jpg unchanged, 4 × 3 pixels, from its top-left"},
          {"BW", true, "Shows motyl.jpg in grey, 4 × 3 pixels"},
          {"Sepia", true, "Shows motyl.jpg in sepia, 4 × 3 pixels"},
          {"BW", false, "The panel still shows the corner of the earlier picture"},
          {"Open", false, "There are no pixels to see"}}) {
        // Once removed, the file stays away, so cases that need it must come before those that do
        // not. Removing it a second time does nothing.
        if (!c.fileThere) {
            QFile::remove(PictureFileName);
        }
        Click(c.command);
        const QString told = Speak("pictureBox2")->description;
        EXPECT_TRUE(told.startsWith(c.told)) << c.command << ": " << told.toStdString();
    }
    // Exactly the two cases without the file report an error; the three before them must report
    // none.
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Picture could not be opened", "Picture could not be opened"}));
    QDir::setCurrent(previous);
}

// Covers the three colour commands and the three picture commands, each of which must announce its
// result exactly once.
TEST_F(Accessibility, EachCommandsResultIsToldToScreenReadersWhereverTheFocusIs) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    ASSERT_TRUE(QImage(4, 3, QImage::Format_RGB32).save(PictureFileName, "PNG"));
    struct Case {
        const char* command;
        std::vector<std::string> fields;
        const char* panel;  // whose readout is told
        const char* told;   // part of it
    };
    for (const Case& c :
         {Case{"RGB", {"255", "128", "0"}, "pictureBox1", "RGB: 255, 128, 0 · #FF8000"},
          {"CMY", {"100", "50", "200"}, "pictureBox1", "red = 255 − 100 = 155"},
          {"CMYK", {"100", "50", "200"}, "pictureBox1", "RGB: 193, 255, 69 · #C1FF45"},
          {"Open", {}, "pictureBox2", "Shows motyl.jpg unchanged, 4 × 3 pixels"},
          {"BW", {}, "pictureBox2", "Shows motyl.jpg in grey, 4 × 3 pixels"},
          {"Sepia", {}, "pictureBox2", "Shows motyl.jpg in sepia, 4 × 3 pixels"}}) {
        // The picture commands read no component fields, so their cases list none and the fields
        // keep what the CMYK case typed.
        if (!c.fields.empty()) {
            Type(c.fields[0], c.fields[1], c.fields[2]);
        }
        // Made anew for each case, after the typing and just before the click, so that what it
        // holds comes from this command alone.
        AnnouncementCapture told;
        Click(c.command);
        // Also guards the reads of the first announcement below, which need at least one to be
        // there.
        ASSERT_EQ(told.Announced().size(), 1u) << c.command;
        EXPECT_TRUE(told.Announced()[0].contains(QString::fromUtf8(c.told)))
            << c.command << ": " << told.Announced()[0].toStdString();
        EXPECT_EQ(told.Announced()[0], Panel(c.panel).HintAlone())
            << c.command << ": the readout alone, without how to reach the panel's commands";
    }
    // Nothing has failed up to here, so the three errors counted at the end belong to the three
    // failing commands.
    EXPECT_TRUE(TakeErrors().empty());

    // A failure is told by its error box alone.
    QFile::remove(PictureFileName);
    // CMY fails on the −1 typed below, Open and BW on the missing file.
    for (const char* command : {"CMY", "Open", "BW"}) {
        Type("-1", "0", "0");
        AnnouncementCapture told;
        Click(command);
        EXPECT_TRUE(told.Announced().empty()) << command;
    }
    EXPECT_EQ(TakeErrors().size(), 3u);
    QDir::setCurrent(previous);
}

namespace {

// What a screen reader meets in a window, depth first: each part's role, name and whether it says
// it has the focus.
struct Part {
    QAccessible::Role role;
    QString name;
    bool focused;
};

// Adds each part before its own children, so the list follows reading order. The starting window
// is not added itself, which is why the error box's title is read separately.
void CollectParts(QAccessibleInterface* whole, std::vector<Part>& parts) {
    for (int i = 0; i < whole->childCount(); ++i) {
        QAccessibleInterface* part = whole->child(i);
        // The focus state is a bit field, so it is compared with 0 to give the bool that Part
        // holds.
        parts.push_back({part->role(), part->text(QAccessible::Name), part->state().focused != 0});
        CollectParts(part, parts);
    }
}

}  // namespace

TEST(ErrorBox, SaysItsHeadingOnceNamesItsIconAndOnlyItsButtonHasTheFocus) {
    QString title;
    std::vector<Part> parts;
    // Queued before the error is raised, because the call that shows the box returns only once the
    // box is closed. The timer fires in the box's own event loop, reads it and closes it, which
    // lets the test go on.
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        // A control counts as focused only in an active window, so the parts are read after the
        // box has become active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(box);
        // The title and the parts are copied out while the box is open, since its interfaces do
        // not outlive it.
        title = spoken->text(QAccessible::Name);
        CollectParts(spoken, parts);
        box->close();
    });
    RunReportingErrors(nullptr, [] { throw FormatError("The first field holds x."); });

    EXPECT_EQ(title, "Not a whole number");
    std::vector<std::string> named;
    std::vector<std::string> focused;
    for (const Part& part : parts) {
        EXPECT_FALSE(part.name.contains("Not a whole number"))
            << "the heading again, after the title";
        if (part.role == QAccessible::Graphic) {
            EXPECT_EQ(part.name, "Warning") << "the icon";
        }
        // Parts without a name, such as plain containers, are passed over here, as there is
        // nothing in them to read out.
        if (!part.name.isEmpty()) {
            named.push_back(part.name.toStdString());
        }
        // Here an unnamed part is kept: a container claiming the focus would add an empty string
        // and fail the comparison with the OK button alone.
        if (part.focused) {
            focused.push_back(part.name.toStdString());
        }
    }
    EXPECT_EQ(named, (std::vector<std::string>{"Warning", "The first field holds x.", "OK"}));
    EXPECT_EQ(focused, std::vector<std::string>{"OK"}) << "the row of buttons says nothing";
}

namespace {

// Stands for a catalogue of ours: marks every text it is asked for, whatever the context, except
// Qt's own.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* text, const char*, int) const override {
        // A null string tells Qt that this translator has no text, so it goes on to the next one
        // and at last to the source text. Contexts starting with Q, such as QMessageBox, are taken
        // for Qt's own.
        return QString(context).startsWith('Q') ? QString() : "‹" + QString(text) + "›";
    }
    // A QTranslator with no catalogue loaded counts as empty; this one loads none but answers all
    // the same.
    bool isEmpty() const override { return false; }
};

}  // namespace

TEST(Translation, EveryTextTheWindowShowsGoesThroughQtsTranslators) {
    MarkingTranslator marking;
    // Installed before the window is made, so that texts set while it is being built are marked as
    // well.
    QCoreApplication::installTranslator(&marking);
    Form1 window;
    std::vector<QString> texts = {window.windowTitle()};
    for (const SpokenCase& c : SpokenCases) {
        auto* control = window.findChild<QWidget*>(c.control);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
        texts.push_back(spoken->text(QAccessible::Name));
        texts.push_back(spoken->text(QAccessible::Description));
    }
    // Collects the reports of the two errors below, so that their headings can be read afterwards.
    ErrorReportCapture reports;
    RunReportingErrors(nullptr, [] { throw std::bad_alloc(); });
    RunReportingErrors(nullptr, [] { throw FormatError("a message of the colour layer's"); });
    for (const ErrorReport& report : reports.Reports()) {
        texts.push_back(QString::fromStdString(report.heading));
    }
    // Only the first report's message is checked, the program's own text for running out of
    // memory. The second's is handed over ready-made by this test and never passes through
    // Translate, so it carries no mark.
    texts.push_back(QString::fromStdString(reports.Reports()[0].message));
    // Removed once all texts are gathered, as the last check needs Translate to find no
    // translation and fall back to English.
    QCoreApplication::removeTranslator(&marking);

    for (const QString& text : texts) {
        EXPECT_TRUE(text.startsWith("‹")) << text.toStdString();
    }
    EXPECT_EQ(Translate("ErrorKind", "Not a whole number"), "Not a whole number")
        << "without the translator, the English text";
}

// Reads the menu items as the actions of the window and of the viewer, without opening any menu.
TEST(Translation, ThePanelMenusAndTheWholePictureWindowGoThroughQtsTranslators) {
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    Form1 window;
    std::vector<QString> texts;
    for (const QAction* item : window.actions()) {
        texts.push_back(item->text());
    }
    // The viewer is a top-level widget of its own, found here by its type among all those of the
    // application.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (const auto* viewer = dynamic_cast<PictureViewer*>(top)) {
            texts.insert(texts.end(), {viewer->windowTitle(), viewer->accessibleName(),
                                       viewer->accessibleDescription()});
            for (const QAction* item : viewer->actions()) {
                texts.push_back(item->text());
            }
        }
    }
    QCoreApplication::removeTranslator(&marking);

    // The loop below would pass on an empty list, so the count comes first: 4 + 3 + 8 = 15 texts.
    // Were the viewer not found, only the window's 4 would be there. An item added to either menu
    // changes this sum.
    EXPECT_EQ(texts.size(), 4u + 3u + 8u) << "four panel items; the viewer's title, name, "
                                             "description and eight items";
    for (const QString& text : texts) {
        EXPECT_TRUE(text.startsWith("‹")) << text.toStdString();
    }
}
