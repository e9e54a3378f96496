// Draws the sample picture "motyl.jpg": a butterfly over a sky, with a hue band and skin-like
// tones along the bottom, so that the grey and sepia filters have colour worth looking at.
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>

namespace {

// The coordinates below are fitted to this size: the two bands at the bottom take rows 168 to 199,
// and eight skin tones of 37 pixels fill the width.
constexpr int Width = 296;
constexpr int Height = 200;

// Blue fades to pale at 0.7 of the height, row 140, then turns green towards the bottom.
void DrawSky(QPainter& painter) {
    QLinearGradient sky(0, 0, 0, Height);
    sky.setColorAt(0, QColor(70, 130, 200));
    sky.setColorAt(0.7, QColor(190, 220, 240));
    sky.setColorAt(1, QColor(120, 170, 90));
    painter.fillRect(0, 0, Width, Height, sky);
}

// One wing: an ellipse turned about its own centre, shaded from a bright core to a dark rim,
// with a pale spot.
void DrawWing(QPainter& painter, QPointF centre, QSizeF radii, qreal turn, QColor core,
              QColor rim) {
    // Saved and restored around the wing, so the next one starts from the unturned picture and the
    // old pen and brush.
    painter.save();
    painter.translate(centre);
    painter.rotate(turn);
    // The shade is a circle of the longer radius, so the darkest colour is reached only at the
    // tips. Across a wing of 54 by 36 it stops at 36 / 54 = 0.67, just short of the rim colour.
    QRadialGradient shade(QPointF(0, 0), radii.width());
    shade.setColorAt(0, core);
    shade.setColorAt(0.7, rim);
    shade.setColorAt(1, QColor(45, 25, 35));
    painter.setPen(QPen(QColor(30, 20, 20), 2));
    painter.setBrush(shade);
    painter.drawEllipse(QPointF(0, 0), radii.width(), radii.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 250, 230));
    painter.drawEllipse(QPointF(radii.width() * 0.55, 0), 5, 5);
    painter.restore();
}

// Everything mirrors about x = 148. Qt turns clockwise on the screen, so 200 and -20 point the
// upper wings outwards and up, 140 and 40 the lower ones outwards and down. The body comes last,
// to cover the wings' inner ends and the feet of the feelers.
void DrawButterfly(QPainter& painter) {
    const QColor gold(255, 205, 70), orange(225, 85, 30), sky(150, 225, 255), violet(115, 55, 170);
    DrawWing(painter, {100, 58}, {54, 36}, 200, gold, orange);
    DrawWing(painter, {196, 58}, {54, 36}, -20, gold, orange);
    DrawWing(painter, {114, 116}, {38, 26}, 140, sky, violet);
    DrawWing(painter, {182, 116}, {38, 26}, 40, sky, violet);

    painter.setPen(QPen(QColor(40, 30, 25), 2));
    painter.drawLine(QPointF(146, 44), QPointF(128, 12));
    painter.drawLine(QPointF(150, 44), QPointF(168, 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(60, 40, 30));
    painter.drawEllipse(QRectF(142, 40, 12, 104));
}

void DrawHueBand(QPainter& painter) {
    QLinearGradient hues(0, 0, Width, 0);
    for (int step = 0; step <= 6; ++step) {
        // Six steps of 60 degrees. The remainder takes the last from 360 back to 0, as QColor's
        // hues end at 359, so the band starts and ends in red.
        hues.setColorAt(step / 6.0, QColor::fromHsv(step * 60 % 360, 255, 255));
    }
    painter.fillRect(0, 168, Width, 16, hues);
}

void DrawSkinTones(QPainter& painter) {
    const QColor tones[] = {{255, 224, 196}, {240, 200, 160}, {222, 171, 127}, {198, 134, 66},
                            {161, 102, 56},  {115, 70, 40},   {80, 50, 30},    {50, 35, 25}};
    const int toneWidth = Width / 8;
    for (int i = 0; i < 8; ++i) {
        painter.fillRect(i * toneWidth, 184, toneWidth, 16, tones[i]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
        return 2;
    }
    QImage picture(Width, Height, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawSky(painter);
    DrawButterfly(painter);
    DrawHueBand(painter);
    DrawSkinTones(painter);
    // Drawing must be finished before the picture is saved.
    painter.end();
    // The format is named, so the output's extension does not choose it.
    if (!picture.save(argv[1], "JPEG", 92)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
