#include "Form1.h"

namespace {

// Buttons and fields get sizes that fit their captions and keep clear of their neighbours.
constexpr Size ButtonSize{80, 32};
constexpr Size FieldSize{120, 26};

}  // namespace

Form1::Form1()
    : g(pictureBox1.CreateGraphics()), g2(pictureBox2.CreateGraphics()), Stetec(Color::Blue()) {
    InitializeComponent();
}

void Form1::InitializeComponent() {
    SuspendLayout();

    pictureBox1.SetLocation({32, 56});
    pictureBox1.SetName("pictureBox1");
    pictureBox1.SetSize({296, 168});
    pictureBox1.SetTabIndex(0);
    pictureBox1.SetTabStop(false);

    const auto setUpField = [](TextBox& field, Point location, const char* name) {
        field.SetLocation(location);
        field.SetName(name);
        field.SetSize(FieldSize);
        field.SetTabIndex(1);
        field.SetText("0");
    };
    setUpField(textBox1, {480, 64}, "textBox1");
    setUpField(textBox2, {480, 96}, "textBox2");
    setUpField(textBox3, {480, 128}, "textBox3");

    const auto setUpButton = [](Button& button, Point location, const char* name, int tabIndex,
                                const char* text, EventHandler click) {
        button.SetLocation(location);
        button.SetName(name);
        button.SetSize(ButtonSize);
        button.SetTabIndex(tabIndex);
        button.SetText(text);
        button.AddClick(std::move(click));
    };
    setUpButton(button1, {488, 176}, "button1", 2, "RGB", [this] { button1_Click(); });
    setUpButton(button2, {488, 216}, "button2", 3, "CMY", [this] { button2_Click(); });
    setUpButton(button3, {488, 256}, "button3", 3, "CMYK", [this] { button3_Click(); });
    setUpButton(button4, {488, 296}, "button4", 3, "ALFA", [this] { button4_Click(); });

    pictureBox2.SetLocation({32, 248});
    pictureBox2.SetName("pictureBox2");
    pictureBox2.SetSize({296, 200});
    pictureBox2.SetTabIndex(4);
    pictureBox2.SetTabStop(false);

    setUpButton(button5, {376, 352}, "button5", 5, "Open", [this] { button5_Click(); });
    setUpButton(button6, {480, 352}, "button6", 5, "BW", [this] { button6_Click(); });
    setUpButton(button7, {584, 352}, "button7", 5, "Sepia", [this] { button7_Click(); });
    setUpButton(button8, {488, 400}, "button8", 6, "Color", [this] { button8_Click(); });

    SetAutoScaleBaseSize({5, 13});
    SetClientSize({672, 566});
    for (QWidget* control : std::initializer_list<QWidget*>{
             &button8, &button5, &pictureBox2, &button2, &button1, &textBox1, &pictureBox1,
             &textBox2, &textBox3, &button3, &button4, &button6, &button7}) {
        Controls().Add(*control);
    }
    SetName("Form1");
    SetText("Form1");
    ResumeLayout(false);
}

SwatchPanel Form1::Swatch() {
    return {pictureBox1, textBox1, textBox2, textBox3, g, Stetec, values, a, b};
}

ImagePanel Form1::Image() {
    return {pictureBox2, g2, obrazok};
}

void Form1::button1_Click() {
    RgbCommand(Swatch());
}

void Form1::button2_Click() {
    CmyCommand(Swatch());
}

void Form1::button3_Click() {
    CmykCommand(Swatch());
}

void Form1::button4_Click() {
    AlfaCommand(Swatch());
}

void Form1::button5_Click() {
    OpenCommand(Image());
}

void Form1::button6_Click() {
    FilteredImageCommand(Image(), GrayFilter);
}

void Form1::button7_Click() {
    FilteredImageCommand(Image(), SepiaFilter);
}

void Form1::button8_Click() {
    ColorCommand(Swatch());
}
