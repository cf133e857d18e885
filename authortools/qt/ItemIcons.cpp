/*
 * Paints the item tree's group icons in code instead of loading image files. Each small painter
 * function draws one picture from filled QPainter shapes, and a table holds those painters in
 * icon-number order. ItemTreeIconImage checks that the number lies in the table's range and hands
 * the matching painter to PaintedIcon. PaintedIcon prepares the transparent square, antialiasing
 * and the grey outline pen, runs the painter and wraps the pixmap in a QIcon. The painters here
 * only set brushes and draw; the pen and canvas come from PaintedIcon.
 */
#include "qt/ItemIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <array>

namespace vesk {

namespace {

// Every shape below lies in this square; half-pixel coordinates such as 2.5 centre a one-pixel
// antialiased outline on a pixel row, so it is drawn sharp.
constexpr int IconSize = 16;

// A box with its lid.
void paintObjects(QPainter& painter) {
    painter.setBrush(QColor(196, 140, 72));
    painter.drawRect(2, 6, 12, 8);
    // The lid is drawn second, so its outline covers the top edge of the box, which meets it at y
    // = 6.
    painter.setBrush(QColor(160, 104, 48));
    painter.drawRect(1, 3, 14, 3);
}

// A tree.
void paintScenery(QPainter& painter) {
    painter.setBrush(QColor(120, 80, 40));
    painter.drawRect(7, 10, 2, 5);
    // The crown is drawn after the trunk and covers the trunk's top (trunk from y = 10, crown down
    // to y = 11.5).
    painter.setBrush(QColor(40, 150, 60));
    painter.drawEllipse(QRectF(2.5, 1.5, 11, 10));
}

// A person: head and shoulders.
void paintPeople(QPainter& painter) {
    painter.setBrush(QColor(70, 110, 200));
    painter.drawRoundedRect(QRectF(2.5, 9.5, 11, 6), 3, 3);
    painter.setBrush(QColor(240, 200, 160));
    painter.drawEllipse(QRectF(4.5, 1.5, 7, 7));
}

// A house.
void paintRooms(QPainter& painter) {
    painter.setBrush(QColor(230, 220, 190));
    painter.drawRect(3, 7, 10, 8);
    painter.setBrush(QColor(190, 60, 50));
    painter.drawPolygon(QPolygonF({QPointF(1, 8), QPointF(8, 1.5), QPointF(15, 8)}));
}

// Three floors stacked.
void paintLevels(QPainter& painter) {
    const std::array<QColor, 3> colours{QColor(90, 160, 220), QColor(120, 190, 120),
                                        QColor(220, 190, 90)};
    for (int floor = 0; floor < 3; ++floor) {
        // Floors 0, 1, 2 start at y = 2.5, 7 and 11.5 and are each 3.5 high, ending at 6, 10.5 and
        // 15, which leaves a one-pixel gap between them; the top edge is shifted right of the
        // bottom edge to give the slant.
        const qreal top = 2.5 + floor * 4.5;
        painter.setBrush(colours[static_cast<std::size_t>(floor)]);
        painter.drawPolygon(QPolygonF(
            {QPointF(4, top), QPointF(15, top), QPointF(12, top + 3.5), QPointF(1, top + 3.5)}));
    }
}

using IconPainter = void (*)(QPainter& painter);
// By icon number - 1.
constexpr std::array<IconPainter, 5> iconPainters{&paintObjects, &paintScenery, &paintPeople,
                                                  &paintRooms, &paintLevels};

} // namespace

QIcon PaintedIcon(void (*paint)(QPainter& painter)) {
    QPixmap picture(IconSize, IconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    // Without antialiasing the ellipses and slanted edges would come out jagged at this size.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    paint(painter);
    // The painter has to finish with the pixmap before QIcon takes it.
    painter.end();
    return QIcon(picture);
}

QIcon ItemTreeIconImage(TItemTreeIcon icon) {
    // Any number outside ObjectsIcon to LevelsIcon, whatever its cause, gives a null QIcon, which
    // callers can test with isNull.
    if (icon < ObjectsIcon || icon > LevelsIcon)
        return {};
    // The table follows the numbers from ObjectsIcon upward: ObjectsIcon gives index 0 and
    // paintObjects, the next number gives index 1 and paintScenery, and so on.
    return PaintedIcon(iconPainters[static_cast<std::size_t>(icon - ObjectsIcon)]);
}

} // namespace vesk
