/*
 * Drives the window's commands as a user does, typing into three fields and pressing buttons, and
 * checks single pixels of the panel, the reported errors and the keyboard focus. Tables of cases
 * feed the longer loops, whose passes type their own fields so that a case does not lean on text
 * left by the one before. A PauseRecorder stands at ALFA's pauses, and its callback lets a test
 * look at the panel, or press buttons, in the middle of the command. A modal dialog blocks the
 * click that opens it, so its answer is queued on a zero timer before that click. The last test
 * uses a bare Form1 in place of the driver, to meet an error box that has to be closed by key.
 */
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <optional>

#include "tests/MainWindowDriver.h"

namespace {

// Differs from the expected colours in SwatchCases, so a panel left untouched by a failing command
// cannot be mistaken for a freshly drawn one.
const Color EarlierSwatch = Color::FromArgb(1, 2, 3);
const Color Green = Color::FromArgb(0, 255, 0);

// One command with the text of its three fields. Either swatch or error is set, not both: the test
// turns an empty swatch into the colour a failed command leaves behind.
struct SwatchCase {
    const char* command;
    const char* first;
    const char* second;
    const char* third;
    std::optional<Color> swatch;  // the colour drawn, or none when the command fails
    const char* error;            // the kind of error reported, if it fails
};

// The CMYK colours follow from taking the smallest field as black, k, and working out 255 - (field
// - k) * 255 / (255 - k) in whole numbers that round toward zero. For 100, 50, 200, k is 50: red
// is 255 - 50 * 255 / 205 = 255 - 62 = 193, green is 255 - 0, and blue is 255 - 150 * 255 / 205 =
// 255 - 186 = 69. So fields outside 0 to 255 can still give a colour, as 0, 0, -10 does, while a
// smallest field of 255 leaves a divisor of 0.
const SwatchCase SwatchCases[] = {
    {"RGB", "0", "0", "0", Color::FromArgb(0, 0, 0), nullptr},
    {"RGB", "255", " 128 ", "+0", Color::FromArgb(255, 128, 0), nullptr},
    {"RGB", "256", "0", "0", std::nullopt, "Colour channel out of range"},
    {"RGB", "0", "-1", "0", std::nullopt, "Colour channel out of range"},
    {"RGB", "7.0", "0", "0", std::nullopt, "Not a whole number"},
    {"RGB", "", "0", "0", std::nullopt, "Not a whole number"},
    {"RGB", "0", "0", "2147483648", std::nullopt, "Number too big"},
    {"CMY", "0", "0", "0", Color::FromArgb(255, 255, 255), nullptr},
    {"CMY", "100", "50", "200", Color::FromArgb(155, 205, 55), nullptr},
    {"CMY", "128", "128", "128", Color::FromArgb(127, 127, 127), nullptr},
    {"CMY", "-1", "0", "0", std::nullopt, "Colour channel out of range"},
    {"CMY", "0", "0", "-10", std::nullopt, "Colour channel out of range"},
    {"CMY", "0x7", "0", "0", std::nullopt, "Not a whole number"},
    {"CMYK", "0", "0", "0", Color::FromArgb(255, 255, 255), nullptr},
    {"CMYK", "100", "50", "200", Color::FromArgb(193, 255, 69), nullptr},
    {"CMYK", "128", "128", "128", Color::FromArgb(255, 255, 255), nullptr},
    {"CMYK", "64", "128", "192", Color::FromArgb(255, 170, 85), nullptr},
    {"CMYK", "254", "255", "255", Color::FromArgb(255, 0, 0), nullptr},
    {"CMYK", "0", "0", "-10", Color::FromArgb(246, 246, 255), nullptr},
    {"CMYK", "1001", "1000", "1000", Color::FromArgb(255, 255, 255), nullptr},
    {"CMYK", "16843011", "0", "0", Color::FromArgb(254, 255, 255), nullptr},
    {"CMYK", "255", "255", "255", std::nullopt, "Black has no CMYK form"},
    {"CMYK", "255", "300", "1000", std::nullopt, "Black has no CMYK form"},
    {"CMYK", "400", "300", "300", std::nullopt, "Colour channel out of range"},
    {"CMYK", "1,000", "0", "0", std::nullopt, "Not a whole number"},
};

class SwatchCommands : public MainWindowDriver {
protected:
    // Puts a known colour on the panel. Without it a failed command that draws nothing would leave
    // the previous case's result there, and the test could not tell what to expect.
    void DrawEarlierSwatch() {
        Type("1", "2", "3");
        Click("RGB");
    }
};

}  // namespace

TEST_F(SwatchCommands, FillTheSwatchOrReportTheErrorLeavingThePanelAsTheCommandLeftIt) {
    for (const SwatchCase& c : SwatchCases) {
        const std::string name =
            std::string(c.command) + " " + c.first + ", " + c.second + ", " + c.third;
        DrawEarlierSwatch();
        Type(c.first, c.second, c.third);
        Click(c.command);

        // "RGB" clears the panel before it reads the fields; the others draw nothing on failure.
        const bool cleared = std::string(c.command) == "RGB";
        // A failed "RGB" with 256 therefore expects the background, while a failed "CMY" with -1
        // expects the earlier 1, 2, 3.
        const Color expected = c.swatch.value_or(cleared ? Background() : EarlierSwatch);
        // The first two points are opposite corners of the swatch, which spans 50 by 80 pixels
        // from 0, 0. The next two lie one pixel past its right and bottom edges and must stay
        // background.
        EXPECT_EQ(Swatch(0, 0), expected) << name;
        EXPECT_EQ(Swatch(49, 79), expected) << name;
        EXPECT_EQ(Swatch(50, 79), Background()) << name;
        EXPECT_EQ(Swatch(49, 80), Background()) << name;
        EXPECT_EQ(TakeErrors(),
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{})
            << name;
    }
}

TEST_F(SwatchCommands, AlfaPlays256FramesFadingTheOverlapFromGreenToBlue) {
    std::vector<Color> overlap;
    // The callback samples one pixel where the blue and green areas overlap, once per pause, so
    // the vector ends up with one colour per frame.
    PauseRecorder pauses([&] { overlap.push_back(Swatch(40, 40)); });
    Click("ALFA");

    EXPECT_EQ(pauses.Pauses(), std::vector<std::uint32_t>(256, 50));
    // Stops the test on a wrong count, since the loop below derives the expected alpha from the
    // frame number.
    ASSERT_EQ(overlap.size(), 256u);
    for (std::size_t frame = 0; frame < overlap.size(); ++frame) {
        // Alpha falls from 255 in frame 0 to 0 in frame 255. Frame 100 has alpha 155, so green
        // should be about 155 and blue about 100; the tolerance of 1 leaves room for rounding in
        // the blend.
        const int alpha = 255 - static_cast<int>(frame);
        EXPECT_NEAR(overlap[frame].G(), alpha, 1) << "frame " << frame;
        EXPECT_NEAR(overlap[frame].B(), 255 - alpha, 1) << "frame " << frame;
    }
    // Points checked after the last frame. The overlap at 40, 40 has become plain blue by then,
    // green remains where blue does not reach, and the last two points lie outside both areas.
    struct Spot {
        int x, y;
        Color shows;
    };
    // The first entry names its type so that the list's element type can be deduced from it; the
    // others then need only braces.
    for (const Spot& spot : {Spot{10, 10, Color::Blue()},
                             {49, 79, Color::Blue()},
                             {40, 40, Color::Blue()},
                             {60, 40, Green},
                             {79, 109, Green},
                             {35, 100, Green},
                             {85, 40, Background()},
                             {40, 115, Background()}}) {
        EXPECT_EQ(Swatch(spot.x, spot.y), spot.shows) << spot.x << ", " << spot.y;
    }
}

TEST_F(SwatchCommands, ScreenReaderPressesDuringAlfaWaitUntilItEndsThenRunInOrder) {
    // As a screen reader presses a button: through the button's accessible action, which holds
    // the button down and clicks it a moment later.
    const auto press = [this](const char* name) {
        // Returned so that the caller can watch for the button's release, which marks that the
        // delayed click has landed.
        auto* button = window.findChild<QPushButton*>(name);
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
        EXPECT_TRUE(button->isDown()) << name << " is pressed";
        return button;
    };
    Type("10", "20", "30");
    std::vector<Color> corner;
    // The lambda refers to the recorder that holds it. That works because it runs at a pause, when
    // the recorder has long been constructed.
    PauseRecorder pauses([&] {
        if (pauses.Pauses().size() == 20) {
            // Both buttons are pressed in the same pause, in the order the commands must later
            // run. The wait below then keeps the event loop turning inside the callback, which is
            // what lets the delayed clicks arrive while ALFA is still busy.
            const QPushButton* rgb = press("button1");
            const QPushButton* cmy = press("button2");
            // Both clicks land meanwhile, inside ALFA, and must wait for it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !rgb->isDown() && !cmy->isDown(); }, 5000))
                << "the presses' clicks never landed";
        }
        // Sampled after the wait, so a command that ran too early would show here: "RGB" would
        // turn this corner into 10, 20, 30.
        corner.push_back(Swatch(10, 10));
    });
    Click("ALFA");

    EXPECT_EQ(corner, std::vector<Color>(256, Color::Blue())) << "nothing ran inside ALFA";
    // 255 minus each of 10, 20 and 30. Had the two commands run the other way round, "RGB" would
    // have left 10, 20, 30 here. Since "CMY" does not clear the panel, the background checked next
    // can only come from "RGB" running before it.
    EXPECT_EQ(Swatch(10, 10), Color::FromArgb(245, 235, 225)) << "CMY ran last";
    EXPECT_EQ(Swatch(60, 40), Background()) << "RGB ran before it, clearing ALFA's green";
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SwatchCommands, CmyAfterAlfaKeepsTheGreenRestAndRgbClearsIt) {
    PauseRecorder pauses;
    Click("ALFA");
    // Zero fields tell the two commands apart: "CMY" makes white of them and "RGB" black. The
    // point at 60, 40 lies outside the swatch, so it shows whether the rest of the panel was
    // cleared.
    Type("0", "0", "0");
    Click("CMY");
    EXPECT_EQ(Swatch(40, 40), Color::FromArgb(255, 255, 255));
    EXPECT_EQ(Swatch(60, 40), Green);

    Click("RGB");
    EXPECT_EQ(Swatch(40, 40), Color::FromArgb(0, 0, 0));
    EXPECT_EQ(Swatch(60, 40), Background());
}

namespace {

// Answers the colour dialog the next command opens: accepts `pick`, or cancels when none.
// Returns what the dialog showed when it opened.
struct DialogAnswer {
    std::optional<Color> pick;
    // Keeps this start value if the dialog does not open, as does the custom colour below.
    Color openedWith = Color::FromWord(0);
    QColor firstCustomColour = {};
};

// Call this before the click that opens the dialog. The zero timer cannot fire until an event loop
// runs, and the next one to do so is the dialog's own. The answer is held by reference and written
// from the timer, so it must outlive that click.
void AnswerNextDialog(DialogAnswer& answer) {
    QTimer::singleShot(0, [&answer] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer.openedWith = Color::FromWord(dialog->currentColor().rgba());
        // Custom colours belong to the application and not to one dialog, so they are read while
        // the dialog is open, to catch what the command set up for it.
        answer.firstCustomColour = QColorDialog::customColor(0);
        if (answer.pick) {
            // Must come before accept, which takes the dialog's current colour as the chosen one.
            dialog->setCurrentColor(QColor::fromRgba(answer.pick->ToArgb()));
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

}  // namespace

TEST_F(SwatchCommands, ColorDrawsTheEllipseInThePickedColourOnlyWhenAccepted) {
    DialogAnswer red{Color::FromArgb(200, 0, 0)};
    AnswerNextDialog(red);
    Click("Color");
    EXPECT_EQ(red.openedWith, Background()) << "the dialog opens on the panel's background";
    EXPECT_EQ(Swatch(80, 62), Color::FromArgb(200, 0, 0)) << "the ellipse's centre";
    // The ellipse's box runs from 50, 50 to 109, 74. Its corners lie outside the curve, so colour
    // there would mean that a rectangle was drawn.
    EXPECT_EQ(Swatch(50, 50), Background()) << "a corner of its box";
    EXPECT_EQ(Swatch(109, 74), Background()) << "a corner of its box";

    // Leaves a mark in the shared custom colours. The next dialog must open with white in that
    // slot.
    QColorDialog::setCustomColor(0, Qt::red);
    DialogAnswer cancelled;
    AnswerNextDialog(cancelled);
    Click("Color");
    EXPECT_EQ(Swatch(80, 62), Color::FromArgb(200, 0, 0));
    EXPECT_EQ(cancelled.firstCustomColour, QColor(Qt::white)) << "custom colours do not carry over";

    DialogAnswer teal{Color::FromArgb(0, 128, 128)};
    AnswerNextDialog(teal);
    Click("Color");
    // One picture serves the 60 by 25 pixels compared below. A leftover red pixel would mean that
    // the second ellipse has another outline than the first.
    const QImage shown = Shown("pictureBox1");
    for (int y = 50; y < 75; ++y) {
        for (int x = 50; x < 110; ++x) {
            ASSERT_NE(Color::FromWord(shown.pixel(x, y)), Color::FromArgb(200, 0, 0))
                << "the second ellipse covers the first exactly, at " << x << ", " << y;
        }
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SwatchCommands, EnterInAFieldRepeatsTheLastOfRgbCmyAndCmyk) {
    PauseRecorder noWaiting;
    auto* field = window.findChild<QLineEdit*>("textBox2");
    EXPECT_TRUE(field->whatsThis().contains("Enter repeats")) << "the field's hint names it";
    const QString emptyReadout = Description("pictureBox1");
    Type("10", "20", "30");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(Swatch(0, 0), Background()) << "before any colour command, Enter does nothing";
    EXPECT_EQ(Description("pictureBox1"), emptyReadout);
    EXPECT_EQ(field->text(), "20");

    // One pass of the loop: press a command, type new fields, then repeat through the keyboard
    // with the focus in the second field.
    struct Case {
        const char* pressed;  // pressed before the fields are typed; ALFA and Color are no
                              // colour command, so Enter goes on repeating the one before
        const char* first;
        const char* second;
        const char* third;
        Qt::Key key;
        std::optional<Color> swatch;  // after Enter, or none when the repeat fails
        const char* error;
    };
    // The order of the rows matters. The "ALFA" row expects the "CMYK" of the row before it to be
    // repeated: for 100, 50, 250 black is 50, and blue is 255 - 200 * 255 / 205 = 255 - 248 = 7.
    // Its third field differs from that row's 200, so an old swatch would not pass.
    for (const Case& c :
         {Case{"RGB", "10", "20", "30", Qt::Key_Return, Color::FromArgb(10, 20, 30), nullptr},
          {"CMY", "10", "20", "30", Qt::Key_Enter, Color::FromArgb(245, 235, 225), nullptr},
          {"CMYK", "100", "50", "200", Qt::Key_Return, Color::FromArgb(193, 255, 69), nullptr},
          {"ALFA", "100", "50", "250", Qt::Key_Return, Color::FromArgb(193, 255, 7), nullptr},
          {"RGB", "1", "x", "3", Qt::Key_Return, std::nullopt, "Not a whole number"}}) {
        SCOPED_TRACE(c.pressed);
        // Zeros make the pressed command draw something other than the colour expected after
        // Enter. Errors it may report are dropped before the key is sent, so those compared below
        // stem from the repeat.
        Type("0", "0", "0");
        Click(c.pressed);
        TakeErrors();
        Type(c.first, c.second, c.third);
        QTest::keyClick(field, c.key);
        EXPECT_EQ(TakeErrors(),
                  c.error ? std::vector<std::string>{c.error} : std::vector<std::string>{});
        // The background is the right fallback because the one failing row repeats "RGB", which
        // clears the panel first.
        EXPECT_EQ(Swatch(0, 0), c.swatch.value_or(Background()));
        EXPECT_EQ(field->text(), c.second) << "the field keeps its text";
    }
}

namespace {

struct MendCase {
    const char* command;
    std::array<const char*, 3> fields;
    const char* focused;  // the field to mend
    const char* message;
};

// The messages are compared to the letter, including the curly quotes and the minus sign. A number
// echoed from a field keeps the typed hyphen, as in "holds -1", while a computed one has the
// typographic minus, as in "a green channel of −1". That −1 comes from 0, 256, 0: black is 0 and
// 255 - 256 * 255 / 255 = -1.
const MendCase MendCases[] = {
    {"RGB",
     {"7.0", "0", "0"},
     "textBox1",
     "The first field, red, holds “7.0”, which is not a whole number. Type a whole number from 0 "
     "to 255 in it, in digits only, such as 128."},
    {"CMY",
     {"0", "", "0"},
     "textBox2",
     "The second field, magenta, is empty. Type a whole number from 0 to 255 in it, such as 128."},
    {"RGB",
     {"0", "0", "-2147483649"},
     "textBox3",
     "The third field, blue, holds “-2147483649”, a number far outside 0 to 255. Type a whole "
     "number from 0 to 255 in it."},
    {"RGB",
     {"0", "0", "300"},
     "textBox3",
     "The third field, blue, holds 300, but a colour channel must lie in 0 to 255. Type a number "
     "from 0 to 255 in it."},
    {"CMY",
     {"-1", "0", "0"},
     "textBox1",
     "The first field, cyan, holds -1, which gives a red channel of 256 (255 minus the field), but "
     "a channel must lie in 0 to 255. Type a number from 0 to 255 in it."},
    {"CMYK",
     {"0", "256", "0"},
     "textBox2",
     "The second field, magenta, holds 256, which gives a green channel of −1 once the black part "
     "is taken out, but a channel must lie in 0 to 255. Type numbers from 0 to 255 in all three "
     "fields."},
    {"CMYK",
     {"255", "255", "255"},
     "textBox1",
     "Cyan, magenta and yellow all 255 make plain black, which has no CMYK form: its black part is "
     "255, and 255 − 255 leaves nothing to divide the rest by. Type numbers from 0 to 255 in the "
     "three fields, at least one of them below 255."},
    {"CMYK",
     {"300", "255", "1000"},
     "textBox2",
     "The second field, magenta, holds 255, the smallest of the three fields, so the black part is "
     "255, and 255 − 255 leaves nothing to divide the rest by. Type numbers from 0 to 255 in the "
     "three fields, at least one of them below 255."},
};

}  // namespace

TEST_F(SwatchCommands, AfterAnErrorTheFieldToMendHasTheFocusAndTheReportSaysWhatToType) {
    for (const MendCase& c : MendCases) {
        const std::string name =
            std::string(c.command) + " " + c.fields[0] + ", " + c.fields[1] + ", " + c.fields[2];
        Type(c.fields[0], c.fields[1], c.fields[2]);
        Click(c.command);
        // Guards the index below, which needs one report to exist.
        ASSERT_EQ(errors.Reports().size(), 1u) << name;
        EXPECT_EQ(errors.Reports()[0].message, c.message) << name;
        auto* field = window.findChild<QLineEdit*>(c.focused);
        // Asks the window for its focus child, which does not depend on the window being active on
        // the desktop.
        EXPECT_EQ(window.focusWidget(), field) << name;
        // Also holds for the case with an empty field, where both texts are empty.
        EXPECT_EQ(field->selectedText(), field->text()) << name << ": typing replaces the text";
        errors.Clear();
    }
}

TEST_F(SwatchCommands, AfterAnImageErrorTheFocusStaysWhereItWas) {
    const QString previous = QDir::currentPath();
    const QTemporaryDir empty;
    // An empty working directory makes the command fail to find its picture. The checks below do
    // not stop the test, so the last line gets to restore the old directory before the temporary
    // one is removed.
    QDir::setCurrent(empty.path());
    auto* open = window.findChild<QPushButton*>("button5");
    // Gives the button the focus first, so that a jump to one of the fields would be noticed.
    open->setFocus();
    Click("Open");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"});
    EXPECT_EQ(window.focusWidget(), open);
    QDir::setCurrent(previous);
}

// The box shown as the user meets it, closed by the keyboard: the field has the focus once the
// window is active again.
TEST(ErrorBoxClosed, LeavesTheFocusOnTheFieldToMend) {
    Form1 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* cyan = window.findChild<QLineEdit*>("textBox1");
    cyan->setText("-1");
    auto* cmy = window.findChild<QPushButton*>("button2");
    cmy->setFocus();
    bool shown = false;
    // Queued before the key press, because the error box holds up that call until it is closed.
    // The flag proves that the box appeared.
    QTimer::singleShot(0, [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        shown = true;
        QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::keyClick(cmy, Qt::Key_Space);
    EXPECT_TRUE(shown);
    QCoreApplication::processEvents();
    // Checked in two steps: first the focus child within the window, then, once the window is
    // active again, the application's real focus, which may take a while to arrive.
    EXPECT_EQ(window.focusWidget(), cyan) << "the field the window gives the focus to";
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == cyan; }, 5000));
    EXPECT_EQ(cyan->selectedText(), "-1");
}
