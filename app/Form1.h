#pragma once

#include <optional>

#include "colour/FieldsFromPixel.h"
#include "colour/SwatchCommands.h"
#include "imaging/ImageCommands.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Form.h"
#include "platform/toolkit/Graphics.h"
#include "platform/toolkit/MenuItem.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/PictureViewer.h"
#include "platform/toolkit/SolidBrush.h"
#include "platform/toolkit/TextBox.h"
#include "platform/types/Bitmap.h"

// The main window: the swatch panel with its component fields and colour buttons, and the
// image panel with its image buttons. Each button runs one command. The panels' menus, and
// shortcuts anywhere in the window, show the picture whole, copy the picture or the colour, and
// show the swatch's readout; the whole-picture window puts its probe's pixel into the fields.
class Form1 : public Form {
public:
    Form1();

private:
    void InitializeComponent();
    // The panels' menu items, their shortcuts, and the window that shows the picture whole.
    void AddPanelCommands();
    // The hints and screen-reader texts of the controls; they leave the window's look as it is.
    void DescribeControls();
    // Whenever a panel's picture or description changes, whatever the command's outcome:
    // enable the menu items that have something to act on, and let the whole-picture window show
    // what the image panel now shows.
    void FollowSwatchPanel();
    void FollowImagePanel();

    // What the swatch and the image commands work on.
    SwatchPanel Swatch();
    ImagePanel Image();

    void button1_Click();  // "RGB"
    void button2_Click();  // "CMY"
    void button3_Click();  // "CMYK"
    void button4_Click();  // "ALFA"
    void button5_Click();  // "Open"
    void button6_Click();  // "BW"
    void button7_Click();  // "Sepia"
    void button8_Click();  // "Color"
    void CopyPicture();
    void CopyColour();
    // Writes the colour shown under the whole-picture window's probe into the fields, for RGB or
    // CMY, and adds to the swatch's readout which button now fills the swatch with it.
    void PutProbedPixel(FieldsAs as);
    // The probe's readout of the picture's pixel, with the keys that put it into the fields.
    std::string ProbeReadout(const PanelPicture& picture, Point pixel) const;
    // Enter in a field: presses the colour button pressed last, if any.
    void RepeatColourCommand();
    // The picture the image panel shows, or none.
    std::optional<PanelPicture> Picture();

    PictureBox pictureBox1;  // the swatch panel
    TextBox textBox1;
    TextBox textBox2;
    TextBox textBox3;
    Button button1;
    Button button2;
    Button button3;
    Button button4;
    PictureBox pictureBox2;  // the image panel
    Button button5;
    Button button6;
    Button button7;
    Button button8;

    Graphics g;   // draws on the swatch panel
    Graphics g2;  // draws on the image panel
    SolidBrush Stetec;
    Bitmap obrazok;     // the image of the last successful load; none after a failed one
    Bitmap fileCorner;  // the file's colours of the corner the image panel shows
    std::optional<ShownAs> shownAs;  // how the image panel shows obrazok; none without a picture
    bool earlierCorner = false;      // the image panel shows a corner of a picture no longer held
    ComponentValues values;
    const std::int32_t a = 50;          // swatch width
    const std::int32_t b = 80;          // swatch height
    std::optional<Color> swatchColour;  // none while the swatch panel shows no swatch
    // RGB, CMY or CMYK, whichever was pressed last; Enter in a field presses it again.
    Button* lastColourButton = nullptr;
    // The swatch's readout before a put added its note, and with the note, so that a second put
    // replaces the note instead of adding another.
    std::string readoutBeforePut;
    std::string readoutWithPut;

    MenuItem viewWholePicture;
    MenuItem copyPicture;
    MenuItem copyColour;
    MenuItem swatchReadout;
    MenuItem putAsRgb;
    MenuItem putAsCmy;
    PictureViewer viewer;  // shows obrazok, so it comes after it and goes before it
};
