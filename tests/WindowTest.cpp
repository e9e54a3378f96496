/*
 * Drives the main window and the toolkit's button through Qt's own lookups, synthesized keys and
 * timers, and checks what a user would see or be told. Controls are found by object name, so the
 * layout table and the keyboard tests depend on the same names. Failed commands are observed
 * through an ErrorReportCapture made before the action, and announcements through an
 * AnnouncementCapture. Tests that depend on focus first wait for the window to become active,
 * while those that run the event loop queue their actions as timers beforehand, because
 * Application::Run blocks.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <cstdlib>

#include "app/Form1.h"
#include "platform/toolkit/Announcement.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ErrorReport.h"
#include "platform/types/Errors.h"
#include "tests/TestPrinting.h"

namespace {

// One row of the expected layout. A null text marks a panel, and only then is panelSize compared;
// fields and buttons leave it empty because just their width is bounded.
struct ControlCase {
    const char* name;
    QPoint location;
    const char* text;  // nullptr for the panels
    QSize panelSize;
};

// The names are the lookup keys for findChild, and the thirteen rows match the number of direct
// children the first test expects.
const ControlCase Controls[] = {
    {"pictureBox1", {32, 56}, nullptr, {296, 168}},
    {"textBox1", {480, 64}, "0", {}},
    {"textBox2", {480, 96}, "0", {}},
    {"textBox3", {480, 128}, "0", {}},
    {"button1", {488, 176}, "RGB", {}},
    {"button2", {488, 216}, "CMY", {}},
    {"button3", {488, 256}, "CMYK", {}},
    {"button4", {488, 296}, "ALFA", {}},
    {"pictureBox2", {32, 248}, nullptr, {296, 200}},
    {"button5", {376, 352}, "Open", {}},
    {"button6", {480, 352}, "BW", {}},
    {"button7", {584, 352}, "Sepia", {}},
    {"button8", {488, 400}, "Color", {}},
};

// Needs a line edit or a push button: whatever is not a field is taken for a button without a
// check. The panels never get here because their row has a null text.
QString TextOf(const QWidget* control) {
    if (const auto* field = qobject_cast<const QLineEdit*>(control)) {
        return field->text();
    }
    return qobject_cast<const QPushButton*>(control)->text();
}

}  // namespace

TEST(MainWindow, HasItsTitleSizeAndThirteenControlsInTheirPlaces) {
    Form1 window;
    EXPECT_EQ(window.windowTitle(), "Form1");
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(window.size(), QSize(672, 566));
    EXPECT_EQ(window.AutoScaleBaseSize().width, 5);
    // Direct children only, so that widgets nested inside a control do not add to the count.
    EXPECT_EQ(window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 13);

    for (const ControlCase& c : Controls) {
        const auto* control = window.findChild<QWidget*>(c.name);
        // An assertion rather than an expectation, since the lines below dereference the control.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(control->pos(), c.location) << c.name;
        if (c.text == nullptr) {
            EXPECT_EQ(control->size(), c.panelSize) << c.name;
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << c.name << " takes no focus";
        } else {
            EXPECT_EQ(TextOf(control), c.text) << c.name;
            // Only an upper bound. A field at x 480 that is 192 wide ends at 672, the window's
            // width; that neighbours stay apart is checked by the next test.
            EXPECT_LE(control->width(), 192) << c.name;
        }
    }
}

TEST(MainWindow, ControlsAreWholeAndApartInsideTheWindow) {
    Form1 window;
    const QList<QWidget*> controls = window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        // A child's geometry is in its parent's coordinates, so it can be compared directly with
        // the window's rect and with its siblings.
        EXPECT_TRUE(window.rect().contains(control->geometry()))
            << control->objectName().toStdString();
        for (const QWidget* other : controls) {
            // A control always intersects itself, hence the first half of the condition.
            EXPECT_TRUE(control == other || !control->geometry().intersects(other->geometry()))
                << control->objectName().toStdString() << " overlaps "
                << other->objectName().toStdString();
        }
    }
}

TEST(MainWindow, CannotBeMadeSmallerThanItsLayout) {
    Form1 window;
    window.show();
    window.resize(400, 300);
    // The request for 400 by 300 is raised to the minimum size instead of being refused or obeyed.
    EXPECT_EQ(window.size(), QSize(672, 566));
    window.resize(900, 700);
    EXPECT_EQ(window.size(), QSize(900, 700)) << "it can grow";
}

TEST(MainWindow, TabVisitsFieldsThenButtonsInTabIndexOrderAndNeverThePanels) {
    Form1 window;
    window.show();
    QWidget* current = window.findChild<QWidget*>("textBox1");
    std::vector<std::string> visited;
    // Three fields and eight buttons make eleven stops. The focus chain is a ring, so the walk may
    // begin at textBox1.
    for (int i = 0; i < 11; ++i) {
        visited.push_back(current->objectName().toStdString());
        current = current->nextInFocusChain();
        // The chain also holds the window itself, the panels and any widgets inside controls.
        // Skipping all but focusable direct children leaves the stops being tested.
        while (current->focusPolicy() == Qt::NoFocus || current->parent() != &window) {
            current = current->nextInFocusChain();
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"textBox1", "textBox2", "textBox3", "button1",
                                                 "button2", "button3", "button4", "button5",
                                                 "button6", "button7", "button8"}));
}

TEST(MainWindow, BothPanelsShowOnlyTheirBackgroundAtStart) {
    Form1 window;
    window.show();
    for (const char* name : {"pictureBox1", "pictureBox2"}) {
        // The cast gives null both for a missing control and for one of another type, so the one
        // assertion covers both.
        auto* panel = dynamic_cast<PictureBox*>(window.findChild<QWidget*>(name));
        ASSERT_NE(panel, nullptr) << name;
        const QImage shown = panel->grab().toImage();
        const QRgb background = panel->BackColor().ToArgb();
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // Stops at the first wrong pixel; with an expectation, a wrong 296 by 168 panel
                // could report 49728 failures.
                ASSERT_EQ(shown.pixel(x, y), background) << name << " at " << x << ", " << y;
            }
        }
    }
}

TEST(Keyboard, FocusStartsOnTheFirstField) {
    Form1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.findChild<QWidget*>("textBox1"));
}

TEST(Keyboard, TypingAtStartReplacesTheFirstFieldsText) {
    Form1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* first = window.findChild<QLineEdit*>("textBox1");
    // The keys go to whichever widget has the focus, not to the field by name. The field starts
    // with "0", so ending with "100" means the old text was replaced, not added to.
    QTest::keyClicks(QApplication::focusWidget(), "100");
    EXPECT_EQ(first->text(), "100");
}

TEST(Keyboard, EnterReturnAndSpacePressAButtonOnceEach) {
    Button button;
    int clicks = 0;
    button.AddClick([&clicks] { ++clicks; });
    struct Case {
        const char* keys;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool held;  // the key repeating while held down
        int clicks;
    };
    for (const Case& c : {Case{"Return", Qt::Key_Return, Qt::NoModifier, false, 1},
                          {"Enter", Qt::Key_Enter, Qt::KeypadModifier, false, 1},
                          {"Space", Qt::Key_Space, Qt::NoModifier, false, 1},
                          {"Return held down", Qt::Key_Return, Qt::NoModifier, true, 0},
                          {"Ctrl+Return", Qt::Key_Return, Qt::ControlModifier, false, 0},
                          {"Alt+Enter", Qt::Key_Enter, Qt::AltModifier, false, 0}}) {
        clicks = 0;
        if (c.held) {
            // QTest::keyClick sends a fresh press and release, so a repeating key is built by
            // hand; the last argument marks it as auto-repeat.
            QKeyEvent repeated(QEvent::KeyPress, c.key, c.modifiers, QString(), true);
            QCoreApplication::sendEvent(&button, &repeated);
        } else {
            QTest::keyClick(&button, c.key, c.modifiers);
        }
        EXPECT_EQ(clicks, c.clicks) << c.keys;
    }
}

TEST(Keyboard, ReturnInAFieldRunsNothingAndOnAButtonRunsItsCommand) {
    ErrorReportCapture reports;
    Form1 window;
    window.show();
    auto* field = window.findChild<QLineEdit*>("textBox1");
    // Text that is no number makes a run of the RGB command visible as a report, so an empty list
    // after Return in the field shows that no command ran.
    field->setText("x");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(reports.Reports().empty());
    QTest::keyClick(window.findChild<QPushButton*>("button1"), Qt::Key_Return);
    ASSERT_EQ(reports.Reports().size(), 1u) << "RGB reads the field";
    EXPECT_EQ(reports.Reports()[0].heading, "Not a whole number");
}

TEST(Keyboard, ShiftF1ShowsTheHintOfTheControlWithTheFocusAsItIsNow) {
    const QString previous = QDir::currentPath();
    QTemporaryDir folder;
    Form1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QDir::setCurrent(folder.path());  // the "Open" hint names it once asked
    for (const char* name : {"textBox2", "button5"}) {
        auto* control = window.findChild<QWidget*>(name);
        control->setFocus();
        // Made anew for each control, so the comparison sees only that control's announcement.
        AnnouncementCapture told;
        QTest::keyClick(control, Qt::Key_F1, Qt::ShiftModifier);
        // Qt's box is no object screen readers present, so its text is told to them.
        EXPECT_EQ(told.Announced(), std::vector<QString>{control->accessibleDescription()}) << name;
        QWidget* shown = QApplication::activePopupWidget();
        ASSERT_NE(shown, nullptr) << name;
        // The popup's class is private to Qt, so it can be recognised only by its name.
        EXPECT_STREQ(shown->metaObject()->className(), "QWhatsThat") << name;
        // Closed so that the next round cannot find this popup still active.
        shown->close();
        QTextDocument hint;
        // The hint may hold markup; passing it through a document leaves the plain text to compare
        // with the description.
        hint.setHtml(control->whatsThis());
        EXPECT_EQ(hint.toPlainText(), control->accessibleDescription()) << name;
    }
    // The folder was changed after the window was built, so finding its path here shows that the
    // text is not fixed at construction.
    EXPECT_TRUE(
        window.findChild<QWidget*>("button5")->accessibleDescription().contains(folder.path()));
    // Restored before the temporary folder is deleted at the end of the test, so later tests do
    // not start in a directory that is gone.
    QDir::setCurrent(previous);
}

TEST(ClickErrors, AreReportedWithTheirKindAndTheNextClickWorks) {
    ErrorReportCapture reports;
    Button button;
    int clicks = 0;
    button.AddClick([&clicks] {
        // The count rises before the throw, so the failed click is counted too and two clicks give
        // 2 with a single report.
        if (++clicks == 1) {
            throw DivideByZeroError("nothing to divide by");
        }
    });
    button.click();
    button.click();
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(reports.Reports().size(), 1u);
    EXPECT_EQ(reports.Reports()[0].heading, "Black has no CMYK form");
    EXPECT_EQ(reports.Reports()[0].message, "nothing to divide by");
}

TEST(Application, RunReturnsOnceTheWindowIsClosed) {
    Form1 window;
    // Queued before Run, which blocks; the timer fires once the event loop is running.
    QTimer::singleShot(0, &window, [&window] { window.close(); });
    Application::Run(window);
    EXPECT_FALSE(window.isVisible());
}

// ALFA plays for 12.8 seconds of pauses; closing the window in its first frames ends the program
// long before that.
TEST(Application, ClosingTheWindowDuringAlfaEndsTheProgramAtOnce) {
    ErrorReportCapture reports;
    Form1 window;
    auto* alfa = window.findChild<QPushButton*>("button4");
    bool alfaEnded = false;
    // The click is queued because it returns only when the command does; called directly, it would
    // delay Run until ALFA was over.
    QTimer::singleShot(0, &window, [&] {
        alfa->click();
        alfaEnded = true;
    });
    // Fires while the click above is still in progress, which needs ALFA to let events through
    // during its pauses.
    QTimer::singleShot(150, &window, [&window] { window.close(); });
    // Should the program not end, the test fails instead of waiting for ever.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    QObject::connect(&giveUp, &QTimer::timeout, &QCoreApplication::quit);
    // If this timer has to end the loop, about 30000 ms have passed and the limit of 6000 below
    // fails.
    giveUp.start(30000);
    QElapsedTimer running;
    running.start();
    Application::Run(window);
    EXPECT_TRUE(alfaEnded);
    // The limit lies well above the 150 ms at which the window closes, leaving room for a slow
    // machine, and well below the 12800 ms of a full run.
    EXPECT_LT(running.elapsed(), 6000) << "ALFA played on behind the closed window";
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(reports.Reports().empty()) << "the user who closed the window is told nothing";
}
