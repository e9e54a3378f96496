/*
 * Builds the main window and joins its controls to the swatch and image commands. The click
 * handlers pass those commands a bundle of panel, drawing surface and state, made anew for each
 * click by Swatch or Image. The commands leave their results in that state, and when a panel
 * reports a change the Follow methods bring the menu items and the whole-picture window into line
 * with it. PutProbedPixel goes the other way, from a pixel in that window back to the text fields.
 * Set-up order matters, since the hints quote shortcuts that the menu items must already have.
 */
#include "app/Form1.h"

#include <functional>
#include <string>

#include "colour/SwatchReadout.h"
#include "platform/toolkit/Clipboard.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"

namespace {

// Buttons and fields get sizes that fit their captions and keep clear of their neighbours.
constexpr Size ButtonSize{80, 32};
// The fields stand 32 apart and are 26 high, which leaves 6 between them; RGB to ALFA stand 40
// apart and are 32 high, which leaves 8. A larger size here needs new locations in
// InitializeComponent.
constexpr Size FieldSize{120, 26};

// Only the first line differs from field to field; the other lines are shared, so a change to them
// reaches all three hints.
std::string FieldHint(const std::string& meaning, const std::string& readoutKey) {
    return Lines({meaning,
                  Translate("Form1",
                            "A whole number, such as 128 or -10; the colour's channels must end "
                            "up in 0..255."),
                  Translate("Form1",
                            "Enter repeats whichever of RGB, CMY and CMYK was pressed last; "
                            "before any of them, it does nothing."),
                  FillIn(Translate("Form1",
                                   "%1 shows the swatch's colour in every model, with the "
                                   "working."),
                         {readoutKey})});
}

// Names the file and the folder it is read from, as they are when the hint shows.
std::function<std::string()> ImageHint(const char* text) {
    // Only the pointer is captured, so the text must outlive the hint, as a string literal does.
    // The translation, too, is looked up on each call.
    return [text] { return FillIn(Translate("Form1", text), {PictureFileName, PictureFolder()}); };
}

}  // namespace

// g and g2 draw on the picture boxes, so the boxes must exist first. That rests on the order of
// declaration in the class, not on the order of this list.
Form1::Form1()
    : g(pictureBox1.CreateGraphics()), g2(pictureBox2.CreateGraphics()), Stetec(Color::Blue()) {
    InitializeComponent();
    AddPanelCommands();
    DescribeControls();
    // Both are called once directly, so that the menu items start out right even if no panel has
    // reported a change: with no swatch colour yet, copyColour starts disabled.
    FollowSwatchPanel();
    FollowImagePanel();
}

void Form1::InitializeComponent() {
    SuspendLayout();

    pictureBox1.SetLocation({32, 56});
    pictureBox1.SetName("pictureBox1");
    pictureBox1.SetSize({296, 168});
    pictureBox1.SetTabIndex(0);
    // Tab passes the panel by, so the keyboard reaches its commands through the shortcuts and
    // menus that AddPanelCommands also gives the window.
    pictureBox1.SetTabStop(false);

    const auto setUpField = [](TextBox& field, Point location, const char* name) {
        field.SetLocation(location);
        field.SetName(name);
        field.SetSize(FieldSize);
        field.SetTabIndex(1);
        // The fields hold whole numbers from the start, so a colour button can be pressed at once:
        // RGB then reads 0, 0, 0, which is black, and CMY makes each channel 255 - 0 = 255, which
        // is white.
        field.SetText("0");
    };
    setUpField(textBox1, {480, 64}, "textBox1");
    setUpField(textBox2, {480, 96}, "textBox2");
    setUpField(textBox3, {480, 128}, "textBox3");

    const auto setUpButton = [](Button& button, Point location, const char* name, int tabIndex,
                                const std::string& text, EventHandler click) {
        button.SetLocation(location);
        button.SetName(name);
        button.SetSize(ButtonSize);
        button.SetTabIndex(tabIndex);
        button.SetText(text);
        button.AddClick(std::move(click));
    };
    setUpButton(button1, {488, 176}, "button1", 2, Translate("Caption", "RGB"),
                [this] { button1_Click(); });
    setUpButton(button2, {488, 216}, "button2", 3, Translate("Caption", "CMY"),
                [this] { button2_Click(); });
    setUpButton(button3, {488, 256}, "button3", 3, Translate("Caption", "CMYK"),
                [this] { button3_Click(); });
    setUpButton(button4, {488, 296}, "button4", 3, Translate("Caption", "ALFA"),
                [this] { button4_Click(); });

    pictureBox2.SetLocation({32, 248});
    pictureBox2.SetName("pictureBox2");
    pictureBox2.SetSize({296, 200});
    pictureBox2.SetTabIndex(4);
    pictureBox2.SetTabStop(false);

    setUpButton(button5, {376, 352}, "button5", 5, Translate("Caption", "Open"),
                [this] { button5_Click(); });
    setUpButton(button6, {480, 352}, "button6", 5, Translate("Caption", "BW"),
                [this] { button6_Click(); });
    setUpButton(button7, {584, 352}, "button7", 5, Translate("Caption", "Sepia"),
                [this] { button7_Click(); });
    setUpButton(button8, {488, 400}, "button8", 6, Translate("Caption", "Color"),
                [this] { button8_Click(); });

    SetAutoScaleBaseSize({5, 13});
    // The rightmost control, button7, ends at 584 + 80 = 664, just inside the width of 672.
    SetClientSize({672, 566});
    // The element type is spelled out because the pointers are of three different classes, from
    // which no common type can be deduced.
    for (QWidget* control : std::initializer_list<QWidget*>{
             &button8, &button5, &pictureBox2, &button2, &button1, &textBox1, &pictureBox1,
             &textBox2, &textBox3, &button3, &button4, &button6, &button7}) {
        Controls().Add(*control);
    }
    SetFieldsToMend({&textBox1, &textBox2, &textBox3});
    SetName("Form1");
    SetText(Translate("Caption", "Form1"));
    ResumeLayout(false);
}

void Form1::AddPanelCommands() {
    const auto setUpItem = [](MenuItem& item, const std::string& text, QKeySequence key,
                              EventHandler click) {
        item.SetText(text);
        item.SetShortcuts({key});
        item.AddClick(std::move(click));
    };
    setUpItem(viewWholePicture, Translate("Form1", "&View whole picture"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), [this] { viewer.Open(); });
    setUpItem(copyPicture, Translate("Form1", "Copy &picture"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), [this] { CopyPicture(); });
    setUpItem(copyColour, Translate("Form1", "Copy &colour"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { CopyColour(); });
    setUpItem(swatchReadout, Translate("Form1", "Swatch &readout"),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
              [this] { pictureBox1.ShowHint(Translate("Form1", "Swatch readout")); });

    // The two put commands go to the viewer's probe menu alone and are left out of the window's
    // loop below, since they need a probed pixel to work on.
    setUpItem(putAsRgb, Translate("Form1", "Put into the fields as &RGB"),
              QKeySequence(Qt::CTRL | Qt::Key_R), [this] { PutProbedPixel(FieldsAs::Rgb); });
    setUpItem(putAsCmy, Translate("Form1", "Put into the fields as C&MY"),
              QKeySequence(Qt::CTRL | Qt::Key_M), [this] { PutProbedPixel(FieldsAs::Cmy); });

    pictureBox2.AddMenuItem(viewWholePicture);
    pictureBox2.AddMenuItem(copyPicture);
    // Goes through the menu item instead of calling viewer.Open, so that a double-click and the
    // menu stay one command.
    pictureBox2.AddDoubleClick([this] { viewWholePicture.trigger(); });
    pictureBox1.AddMenuItem(copyColour);
    pictureBox1.AddMenuItem(swatchReadout);
    // The same item objects serve the panels and the window, and copyPicture the viewer as well,
    // so enabling or disabling an item once in a Follow method holds wherever it appears.
    for (MenuItem* item : {&viewWholePicture, &copyPicture, &copyColour, &swatchReadout}) {
        AddMenuItem(*item);
    }
    viewer.AddMenuItem(copyPicture);
    viewer.AddProbeMenuItem(putAsRgb);
    viewer.AddProbeMenuItem(putAsCmy);
    for (TextBox* field : {&textBox1, &textBox2, &textBox3}) {
        field->AddEnter([this] { RepeatColourCommand(); });
    }
    viewer.SetNoPictureText(Translate("Form1",
                                      "No picture to show: the last Open, BW or Sepia showed "
                                      "none. The next one that shows a picture shows it here."));

    pictureBox1.AddShownChange([this] { FollowSwatchPanel(); });
    pictureBox2.AddShownChange([this] { FollowImagePanel(); });
}

// Must run after AddPanelCommands: the key names in the hints are read from the menu items, so a
// changed shortcut needs no change here.
void Form1::DescribeControls() {
    pictureBox1.SetAccessibleName(Translate("Form1", "Swatch panel"));
    // This hint doubles as the swatch's readout, which PutProbedPixel reads back and extends.
    pictureBox1.SetHint(EmptySwatchReadout(a, b));
    pictureBox1.SetCommandsHint(
        FillIn(Translate("Form1",
                         "Copy colour, in its right-click menu or with %1, copies the swatch's "
                         "colour as #RRGGBB text, and %2 shows this readout in a window of its "
                         "own. The Menu key or Shift+F10 on a button lists both too."),
               {copyColour.ShortcutText(), swatchReadout.ShortcutText()}));

    textBox1.SetAccessibleName(Translate("Form1", "First component, red or cyan"));
    const std::string readoutKey = swatchReadout.ShortcutText();
    textBox1.SetHint(
        FieldHint(Translate("Form1", "First component. RGB: red · CMY, CMYK: cyan."), readoutKey));
    textBox2.SetAccessibleName(Translate("Form1", "Second component, green or magenta"));
    textBox2.SetHint(FieldHint(
        Translate("Form1", "Second component. RGB: green · CMY, CMYK: magenta."), readoutKey));
    textBox3.SetAccessibleName(Translate("Form1", "Third component, blue or yellow"));
    textBox3.SetHint(FieldHint(
        Translate("Form1", "Third component. RGB: blue · CMY, CMYK: yellow."), readoutKey));

    button1.SetHint(Translate("Form1",
                              "Clears the panel, then fills the swatch with the three fields as "
                              "red, green and blue."));
    button2.SetHint(Translate("Form1",
                              "Fills the swatch with the three fields as cyan, magenta and "
                              "yellow: each channel is 255 minus its component."));
    // With fields 100, 150 and 200 the black part is 100, which leaves 0, 50 and 100 to be
    // rescaled. The smallest can be 255 only when no field is below 255.
    button3.SetHint(Translate("Form1",
                              "Takes the black part, the smallest of the three fields, out of "
                              "cyan, magenta and yellow, rescales the rest and fills the swatch "
                              "with that CMY colour. The smallest must not be 255."));
    // About 13 seconds over 256 frames is about 50 ms a frame; if the fade's pace or frame count
    // changes, this text must change too.
    button4.SetHint(Translate("Form1",
                              "Clears the panel and fades a green rectangle out over a blue "
                              "swatch in 256 frames. Holds the window for about 13 seconds."));
    button8.SetHint(Translate("Form1",
                              "Opens a colour dialog and draws an ellipse in the colour you pick "
                              "beside the swatch; Cancel draws nothing."));

    pictureBox2.SetAccessibleName(Translate("Form1", "Image panel"));
    DescribeImagePanel(Image());
    // These hints are functions, not finished strings like the other buttons' hints, because the
    // folder can change while the window is open. Translatable hands over the untranslated text,
    // and ImageHint translates it.
    button5.SetHint(ImageHint(Translatable(
        "Form1", "Reads %1 afresh from the working directory, %2, and shows it unchanged.")));
    button6.SetHint(ImageHint(Translatable(
        "Form1", "Reads %1 afresh from the working directory, %2, and shows it in grey.")));
    button7.SetHint(ImageHint(Translatable(
        "Form1", "Reads %1 afresh from the working directory, %2, and shows it in sepia.")));
}

// The initialisers go by position. a and b have the same type, so swapping them would still
// compile and turn the 50 by 80 swatch on its side; the three fields could be mixed up just as
// quietly.
SwatchPanel Form1::Swatch() {
    return {pictureBox1, textBox1, textBox2, textBox3, g, Stetec, values, a, b, swatchColour};
}

// obrazok and fileCorner are both bitmaps, so their order here is not checked by the compiler
// either.
ImagePanel Form1::Image() {
    return {pictureBox2, g2, obrazok, fileCorner, shownAs, earlierCorner};
}

std::optional<PanelPicture> Form1::Picture() {
    return PictureOnPanel(Image());
}

void Form1::button1_Click() {
    // Noted before the command runs, so that Enter can press the same button again even when the
    // command stops on a bad field.
    lastColourButton = &button1;
    RgbCommand(Swatch());
}

void Form1::button2_Click() {
    lastColourButton = &button2;
    CmyCommand(Swatch());
}

void Form1::button3_Click() {
    lastColourButton = &button3;
    CmykCommand(Swatch());
}

// Leaves lastColourButton alone, as button8_Click does, so Enter in a field still repeats the last
// of RGB, CMY and CMYK.
void Form1::button4_Click() {
    AlfaCommand(Swatch());
}

void Form1::button5_Click() {
    OpenCommand(Image());
}

void Form1::button6_Click() {
    // The pixel map and the ShownAs value must name the same filter: the map makes the picture,
    // and the value records how the panel shows it.
    FilteredImageCommand(Image(), GrayPixel, ShownAs::Gray);
}

void Form1::button7_Click() {
    FilteredImageCommand(Image(), SepiaPixel, ShownAs::Sepia);
}

void Form1::button8_Click() {
    ColorCommand(Swatch());
}

void Form1::FollowSwatchPanel() {
    copyColour.SetEnabled(swatchColour.has_value());
}

void Form1::FollowImagePanel() {
    // Asked for once, so that the menu items, the hint and the viewer all follow the same answer.
    const std::optional<PanelPicture> picture = Picture();
    viewWholePicture.SetEnabled(picture.has_value());
    copyPicture.SetEnabled(picture.has_value());
    // The commands are offered only while they have a picture to act on.
    pictureBox2.SetCommandsHint(
        picture ? FillIn(Translate("Form1",
                                   "Double-click it, or press %1, to see the whole picture in a "
                                   "window of its own; %2 copies the picture. Both are in its "
                                   "right-click menu, and in the menu that the Menu key or "
                                   "Shift+F10 opens on a button."),
                         {viewWholePicture.ShortcutText(), copyPicture.ShortcutText()})
                : FillIn(Translate("Form1",
                                   "Once Open, BW or Sepia shows a picture, a double-click or %1 "
                                   "shows it whole in a window of its own, and %2 copies it. Both "
                                   "are in its right-click menu, and in the menu that the Menu "
                                   "key or Shift+F10 opens on a button."),
                         {viewWholePicture.ShortcutText(), copyPicture.ShortcutText()}));
    if (!picture) {
        // Takes the old picture and its readout away from the viewer, so that it cannot go on
        // showing what the panel no longer shows.
        viewer.SetPicture(nullptr, {});
        return;
    }
    // The readout function captures its own copy of the PanelPicture, because the local one ends
    // with this method while the probe asks for readouts later.
    viewer.SetPicture(&picture->shown,
                      [this, shown = *picture](Point pixel) { return ProbeReadout(shown, pixel); });
}

std::string Form1::ProbeReadout(const PanelPicture& picture, Point pixel) const {
    return Lines({PixelReadout(picture, pixel, UserNumberFormat()),
                  PutCommandsLine(putAsRgb.ShortcutText(), putAsCmy.ShortcutText())});
}

void Form1::CopyPicture() {
    if (const std::optional<PanelPicture> picture = Picture()) {
        Clipboard::CopyImage(picture->shown);
    }
}

void Form1::CopyColour() {
    // Checked here as well as in FollowSwatchPanel, since an empty optional must not be
    // dereferenced. A swatch of 255, 128, 0 is copied as #FF8000.
    if (swatchColour) {
        Clipboard::CopyText(HexRgb(*swatchColour));
    }
}

// Changes only the fields and the readout; the swatch keeps its colour until a colour button is
// pressed.
void Form1::PutProbedPixel(FieldsAs as) {
    const std::optional<PanelPicture> picture = Picture();
    const std::optional<Point> probe = viewer.Probe();
    if (!picture || !probe) {
        return;
    }
    // Read from the picture as shown, so after BW the fields get the grey and not the file's
    // colour. For CMY a red of 200 goes in as 55, which button2 turns back into 255 - 55 = 200.
    const Color colour = picture->shown.GetPixel(probe->x, probe->y);
    const auto [first, second, third] = FieldValues(colour, as);
    textBox1.SetText(std::to_string(first));
    textBox2.SetText(std::to_string(second));
    textBox3.SetText(std::to_string(third));

    std::string readout = pictureBox1.HintAlone().toStdString();
    // An exact match means that the last put's note is still there, so the text before it is taken
    // up again. From readout R, a first put shows R and note 1, and a second shows R and note 2.
    // If a command has written a new readout S meanwhile, the match fails and S becomes the base.
    if (readout == readoutWithPut) {
        readout = readoutBeforePut;
    }
    readoutBeforePut = readout;
    // Kept exactly as it is given to the panel, since the next put recognises its own note by
    // comparing the whole text.
    readoutWithPut = Lines({readout, PutPixelNote(*probe, colour, as, UserNumberFormat())});
    pictureBox1.SetHint(readoutWithPut);
}

void Form1::RepeatColourCommand() {
    if (lastColourButton != nullptr) {
        // Presses the real button, so its handler runs as on a mouse click and the command reads
        // the fields as they are now.
        lastColourButton->click();
    }
}
