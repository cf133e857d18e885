/*
 * Paints the modal windows' small pictures in code: each function makes a transparent image, draws
 * on it with an antialiased QPainter and returns it by value. AttitudePicture and AttitudeHint
 * share one lookup, attitudeLook, so for any given attitude the face's colour, its mouth and the
 * hint text always agree.
 */
#include "modals/Pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>

namespace vesk {

namespace {

// One attitude's hint text, face fill and mouth bend, kept together so the picture and its hint
// come from the same choice.
struct AttitudeLook {
    const char* Hint;
    QColor Face;
    int MouthBend; // the mouth's curve: down for hostile, up for friendly
};

// Chooses by sign alone: -5 is hostile and 7 friendly, just as -1 and 1 are; only 0 is neutral.
AttitudeLook attitudeLook(int attitude) {
    if (attitude < 0)
        return {"Hostile", QColor(0xD0, 0x30, 0x30), -3};
    if (attitude > 0)
        return {"Friendly", QColor(0x40, 0xA8, 0x40), 3};
    return {"Neutral", QColor(0xE0, 0xC0, 0x40), 0};
}

QImage transparentImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's pixels are not initialised, so this fill is what keeps every pixel left
    // unpainted see-through.
    image.fill(Qt::transparent);
    return image;
}

} // namespace

const char* AttitudeHint(int attitude) {
    return attitudeLook(attitude).Hint;
}

QImage AttitudePicture(int attitude) {
    const AttitudeLook look = attitudeLook(attitude);
    QImage image = transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(look.Face);
    // The half-pixel offset puts the one-pixel outline on pixel middles, so the stroke spans 0 to
    // 16 and stays inside the 16 x 16 image.
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setBrush(Qt::black);
    painter.drawEllipse(QPointF(5.5, 6), 1, 1.2);
    painter.drawEllipse(QPointF(10.5, 6), 1, 1.2);
    painter.setBrush(Qt::NoBrush);
    QPainterPath mouth(QPointF(4.5, 11));
    // The control point sits MouthBend pixels off the line y = 11, and y grows downward. A bend of
    // 3 puts it at 14 and curves the mouth into a smile, -3 puts it at 8 for a frown, and 0 draws
    // a straight line.
    mouth.quadTo(QPointF(8, 11 + look.MouthBend), QPointF(11.5, 11));
    painter.drawPath(mouth);
    return image;
}

QImage NewChoicePicture() {
    // A small yellow star.
    QImage image = transparentImage(16, 16);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    // Ten vertices alternate between outer radius 7.5 and inner radius 3.2, 36 degrees apart,
    // starting straight up at -90 degrees, so point 0 lies at (8, 0.8).
    for (int point = 0; point < 10; ++point) {
        const double radius = point % 2 == 0 ? 7.5 : 3.2;
        const double angle = -std::numbers::pi / 2 + point * std::numbers::pi / 5;
        star << QPointF(8 + radius * std::cos(angle), 8.3 + radius * std::sin(angle));
    }
    painter.setPen(QPen(QColor(0x90, 0x70, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xD7, 0x20));
    painter.drawPolygon(star);
    return image;
}

QImage GameOverPicture() {
    // An hourglass run out, on a dark disc.
    QImage image = transparentImage(60, 60);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1E, 0x2A, 0x4A));
    painter.drawEllipse(QRectF(1, 1, 58, 58));
    painter.setPen(QPen(QColor(0xC8, 0xA0, 0x50), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(18, 14), QPointF(42, 14));
    painter.drawLine(QPointF(18, 46), QPointF(42, 46));
    painter.setPen(QPen(QColor(0xE8, 0xE8, 0xF0), 2));
    painter.setBrush(Qt::NoBrush);
    // The glass's two triangles meet at a neck from x 29 to 31 at y 30.
    QPolygonF glass{QPointF(21, 16), QPointF(39, 16), QPointF(31, 30),
                    QPointF(39, 44), QPointF(21, 44), QPointF(29, 30)};
    painter.drawPolygon(glass);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xF0, 0xD0, 0x80));
    // Sand lies only in the lower bulb, below the neck, so the glass reads as run out.
    painter.drawPolygon(QPolygonF{QPointF(30, 34), QPointF(37, 43), QPointF(23, 43)});
    return image;
}

} // namespace vesk
