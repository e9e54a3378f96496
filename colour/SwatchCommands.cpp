/*
 * Runs the panel's commands: the fields' text becomes component values, these become a colour, the
 * colour is drawn with the shared brush, and a readout of the numbers becomes the panel's hint.
 * SwatchPanel is passed by value but holds references, so what a command writes to the values, the
 * brush or swatchColour stays with the caller. The hint is set after the drawing, so it describes
 * what is already on the panel.
 */
#include "colour/SwatchCommands.h"

#include "colour/ColourModels.h"
#include "colour/ComponentEntry.h"
#include "colour/FieldReports.h"
#include "colour/SwatchReadout.h"
#include "platform/toolkit/ColorDialog.h"
#include "platform/toolkit/Thread.h"
#include "platform/toolkit/UserLocale.h"
#include "platform/types/NumberFormat.h"
#include "platform/types/Translation.h"

namespace {

constexpr std::uint32_t FramePause = 50;

void ShowReadout(SwatchPanel panel, const std::string& readout) {
    panel.pictureBox1.SetHint(readout);
}

// The readout of what the command drew, also told to screen readers as the command's result.
void ShowResult(SwatchPanel panel, const std::string& readout) {
    ShowReadout(panel, readout);
    panel.pictureBox1.AnnounceHint();
}

// The swatch's colour is set before each drawing, since whoever follows the panel reads it as the
// drawing shows.
void ClearPanel(SwatchPanel panel) {
    panel.swatchColour.reset();
    panel.g.Clear(panel.pictureBox1.BackColor());
    ShowReadout(panel, EmptySwatchReadout(panel.a, panel.b));
}

// The boxes are paired by position with the model's field names, and the results go straight into
// the caller's ComponentValues through the three references.
void ReadFields(SwatchPanel panel, FieldModel model, std::int32_t& first, std::int32_t& second,
                std::int32_t& third) {
    const std::string firstText = panel.textBox1.Text();
    const std::string secondText = panel.textBox2.Text();
    const std::string thirdText = panel.textBox3.Text();
    ReadComponents({0, FieldName(model, 0), firstText}, {1, FieldName(model, 1), secondText},
                   {2, FieldName(model, 2), thirdText}, CurrentNumberSigns(), first, second, third);
}

// A rectangle of the swatch's size, its top-left corner at (x, y).
void FillRectangle(SwatchPanel panel, std::int32_t x, std::int32_t y, Color color) {
    panel.Stetec.SetColor(color);
    panel.g.FillRectangle(panel.Stetec, x, y, panel.a, panel.b);
}

void FillSwatch(SwatchPanel panel, Color color) {
    panel.swatchColour = color;
    FillRectangle(panel, 0, 0, color);
}

void StoreRgbOfCmy(ComponentValues& values) {
    const Channels rgb = CmyToRgb(values.C, values.M, values.Y);
    values.R = rgb.R;
    values.G = rgb.G;
    values.B = rgb.B;
}

}  // namespace

void RgbCommand(SwatchPanel panel) {
    ComponentValues& v = panel.values;
    // Clearing comes before reading, so if the command ends in ReadFields the panel is left empty
    // with a matching hint. CMY and CMYK read first and leave the earlier drawing in place until
    // they fill.
    ClearPanel(panel);
    ReadFields(panel, FieldModel::Rgb, v.R, v.G, v.B);
    FillSwatch(panel, SwatchColour(FieldModel::Rgb, {v.R, v.G, v.B}, {v.R, v.G, v.B}));
    ShowResult(panel, RgbSwatchReadout({v.R, v.G, v.B}, UserNumberFormat()));
}

void CmyCommand(SwatchPanel panel) {
    ComponentValues& v = panel.values;
    ReadFields(panel, FieldModel::Cmy, v.C, v.M, v.Y);
    StoreRgbOfCmy(v);
    FillSwatch(panel, SwatchColour(FieldModel::Cmy, {v.C, v.M, v.Y}, {v.R, v.G, v.B}));
    ShowResult(panel, CmySwatchReadout({v.C, v.M, v.Y}, {v.R, v.G, v.B}, UserNumberFormat()));
}

void CmykCommand(SwatchPanel panel) {
    ComponentValues& v = panel.values;
    ReadFields(panel, FieldModel::Cmyk, v.C, v.M, v.Y);
    // Kept aside because v.C, v.M and v.Y are overwritten below, while SwatchColour and the
    // readout still need the fields as read. Fields 100, 50, 200 give K = 50 and the reduced 62,
    // 0, 186.
    const CmyComponents read{v.C, v.M, v.Y};
    const CmykComponents cmyk = ReduceFields(read);
    v.K = cmyk.K;
    v.C = cmyk.C;
    v.M = cmyk.M;
    v.Y = cmyk.Y;
    StoreRgbOfCmy(v);
    FillSwatch(panel, SwatchColour(FieldModel::Cmyk, read, {v.R, v.G, v.B}));
    ShowResult(panel, CmykSwatchReadout(read, {v.R, v.G, v.B}, UserNumberFormat()));
}

void AlfaCommand(SwatchPanel panel) {
    ClearPanel(panel);
    for (std::int32_t alpha = 255; alpha >= 0; --alpha) {
        // Blue is refilled in each frame so that the green blends with plain blue, not with the
        // previous frame's mixture. The green starts at (30, 30), so its part outside the swatch
        // is not refilled and keeps the opaque green of the first frame.
        FillSwatch(panel, Color::Blue());
        FillRectangle(panel, 30, 30, Color::FromArgb(alpha, 0, 255, 0));
        Sleep(FramePause);
    }
    ShowResult(panel, AlfaSwatchReadout(Color::Blue(), UserNumberFormat()));
}

void ColorCommand(SwatchPanel panel) {
    ColorDialog dialog;
    dialog.SetAllowFullOpen(true);
    dialog.SetShowHelp(true);
    dialog.SetColor(panel.pictureBox1.BackColor());
    if (dialog.ShowDialog() == DialogResult::OK) {
        panel.Stetec.SetColor(dialog.GetColor());
        panel.g.FillEllipse(panel.Stetec, 50, 50, 60, 25);
        // The ellipse leaves swatchColour as it was, so the readout can tell the swatch's colour
        // from the ellipse's.
        ShowResult(panel,
                   ChosenColourReadout(dialog.GetColor(), panel.swatchColour, UserNumberFormat()));
    }
}
