/*
 * Drives the two panels' menu commands, shortcuts and the zoomable picture window with Qt events,
 * then reads back the clipboard, painted pixels, titles, readouts and accessibility texts. A test
 * usually saves a picture into a temporary working directory, clicks a button to load it, then
 * picks a menu item or opens the viewer, which is looked up among the visible top-level widgets.
 * Expected pixels come from a colour map applied to the saved picture or from written-out values.
 * Where a command opens a dialog or menu, the code that answers it is queued on a zero timer
 * first, because the opening call returns only once that is closed.
 */
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <optional>

#include "imaging/ImageCommands.h"
#include "imaging/PixelFilters.h"
#include "platform/toolkit/Announcement.h"
#include "platform/toolkit/Application.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/toolkit/PictureViewer.h"
#include "platform/types/Translation.h"
#include "tests/MainWindowDriver.h"
#include "tests/TestPicture.h"

namespace {

// The panels' menus, the whole-picture window and the clipboard, used as a person would, in a
// fresh working directory where each test puts its own image file.
class PanelCommands : public MainWindowDriver {
protected:
    // The old directory is read in the initialiser list, before the body changes it, so the
    // destructor can go back to it.
    PanelCommands() : previous(QDir::currentPath()) {
        QDir::setCurrent(folder.path());
        // The clipboard belongs to the whole process. Clearing it keeps text or a picture copied
        // by an earlier test from satisfying a check in this one.
        QGuiApplication::clipboard()->clear();
    }
    // Runs before the members are destroyed, so the temporary folder is no longer the working
    // directory when QTemporaryDir removes it.
    ~PanelCommands() override { QDir::setCurrent(previous); }

    // Always writes PNG, which is lossless, so a test may compare loaded pixels with the picture
    // it saved exactly. Saving again replaces the file; a command that loads it must be clicked
    // afterwards for the change to show.
    void SavePictureFile(const QImage& picture) {
        ASSERT_TRUE(picture.save(PictureFileName, "PNG"));
    }

    // The item of a panel's right-click menu with this text, mnemonic left out.
    QAction* Item(const char* panel, const QString& text) {
        for (QAction* item : Panel(panel).actions()) {
            // text() returns a copy, so removing the ampersand leaves the action's own mnemonic
            // alone. The rest must match exactly, including case.
            if (item->text().remove('&') == text) {
                return item;
            }
        }
        ADD_FAILURE() << panel << " has no item " << text.toStdString();
        return nullptr;
    }
    // Triggers the action directly without opening the menu. QAction ignores a trigger while it is
    // disabled, so picking a disabled item changes nothing; the colour copying test relies on that
    // for its last row. The text has to name an existing item.
    void Pick(const char* panel, const QString& text) { Item(panel, text)->trigger(); }

    // The whole-picture window, when it shows.
    QAbstractScrollArea* Viewer() {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            // Visibility has to be checked as well as the type: a viewer closed with Escape lives
            // on as a hidden top-level widget and is shown again later, so finding the object
            // alone does not mean that it is open.
            if (dynamic_cast<PictureViewer*>(top) != nullptr && top->isVisible()) {
                return static_cast<QAbstractScrollArea*>(top);
            }
        }
        return nullptr;
    }
    // Use this and ViewerShows only while the viewer is open, since Viewer() gives nullptr
    // otherwise.
    std::string ViewerTitle() { return Viewer()->windowTitle().toStdString(); }
    // Grabs the viewport rather than the whole window, so scroll bars and window edges are left
    // out and pixel positions match the viewport coordinates that mouse events use.
    QImage ViewerShows() { return Viewer()->viewport()->grab().toImage(); }
    // The middle of the window, where a picture of this size lies when it is smaller.
    QImage ViewerShowsInTheMiddle(QSize size) {
        // Halves the room left on each side: a 120 × 90 picture in a 600 × 450 viewport is cut out
        // from (240, 180). This holds only while the picture is shown at 1:1 and is no larger than
        // the viewport.
        const QImage shown = ViewerShows();
        return shown.copy(
            QRect(QPoint((shown.width() - size.width()) / 2, (shown.height() - size.height()) / 2),
                  size));
    }

    // Makes the window the active one, so that its shortcuts work.
    static void Activate(QWidget& window) {
        window.activateWindow();
        // A window becomes active only after the window system has answered, so this waits instead
        // of assuming it. ASSERT_TRUE leaves just this helper; the failure is recorded and the
        // calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    static QImage ClipboardImage() {
        // Brings whatever format the clipboard hands back to 32-bit ARGB without premultiplied
        // alpha, so that colours can be compared word for word.
        return QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_ARGB32);
    }

    QTemporaryDir folder;
    QString previous;
};

// The map for Open, and for other places where the pixels must come back as they were saved; it
// lets ExpectPixels serve all three commands.
Color Unchanged(Color pixel) {
    return pixel;
}

// Checks that `shown` holds every pixel of `picture` through `map`.
void ExpectPixels(const QImage& shown, const QImage& picture,
                  const std::function<Color(Color)>& map) {
    // Checked first because the loops read both images at the picture's coordinates. The
    // assertions also stop at the first wrong pixel, so one bad picture gives a single message and
    // not one for each of its pixels.
    ASSERT_EQ(shown.size(), picture.size());
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            ASSERT_EQ(Color::FromWord(shown.pixel(x, y)), map(Color::FromWord(picture.pixel(x, y))))
                << x << ", " << y;
        }
    }
}

}  // namespace

// Checks the state before any load or colour command: the items are disabled, and a double-click,
// which bypasses the menu, opens nothing and leaves the clipboard empty.
TEST_F(PanelCommands, BeforeAnyCommandTheMenusHaveNothingToActOn) {
    EXPECT_FALSE(Item("pictureBox2", "View whole picture")->isEnabled());
    EXPECT_FALSE(Item("pictureBox2", "Copy picture")->isEnabled());
    EXPECT_FALSE(Item("pictureBox1", "Copy colour")->isEnabled());

    QTest::mouseDClick(&Panel("pictureBox2"), Qt::LeftButton);
    EXPECT_EQ(Viewer(), nullptr) << "a double-click with no picture opens nothing";
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(PanelCommands, CopyPicturePutsThePictureAsShownOnTheClipboardAtFullSize) {
    // 400 × 300 is larger than the 296 × 200 corner that the image panel shows, so copying only
    // what the panel paints would fail the size check.
    const QImage picture = TestPicture(400, 300);
    SavePictureFile(picture);
    struct Case {
        const char* command;
        std::function<Color(Color)> map;
    };
    // Naming Case on the first entry gives the list its element type, which the plain braced
    // entries after it could not provide. Each pass copies over the previous picture, so a copy
    // that did nothing would be caught by the next map.
    for (const Case& c : {Case{"Open", Unchanged}, {"BW", GrayPixel}, {"Sepia", SepiaPixel}}) {
        SCOPED_TRACE(c.command);
        Click(c.command);
        ASSERT_TRUE(Item("pictureBox2", "Copy picture")->isEnabled());
        Pick("pictureBox2", "Copy picture");
        ExpectPixels(ClipboardImage(), picture, c.map);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

// Checks that the PNG form of a copied picture is made in the background. While the encoding is
// held, PNG is neither listed nor delivered, yet the window still handles input and an image can
// be pasted within the program; once released, the PNG turns up by itself.
TEST_F(PanelCommands, ServingACopiedPictureToAnotherProgramNeverHoldsTheWindowUp) {
    const QImage picture = TestPicture(400, 300);
    SavePictureFile(picture);
    Click("Open");
    // Stands in for a picture so large that its encoding takes long, whatever the machine.
    Clipboard::EncodingHold hold;
    // The hold has to exist before this copy, or the encoding might be finished before the checks
    // below look for its absence.
    Pick("pictureBox2", "Copy picture");

    // Another program pastes meanwhile: the window system asks the window's thread for PNG data.
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
    EXPECT_FALSE(offered->formats().contains("image/png")) << "offered before it is ready";
    EXPECT_TRUE(offered->data("image/png").isEmpty()) << "answered at once, without encoding";
    Type("1", "2", "3");
    Click("RGB");
    EXPECT_EQ(Swatch(0, 0), Color::FromArgb(1, 2, 3)) << "the click was handled meanwhile";
    ExpectPixels(ClipboardImage(), picture, Unchanged);  // pasted here, it needs no encoding

    hold.Release();
    // qWaitFor keeps the event loop running, which lets the finished encoding reach the clipboard.
    // The clipboard's data is fetched anew on each try, because the object read earlier may have
    // been replaced. The 60000 ms are a limit and not a delay: waiting ends as soon as PNG is
    // listed.
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QGuiApplication::clipboard()->mimeData()->formats().contains("image/png"); },
        60000));
    const QImage pasted =
        QImage::fromData(QGuiApplication::clipboard()->mimeData()->data("image/png"), "PNG");
    ExpectPixels(pasted.convertToFormat(QImage::Format_ARGB32), picture, Unchanged);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PanelCommands, DoubleClickOpensTheWholePictureFittedAndCtrl0ShowsIt1To1) {
    // Four blocks of one colour each, so that a reduced view shows them unblended inside.
    QImage picture(1200, 900, QImage::Format_RGB32);
    const QRgb blocks[2][2] = {{qRgb(200, 30, 30), qRgb(30, 200, 30)},
                               {qRgb(30, 30, 200), qRgb(220, 220, 40)}};
    for (int y = 0; y < 900; ++y) {
        for (int x = 0; x < 1200; ++x) {
            // Integer division picks the block: pixel (700, 100) gives blocks[0][1], the top right
            // one.
            picture.setPixel(x, y, blocks[y / 450][x / 600]);
        }
    }
    // Two single pixels mark the opposite corners, so that scrolling to either end at 1:1 can be
    // shown to reach exactly the first and the last pixel.
    picture.setPixel(0, 0, qRgb(1, 2, 3));
    picture.setPixel(1199, 899, qRgb(4, 5, 6));
    SavePictureFile(picture);
    Click("Open");

    QTest::mouseDClick(&Panel("pictureBox2"), Qt::LeftButton);
    QAbstractScrollArea* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    Activate(*viewer);
    // The offscreen screen is 800 × 600; the window takes at most three quarters of it.
    EXPECT_EQ(viewer->viewport()->size(), QSize(600, 450));
    EXPECT_EQ(ViewerTitle(), "Whole picture – 50%");
    EXPECT_EQ(viewer->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(viewer->verticalScrollBar()->maximum(), 0);
    // Half of 1200 × 900 fills the 600 × 450 viewport, so a block takes 300 × 225 window pixels.
    // The points read are the block centres, from (150, 112) to (450, 337), far from the borders
    // where scaling may blend colours.
    const QImage fitted = ViewerShows();
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
            EXPECT_EQ(fitted.pixel(150 + 300 * column, 112 + 225 * row), blocks[row][column])
                << "block " << row << ", " << column;
        }
    }

    QTest::keyClick(viewer, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(ViewerTitle(), "Whole picture – 100%");
    const QSize view = viewer->viewport()->size();
    // At 100% the scroll range is the part of the picture that does not fit. The view is measured
    // again first, since scroll bars may now take room from it.
    EXPECT_EQ(viewer->horizontalScrollBar()->maximum(), 1200 - view.width());
    EXPECT_EQ(viewer->verticalScrollBar()->maximum(), 900 - view.height());
    viewer->horizontalScrollBar()->setValue(0);
    viewer->verticalScrollBar()->setValue(0);
    EXPECT_EQ(ViewerShows().pixel(0, 0), qRgb(1, 2, 3));
    viewer->horizontalScrollBar()->setValue(viewer->horizontalScrollBar()->maximum());
    viewer->verticalScrollBar()->setValue(viewer->verticalScrollBar()->maximum());
    // With both bars at their ends, the viewport's last pixel must be picture pixel (1199, 899); a
    // range one too short or too long would show something else.
    EXPECT_EQ(ViewerShows().pixel(view.width() - 1, view.height() - 1), qRgb(4, 5, 6));

    QTest::keyClick(viewer, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(ViewerTitle(), "Whole picture – 125%");
    QTest::keyClick(viewer, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(ViewerTitle(), "Whole picture – 100%");
    const QPointF middle = QRectF(viewer->viewport()->rect()).center();
    // An angle of 120 is one notch of an ordinary mouse wheel, turned away from the user. With
    // Ctrl held it must zoom by the same step as Ctrl+Plus, from 100% to 125%. The event goes to
    // the viewport, where a scroll area receives its wheel input.
    QWheelEvent wheel(middle, viewer->viewport()->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewer->viewport(), &wheel);
    EXPECT_EQ(ViewerTitle(), "Whole picture – 125%");
    QTest::keyClick(viewer, Qt::Key_9, Qt::ControlModifier);
    EXPECT_EQ(ViewerTitle(), "Whole picture – 50%");
    EXPECT_EQ(viewer->horizontalScrollBar()->maximum(), 0);

    QTest::keyClick(viewer, Qt::Key_Escape);
    EXPECT_EQ(Viewer(), nullptr);
}

namespace {

// A picture larger than the whole-picture window, its blocks one colour each.
QImage LargePicture() {
    // One colour is enough, as the tests that use this picture look at zoom, scrolling and sizes
    // and not at pixels. At 1200 × 900 it is fitted at 50% and has to scroll at 100%.
    QImage picture(1200, 900, QImage::Format_RGB32);
    picture.fill(qRgb(90, 140, 190));
    return picture;
}

// Presses a key `times` times in the window.
void Press(QWidget* window, Qt::Key key, int times, Qt::KeyboardModifiers modifiers = {}) {
    for (int i = 0; i < times; ++i) {
        QTest::keyClick(window, key, modifiers);
    }
}

}  // namespace

// Covers both kinds of zoom: the fitted view must stay at 50% through arrow keys and a BW load,
// and the chosen 100% must stay through more arrow keys and a Sepia load.
TEST_F(PanelCommands, TheWholePictureKeepsItsZoomOverProbeMovesAndABw) {
    SavePictureFile(LargePicture());
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    QAbstractScrollArea* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    Activate(*viewer);
    EXPECT_EQ(ViewerTitle(), "Whole picture – 50%");
    // Kept for comparison after the arrow keys: the readout then holds several lines, and if it
    // grew at the picture's expense, the viewport would shrink and the fitted zoom would drop with
    // it.
    const QSize fittedView = viewer->viewport()->size();
    Press(viewer, Qt::Key_Right, 3);
    EXPECT_EQ(ViewerTitle(), "Whole picture – 50%") << "the readout took the picture's room";
    EXPECT_EQ(viewer->viewport()->size(), fittedView);
    Click("BW");
    EXPECT_EQ(ViewerTitle(), "Whole picture – 50%");

    QTest::keyClick(viewer, Qt::Key_0, Qt::ControlModifier);
    Press(viewer, Qt::Key_Down, 2);
    Click("Sepia");
    EXPECT_EQ(ViewerTitle(), "Whole picture – 100%");
    EXPECT_TRUE(TakeErrors().empty());
}

namespace {

// Whether screen readers find the window among the program's windows.
bool AmongTheProgramsWindows(QWidget* window) {
    // The application object's accessible children are its top-level windows, which is the list a
    // screen reader walks. Comparing the underlying objects tells this window from others with the
    // same role or title.
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    for (int i = 0; i < program->childCount(); ++i) {
        if (program->child(i)->object() == window) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Opens, closes and opens the viewer again, checking its place on the screen and in the accessible
// window list. The pointer taken at the first opening stays in use throughout, because closing
// only hides the window; the check before the end confirms that the same object comes back.
TEST_F(PanelCommands, ScreenReadersMeetTheWholePictureAsAWindowOnlyWhileItIsOpen) {
    SavePictureFile(TestPicture(60, 40));
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    QAbstractScrollArea* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    Activate(*viewer);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(viewer)->role(), QAccessible::Window);
    EXPECT_TRUE(AmongTheProgramsWindows(viewer));
    const QRect screen = viewer->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(viewer->frameGeometry())) << "it opens wholly on the screen";
    QTest::keyClick(viewer, Qt::Key_Escape);

    // A tall, narrow picture: the window is narrow, and the readout wraps to many lines.
    SavePictureFile(TestPicture(60, 3000));
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    Activate(*viewer);
    EXPECT_TRUE(screen.contains(viewer->frameGeometry()))
        << viewer->frameGeometry().height() << " high on " << screen.height();

    QTest::keyClick(viewer, Qt::Key_Escape);
    // Lets events still pending from the closing be handled before the window list is read.
    QCoreApplication::processEvents();
    EXPECT_FALSE(AmongTheProgramsWindows(viewer));

    Pick("pictureBox2", "View whole picture");  // and it opens again
    ASSERT_EQ(Viewer(), viewer);
    EXPECT_TRUE(AmongTheProgramsWindows(viewer));
}

// Checks two things at the probe: moving it scrolls far enough to show its outline, and zooming by
// key leaves its pixel at the same spot in the window.
TEST_F(PanelCommands, KeyboardZoomKeepsTheProbeInPlaceAndScrollingShowsItsWholeOutline) {
    SavePictureFile(LargePicture());
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    QAbstractScrollArea* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    Activate(*viewer);
    QTest::keyClick(viewer, Qt::Key_0, Qt::ControlModifier);
    QScrollBar* across = viewer->horizontalScrollBar();
    QScrollBar* down = viewer->verticalScrollBar();
    const QSize view = viewer->viewport()->size();

    // The probe starts at (0, 0); moved right until the window scrolls to keep it in view.
    QTest::keyClick(viewer, Qt::Key_Right);
    // The first move must not scroll yet; otherwise the loop below would stop at once without
    // having reached the edge.
    ASSERT_EQ(across->value(), 0);
    int x = 1;
    // Walks right until the first scroll. The bound of 1199, the last column, ends the loop even
    // if the window never scrolls. Afterwards x is the probe's column, as it is raised with each
    // key press.
    while (across->value() == 0 && x < 1199) {
        QTest::keyClick(viewer, Qt::Key_Right);
        ++x;
    }
    // At 1:1 the pixel's window column is x minus the scroll; its outline reaches 2 beyond it.
    EXPECT_LE(x - across->value() + 1 + 2, view.width()) << "the outline is cut at the edge";
    // With Shift an arrow key moves ten pixels, so 15 presses take the probe from row 0 to row
    // 150.
    Press(viewer, Qt::Key_Down, 15, Qt::ShiftModifier);
    const int y = 150;

    // Half a pixel is added to compare pixel centres. Row 150 has its centre at 150.5 and, at
    // 125%, at 188.125, so the view has to scroll 37.625 further to hold it still. Scroll bars
    // take whole numbers only, hence the tolerance of 1 below.
    const QPointF before(x + 0.5 - across->value(), y + 0.5 - down->value());
    QTest::keyClick(viewer, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(ViewerTitle(), "Whole picture – 125%");
    const QPointF after((x + 0.5) * 1.25 - across->value(), (y + 0.5) * 1.25 - down->value());
    EXPECT_NEAR(after.x(), before.x(), 1) << "the probe moved on the screen";
    EXPECT_NEAR(after.y(), before.y(), 1) << "the probe moved on the screen";
}

// Follows one open viewer through a load, a failed load and a load that works again, to show that
// it tracks the current picture and keeps its 100% zoom across the gap.
TEST_F(PanelCommands, TheWholePictureFollowsThePanelAndShowsNothingOnceALoadHasFailed) {
    const QImage picture = TestPicture(120, 90).convertToFormat(QImage::Format_RGB32);
    SavePictureFile(picture);
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    ASSERT_NE(Viewer(), nullptr);
    Activate(*Viewer());
    // Comparing pixel by pixel needs one window pixel for each picture pixel, so the zoom is set
    // to 1:1 whatever the fitted zoom was.
    QTest::keyClick(Viewer(), Qt::Key_0, Qt::ControlModifier);
    ExpectPixels(ViewerShowsInTheMiddle(picture.size()), picture, Unchanged);

    Click("Sepia");
    ExpectPixels(ViewerShowsInTheMiddle(picture.size()), picture, SepiaPixel);

    // The picture is let go before each load, so after a failed one there is none to show,
    // although the panel still shows its corner.
    ASSERT_TRUE(QFile::remove(PictureFileName));
    Click("BW");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"});
    // With no picture there is no zoom to tell, so the title loses its percentage, and the middle
    // of the window shows the panel's background colour.
    EXPECT_EQ(ViewerTitle(), "Whole picture");
    EXPECT_EQ(ViewerShowsInTheMiddle(picture.size()).pixel(0, 0),
              Panel("pictureBox2").BackColor().ToArgb());
    EXPECT_FALSE(Item("pictureBox2", "View whole picture")->isEnabled());
    EXPECT_FALSE(Item("pictureBox2", "Copy picture")->isEnabled());

    SavePictureFile(picture);
    Click("BW");
    EXPECT_EQ(ViewerTitle(), "Whole picture – 100%");
    ExpectPixels(ViewerShowsInTheMiddle(picture.size()), picture, GrayPixel);
    EXPECT_TRUE(Item("pictureBox2", "Copy picture")->isEnabled());
}

namespace {

// Accepts the colour dialog that the next command opens, with `pick` chosen.
void AcceptNextColourDialog(Color pick) {
    // Must be called before the click that opens the dialog. The click blocks while the dialog
    // runs its own event loop, and the zero timer fires inside that loop, when the dialog is the
    // active modal widget. The colour is captured by value because this function has returned by
    // then.
    QTimer::singleShot(0, [pick] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setCurrentColor(QColor::fromRgba(pick.ToArgb()));
        dialog->accept();
    });
}

}  // namespace

TEST_F(PanelCommands, CopyColourCopiesTheSwatchAsHexTextWhileThereIsOne) {
    PauseRecorder noWaiting;
    struct Case {
        const char* command;
        const char* first;
        const char* second;
        const char* third;
        const char* copied;  // nothing when there is no swatch to copy
    };
    // The rows share one window and depend on their order: the Color row and the failing CMY row
    // expect the #C1FF45 that the CMYK row left. Where CMY works, the channels are 255 minus the
    // fields: 10, 171 and 245 give 245, 84 and 10, which is #F5540A.
    for (const Case& c : {Case{"RGB", "255", "128", "0", "#FF8000"},
                          {"CMYK", "100", "50", "200", "#C1FF45"},
                          {"Color", "0", "0", "0", "#C1FF45"},  // the ellipse lies beside it
                          {"CMY", "-1", "0", "0", "#C1FF45"},   // fails, the swatch stays
                          {"ALFA", "0", "0", "0", "#0000FF"},
                          {"CMY", "10", "171", "245", "#F5540A"},
                          {"RGB", "256", "0", "0", nullptr}}) {  // fails after clearing
        SCOPED_TRACE(c.command);
        if (std::string(c.command) == "Color") {
            AcceptNextColourDialog(Color::FromArgb(200, 0, 0));
        }
        Type(c.first, c.second, c.third);
        Click(c.command);
        // Three rows in a row expect the same text, so without this a copy that did nothing would
        // pass on what the previous row left.
        QGuiApplication::clipboard()->clear();
        EXPECT_EQ(Item("pictureBox1", "Copy colour")->isEnabled(), c.copied != nullptr);
        Pick("pictureBox1", "Copy colour");
        // In the last row the disabled item copies nothing and the clipboard stays empty; a null
        // expected text compares equal to an empty QString.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied);
    }
}

// Sends the shortcuts to a field that has the focus, since a line edit handles many keys itself,
// Ctrl combinations among them. Both the commands' effects and the field's unchanged text are
// checked.
TEST_F(PanelCommands, ShortcutsWorkAnywhereInTheWindowAlsoInAField) {
    const QImage picture = TestPicture(60, 40);
    SavePictureFile(picture);
    Click("Open");
    Type("1", "2", "3");
    Click("RGB");
    Activate(window);
    QWidget* field = window.findChild<QLineEdit*>("textBox2");
    field->setFocus();

    QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "#010203");
    QTest::keyClick(field, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ExpectPixels(ClipboardImage(), picture, Unchanged);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(static_cast<QLineEdit*>(field)->text(), "2") << "the field took none of the keys";
}

TEST_F(PanelCommands, SwatchReadoutShowsTheSwatchsReadoutInABoxThatScreenReadersRead) {
    Type("100", "50", "200");
    Click("CMYK");
    Activate(window);
    QWidget* field = window.findChild<QLineEdit*>("textBox1");
    field->setFocus();
    EXPECT_TRUE(field->whatsThis().contains("Ctrl+Shift+R")) << "the field's hint names the key";

    QString title;
    QString shown;
    QString read;
    // Queued before the key press, as the press returns only after the box is closed. The strings
    // captured by reference are therefore filled in by the time they are checked.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        shown = box->text();
        // Collects the accessible names of the box's labels, which is what a screen reader can
        // read there, apart from the text the box reports about itself.
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            read += QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))
                        ->text(QAccessible::Name);
        }
        box->accept();
    });
    QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(title, "Swatch readout");
    const QString readout = Description("pictureBox1");
    // The panel's description holds the readout followed by the commands, so the box's text must
    // be its beginning and not the whole of it.
    EXPECT_TRUE(readout.startsWith(shown)) << "the readout without the commands";
    EXPECT_TRUE(
        shown.startsWith("CMYK takes the black part out of cyan 100, magenta 50 and "
                         "yellow 200:\n"))
        << shown.toStdString();
    EXPECT_TRUE(read.contains(shown)) << "a screen reader reads the readout";
}

TEST_F(PanelCommands, TheMenuKeyOrShiftF10OnAButtonListsEveryPanelCommand) {
    Click("Open");  // no file: the panel shows no picture
    TakeErrors();
    Activate(window);
    QWidget* button = window.findChild<QPushButton*>("button6");
    button->setFocus();
    std::vector<std::pair<QString, bool>> listed;
    // The menu runs its own event loop while open, and this lambda fires inside it. Closing the
    // popup lets the key press return, with the list filled for the check that follows.
    QTimer::singleShot(0, [&listed] {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        for (QAction* item : popup->actions()) {
            listed.emplace_back(item->text().remove('&'), item->isEnabled());
        }
        popup->close();
    });
    QTest::keyClick(button, Qt::Key_F10, Qt::ShiftModifier);
    // Compares the whole list, so an item added, removed, moved or enabled differently fails here.
    // Only the swatch readout is available when there is neither a picture nor a swatch colour.
    EXPECT_EQ(listed, (std::vector<std::pair<QString, bool>>{{"View whole picture", false},
                                                             {"Copy picture", false},
                                                             {"Copy colour", false},
                                                             {"Swatch readout", true}}));
}

TEST_F(PanelCommands, PanelsTellHowToReachTheirCommandsAndTheViewerIsNamed) {
    struct Case {
        const char* panel;
        std::vector<QString> told;
    };
    for (const Case& c :
         {Case{"pictureBox1", {"Copy colour", "Ctrl+Shift+C", "#RRGGBB"}},
          {"pictureBox2",
           {"double-click", "Ctrl+Shift+V", "Ctrl+Shift+P", "right-click", "Menu key"}}}) {
        const QString description =
            QAccessible::queryAccessibleInterface(&Panel(c.panel))->text(QAccessible::Description);
        for (const QString& part : c.told) {
            EXPECT_TRUE(description.contains(part, Qt::CaseInsensitive))
                << c.panel << ": \"" << description.toStdString() << "\" lacks "
                << part.toStdString();
        }
    }

    SavePictureFile(TestPicture(30, 20));
    Click("Open");
    QTest::mouseDClick(&Panel("pictureBox2"), Qt::LeftButton);
    QAccessibleInterface* viewer = QAccessible::queryAccessibleInterface(Viewer());
    EXPECT_EQ(viewer->text(QAccessible::Name), "Whole picture");
    for (const char* part : {"Ctrl+0", "Ctrl+9", "Escape"}) {
        EXPECT_TRUE(viewer->text(QAccessible::Description).contains(part)) << part;
    }
}

namespace {

// Where the picture differs between two grabs of the window: the outline of the probe.
QRect Differences(const QImage& before, const QImage& after) {
    // Starts as a null rectangle, which takes on the first one united with it, so the result is
    // the smallest rectangle around the differing pixels and stays null for equal images. Both
    // images must have the same size.
    QRect differing;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                differing |= QRect(x, y, 1, 1);
            }
        }
    }
    return differing;
}

}  // namespace

// The last line of every readout of the probe: the keys that put its pixel into the fields.
const std::string PutKeys =
    "Ctrl+R puts the colour shown here into the main window's fields as red, green and blue, for "
    "RGB; Ctrl+M as cyan, magenta and yellow, 255 minus each, for CMY.";

TEST_F(PanelCommands, TheWholePictureWindowsProbeReadsThePixelTheArrowKeysMoveItTo) {
    // Larger than the panel, so that only its top-left 296 x 200 pixels keep the file's colours.
    QImage picture = TestPicture(400, 300).convertToFormat(QImage::Format_RGB32);
    // These three pixels are the probe's stops. The grey of (1, 0) truncates to 150, that of (11,
    // 1) falls just below 128 and brings the extra explanation, and (350, 250) lies outside the
    // 296 × 200 corner whose file colours are kept.
    picture.setPixel(1, 0, qRgb(212, 140, 37));
    picture.setPixel(11, 1, qRgb(128, 128, 128));
    picture.setPixel(350, 250, qRgb(1, 1, 1));
    SavePictureFile(picture);
    Click("Sepia");
    Pick("pictureBox2", "View whole picture");
    QAbstractScrollArea* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    Activate(*viewer);
    EXPECT_TRUE(viewer->hasFocus());
    QTest::keyClick(viewer, Qt::Key_0, Qt::ControlModifier);
    const auto line = [viewer] { return viewer->findChild<QLabel*>()->text().toStdString(); };
    EXPECT_EQ(line(), "Move the pointer over the picture, or press an arrow key, to read a pixel.");

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::vector<std::string> readout;
    };
    // The keys lead from (0, 0) to (1, 0), then with Shift ten columns on to (11, 0), then down to
    // (11, 1). A step with an empty readout only travels and is not checked.
    for (const Step& step : std::initializer_list<Step>{
             {Qt::Key_Right,
              Qt::NoModifier,
              {"Pixel (1, 0) of the 400 × 300 picture, in the file: #D48C25 · red 212, green "
               "140, blue 37",
               "Shown in sepia: #E6E696 · red 230, green 230, blue 150",
               "BW: grey = (0.3 × 212 + 0.59 × 140) + 0.11 × 37 = 150.26999999999998, "
               "truncated: 150",
               "Sepia: (230, 230, 150): red and green are the grey raised by 80, at most 255; "
               "blue is the grey",
               PutKeys}},
             {Qt::Key_Right, Qt::ShiftModifier, {}},
             {Qt::Key_Down,
              Qt::NoModifier,
              {"Pixel (11, 1) of the 400 × 300 picture, in the file: #808080 · red 128, green "
               "128, blue 128",
               "Shown in sepia: #CFCF7F · red 207, green 207, blue 127",
               "BW: grey = (0.3 × 128 + 0.59 × 128) + 0.11 × 128 = 127.99999999999999, "
               "truncated: 127",
               "By hand the sum is exactly 128, but 0.3, 0.59 and 0.11 have no exact binary "
               "form: the three rounded products add up to just below 128, and truncation takes "
               "that down to 127.",
               "Sepia: (207, 207, 127): red and green are the grey raised by 80, at most 255; "
               "blue is the grey",
               PutKeys}}}) {
        // Made anew for each step, so it holds only what this key press announced; a second
        // announcement for one move would fail the comparison.
        AnnouncementCapture told;
        QTest::keyClick(viewer, step.key, step.modifiers);
        if (!step.readout.empty()) {
            std::string readout = step.readout.front();
            for (std::size_t i = 1; i < step.readout.size(); ++i) {
                readout = Lines({readout, step.readout[i]});
            }
            EXPECT_EQ(line(), readout);
            // Screen readers are told the readout alone; the window's keys stay its description,
            // said once as it takes the focus.
            EXPECT_EQ(told.Announced(), std::vector<QString>{QString::fromStdString(readout)});
            const QString description =
                QAccessible::queryAccessibleInterface(viewer)->text(QAccessible::Description);
            EXPECT_FALSE(description.contains("Pixel (")) << description.toStdString();
            EXPECT_TRUE(description.contains("Ctrl+0")) << description.toStdString();
        }
    }

    // Beyond the kept corner, what is shown, and no guess at the file's colour; after Open, the
    // file's colour is the one shown.
    for (int i = 0; i < 34; ++i) {
        // 34 moves of ten lead from column 11 to 351, and one step back gives 350. In the same way
        // 25 moves lead from row 1 to 251, and one step back gives 250.
        QTest::keyClick(viewer, Qt::Key_Right, Qt::ShiftModifier);
    }
    QTest::keyClick(viewer, Qt::Key_Left);
    for (int i = 0; i < 25; ++i) {
        QTest::keyClick(viewer, Qt::Key_Down, Qt::ShiftModifier);
    }
    QTest::keyClick(viewer, Qt::Key_Up);
    EXPECT_EQ(line(),
              "Pixel (350, 250) of the 400 × 300 picture, shown in sepia: #505000 · red 80, green "
              "80, blue 0\nThe file's colour here is not kept: only that of the 296 × 200 corner "
              "the image panel shows is. After Open, every pixel gives it.\n" +
                  PutKeys);
    // The viewer stays open over the load, and the probe stays at its pixel, so the same position
    // can be read again with the file's colour now known.
    Click("Open");
    EXPECT_TRUE(
        line().starts_with("Pixel (350, 250) of the 400 × 300 picture, in the file: "
                           "#010101 · red 1, green 1, blue 1\nBW: grey"))
        << line();

    // The probe stays on the picture.
    for (int i = 0; i < 40; ++i) {
        // 40 moves of ten would lead to column 750; the probe must stop at 399, the last one, and
        // keep its row.
        QTest::keyClick(viewer, Qt::Key_Right, Qt::ShiftModifier);
    }
    EXPECT_TRUE(line().starts_with("Pixel (399, 250) ")) << line();

    // The pointer moves the probe too, and a thin outline marks its pixel, enlarged or not.
    const auto point = [viewer](QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, viewer->viewport()->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewer->viewport(), &move);
    };
    QTest::keyClick(viewer, Qt::Key_0, Qt::ControlModifier);
    const QPoint there(100, 80);
    // The first pass runs at 100%, and the second zooms in three steps from there, as nothing in
    // between changes the zoom.
    for (const int zoomSteps : {0, 3}) {
        for (int i = 0; i < zoomSteps; ++i) {
            QTest::keyClick(viewer, Qt::Key_Plus, Qt::ControlModifier);
        }
        // The probe is parked away from the tested point first, so that the first grab has no
        // outline near it. The outline at (20, 20) also vanishes between the grabs, but it lies
        // outside the square from (88, 68) to (112, 92) that is compared.
        point({20, 20});
        const QImage before = ViewerShows();
        point(there);
        const QImage after = ViewerShows();
        const QRect around(there - QPoint(12, 12), QSize(25, 25));
        const QRect outline =
            Differences(before.copy(around), after.copy(around)).translated(around.topLeft());
        // An image pixel spans at most 3 window pixels at these zooms, with 2 pixels of outline
        // on each side.
        EXPECT_TRUE(outline.contains(there)) << "zoomed in " << zoomSteps << " times";
        // Two pixels of outline on each side are added to the enlarged pixel: 1 + 4 = 5 at the
        // least and 3 + 4 = 7 at the most.
        EXPECT_LE(outline.width(), 3 + 4) << "zoomed in " << zoomSteps << " times";
        EXPECT_GE(outline.width(), 1 + 4) << "zoomed in " << zoomSteps << " times";
        EXPECT_EQ(after.pixel(there), before.pixel(there)) << "the pixel itself shows";

        // The pixel read is the one under the pointer, and the keys go on from it.
        static const QRegularExpression position("^Pixel \\((\\d+), (\\d+)\\) .*: (#[0-9A-F]{6}) ");
        // Takes the column, the row and the colour from the first line of the readout only, as a
        // dot in the pattern does not match a line break.
        const QRegularExpressionMatch read = position.match(QString::fromStdString(line()));
        ASSERT_TRUE(read.hasMatch()) << line();
        const int x = read.captured(1).toInt();
        const int y = read.captured(2).toInt();
        // The last load was an Open, so the colour painted under the pointer must be the saved
        // picture's own. This ties the position in the readout to what is seen there.
        EXPECT_EQ(after.pixel(there), picture.pixel(x, y)) << x << ", " << y;
        EXPECT_EQ(read.captured(3), QColor(picture.pixel(x, y)).name().toUpper());
        QTest::keyClick(viewer, Qt::Key_Right);
        EXPECT_TRUE(line().starts_with(QString("Pixel (%1, %2) ").arg(x + 1).arg(y).toStdString()))
            << line();
    }
}

// The viewer is left open on purpose: Run must return once the main window closes, although
// another window still shows. The close is queued first because Run blocks; were the viewer to
// keep the program going, the test would not get past that call.
TEST_F(PanelCommands, ClosingTheMainWindowEndsTheProgramWhileTheWholePictureShows) {
    SavePictureFile(TestPicture(30, 20));
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    ASSERT_NE(Viewer(), nullptr);
    QTimer::singleShot(0, &window, [this] { window.close(); });
    Application::Run(window);
    EXPECT_FALSE(window.isVisible());
}

namespace {

// A pixel of the put fixture, with what Open, BW and Sepia show there, worked out by hand.
struct PutCase {
    int x, y;
    QRgb file;
    Color open, bw, sepia;
};

// Grey is 0.3 red + 0.59 green + 0.11 blue, truncated, and sepia adds 80 to its red and green, at
// most 255. Pure red gives 76.5, so grey 76 and sepia (156, 156, 76). White stays white because of
// the limit. The pixel (200, 100, 50) gives 60 + 59 + 5.5 = 124.5, so 124.
const PutCase PutCases[] = {
    {0, 0, qRgb(212, 140, 37), Color::FromArgb(212, 140, 37), Color::FromArgb(150, 150, 150),
     Color::FromArgb(230, 230, 150)},
    {1, 0, qRgb(128, 128, 128), Color::FromArgb(128, 128, 128), Color::FromArgb(127, 127, 127),
     Color::FromArgb(207, 207, 127)},
    {2, 0, qRgb(255, 0, 0), Color::FromArgb(255, 0, 0), Color::FromArgb(76, 76, 76),
     Color::FromArgb(156, 156, 76)},
    {0, 1, qRgb(0, 1, 31), Color::FromArgb(0, 1, 31), Color::FromArgb(4, 4, 4),
     Color::FromArgb(84, 84, 4)},
    {1, 1, qRgb(255, 255, 255), Color::FromArgb(255, 255, 255), Color::FromArgb(255, 255, 255),
     Color::FromArgb(255, 255, 255)},
    // Half transparent: the fields take its channels, and the swatch is opaque.
    {2, 1, qRgba(200, 100, 50, 128), Color::FromArgb(128, 200, 100, 50),
     Color::FromArgb(124, 124, 124), Color::FromArgb(204, 204, 124)},
};

QImage PutPicture() {
    // The format carries alpha so that the half-transparent pixel survives saving. A new QImage's
    // pixels are not initialised, so the six cases have to cover all of its 3 × 2 pixels; a larger
    // picture would need more cases.
    QImage picture(3, 2, QImage::Format_ARGB32);
    for (const PutCase& c : PutCases) {
        picture.setPixel(c.x, c.y, c.file);
    }
    return picture;
}

}  // namespace

TEST_F(PanelCommands, TheProbesPixelPutIntoTheFieldsGivesItsColourThroughRgbAndCmy) {
    SavePictureFile(PutPicture());
    const auto fields = [this] {
        QStringList texts;
        for (const char* name : {"textBox1", "textBox2", "textBox3"}) {
            texts << window.findChild<QLineEdit*>(name)->text();
        }
        return texts.join(", ").toStdString();
    };
    const auto swatchReadout = [this] {
        const QString told = Description("pictureBox1");
        // Drops the last line of the description, which tells the commands, and keeps the readout
        // with any note from a put.
        return told.left(told.lastIndexOf('\n')).toStdString();
    };
    struct Command {
        const char* caption;
        // A pointer to a member picks the column of PutCases that fits the command, so one loop
        // body serves all three.
        Color PutCase::*shown;
    };
    for (const Command& command :
         {Command{"Open", &PutCase::open}, {"BW", &PutCase::bw}, {"Sepia", &PutCase::sepia}}) {
        SCOPED_TRACE(command.caption);
        Click(command.caption);
        Pick("pictureBox2", "View whole picture");
        QAbstractScrollArea* viewer = Viewer();
        ASSERT_NE(viewer, nullptr);
        Activate(*viewer);
        for (const PutCase& c : PutCases) {
            SCOPED_TRACE(testing::Message() << "pixel " << c.x << ", " << c.y);
            const Color shown = c.*command.shown;
            // To the top-left pixel, which the probe cannot pass, then to this one.
            QTest::keyClick(viewer, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(viewer, Qt::Key_Up, Qt::ShiftModifier);
            for (int i = 0; i < c.x; ++i) {
                QTest::keyClick(viewer, Qt::Key_Right);
            }
            for (int i = 0; i < c.y; ++i) {
                QTest::keyClick(viewer, Qt::Key_Down);
            }
            // Read before the put, so that the note can be checked as an addition after an
            // otherwise unchanged readout.
            const std::string before = swatchReadout();

            QTest::keyClick(viewer, Qt::Key_R, Qt::ControlModifier);
            EXPECT_EQ(
                fields(),
                QString::asprintf("%d, %d, %d", shown.R(), shown.G(), shown.B()).toStdString());
            std::string note =
                QString::asprintf(
                    "The whole-picture window put pixel (%d, %d), #%02X%02X%02X, "
                    "into the fields as red %d, green %d and blue %d: RGB fills "
                    "the swatch with that colour.",
                    c.x, c.y, shown.R(), shown.G(), shown.B(), shown.R(), shown.G(), shown.B())
                    .toStdString();
            // Only the half-transparent pixel after Open gets here, since BW and Sepia give opaque
            // colours. That pixel's alpha is 128, which is why the number can stand in the text.
            if (shown.A() != 255) {
                note += " Its alpha of 128 is left out: the swatch is opaque.";
            }
            EXPECT_EQ(swatchReadout(), Lines({before, note}));

            // A second put replaces the note.
            QTest::keyClick(viewer, Qt::Key_M, Qt::ControlModifier);
            // CMY turns each field back into 255 minus itself, so the put has to write the
            // complements: (212, 140, 37) becomes 43, 115, 218, and the CMY click gives 212, 140,
            // 37 again.
            EXPECT_EQ(fields(), QString::asprintf("%d, %d, %d", 255 - shown.R(), 255 - shown.G(),
                                                  255 - shown.B())
                                    .toStdString());
            EXPECT_TRUE(swatchReadout().starts_with(Lines({before, ""})));
            EXPECT_NE(swatchReadout().find("into the fields as cyan "), std::string::npos)
                << swatchReadout();
            Click("CMY");
            EXPECT_EQ(Swatch(0, 0), Color::FromArgb(shown.R(), shown.G(), shown.B()));
            // A second point far from the corner shows that the colour fills an area and not just
            // its first pixel.
            EXPECT_EQ(Swatch(49, 79), Color::FromArgb(shown.R(), shown.G(), shown.B()));

            // Put again as red, green and blue, because the fields still hold the values meant for
            // CMY.
            QTest::keyClick(viewer, Qt::Key_R, Qt::ControlModifier);
            Click("RGB");
            EXPECT_EQ(Swatch(0, 0), Color::FromArgb(shown.R(), shown.G(), shown.B()));
            EXPECT_EQ(Swatch(49, 79), Color::FromArgb(shown.R(), shown.G(), shown.B()));
        }
        QTest::keyClick(viewer, Qt::Key_Escape);
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(PanelCommands, ThePutCommandsWaitForTheProbeAndAreNamedInTheViewersMenu) {
    SavePictureFile(PutPicture());
    Type("1", "2", "3");
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    QAbstractScrollArea* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    Activate(*viewer);
    // The return type is written out because the two returns, a QAction* and nullptr, would not
    // deduce to a single type.
    const auto item = [viewer](const QString& text) -> QAction* {
        for (QAction* action : viewer->actions()) {
            if (action->text().remove('&') == text) {
                return action;
            }
        }
        ADD_FAILURE() << "the viewer's menu has no item " << text.toStdString();
        return nullptr;
    };
    QAction* rgb = item("Put into the fields as RGB");
    QAction* cmy = item("Put into the fields as CMY");
    ASSERT_TRUE(rgb != nullptr && cmy != nullptr);
    EXPECT_EQ(rgb->shortcut().toString(), "Ctrl+R");
    EXPECT_EQ(cmy->shortcut().toString(), "Ctrl+M");
    EXPECT_FALSE(rgb->isEnabled()) << "no probe yet";
    // A disabled action's shortcut does nothing, so the typed 1 must still be in the field.
    QTest::keyClick(viewer, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(window.findChild<QLineEdit*>("textBox1")->text(), "1") << "the fields stay";

    // The first arrow key places the probe, and from then on there is a pixel to put, so both
    // commands become available.
    QTest::keyClick(viewer, Qt::Key_Right);
    EXPECT_TRUE(rgb->isEnabled());
    EXPECT_TRUE(cmy->isEnabled());
    EXPECT_TRUE(viewer->findChild<QLabel*>()->text().endsWith(QString::fromStdString(PutKeys)));

    // Once the picture is let go, there is no pixel to put.
    ASSERT_TRUE(QFile::remove(PictureFileName));
    // A failed load takes the picture away while the viewer stays open. The same two actions are
    // looked at again, to show that they follow the picture and do not stay enabled once the probe
    // has been used.
    Click("BW");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Picture could not be opened"});
    EXPECT_FALSE(rgb->isEnabled());
    EXPECT_FALSE(cmy->isEnabled());
}

TEST_F(PanelCommands, TheProbesReadoutKeepsItsHeightSoThePictureStaysUnderThePointer) {
    // The second pixel's readout has a line more: its grey falls just short of 128.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(212, 140, 37));
    picture.setPixel(1, 0, qRgb(128, 128, 128));
    SavePictureFile(picture);
    Click("Open");
    Pick("pictureBox2", "View whole picture");
    QAbstractScrollArea* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    Activate(*viewer);
    QTest::keyClick(viewer, Qt::Key_Right);
    // The taller readout has to come first: the test is whether its room is kept when the probe
    // returns to (0, 0), whose text is a line shorter. Comparing the geometry covers the
    // viewport's position as well as its size.
    const QRect taller = viewer->viewport()->geometry();
    QTest::keyClick(viewer, Qt::Key_Left);
    EXPECT_FALSE(viewer->findChild<QLabel*>()->text().contains("By hand"));
    EXPECT_EQ(viewer->viewport()->geometry(), taller);
}
