#include "qt/StepIcons.h"

#include "qt/ItemIcons.h"

#include <QPainter>
#include <QPolygonF>
#include <array>
#include <iterator>

namespace vesk {

namespace {

// A diamond: a decision.
void paintCondition(QPainter& painter) {
    painter.setBrush(QColor(240, 200, 60));
    painter.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(15, 8), QPointF(8, 15), QPointF(1, 8)}));
}

// A ring with an arrow head: going round.
void paintLoop(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(40, 150, 60), 2.5));
    painter.drawArc(QRectF(2.5, 2.5, 11, 11), 90 * 16, 270 * 16);
    painter.setPen(QPen(QColor(40, 150, 60), 1));
    painter.setBrush(QColor(40, 150, 60));
    painter.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(12, 2.5), QPointF(8, 5)}));
}

// A tick: a check.
void paintCheck(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(30, 130, 200), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
}

// Two brackets: a group.
void paintGroup(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(110, 80, 170), 2));
    painter.drawPolyline(QPolygonF({QPointF(5, 2), QPointF(2, 2), QPointF(2, 14), QPointF(5, 14)}));
    painter.drawPolyline(
        QPolygonF({QPointF(11, 2), QPointF(14, 2), QPointF(14, 14), QPointF(11, 14)}));
}

// A triangle pointing on: an action.
void paintAction(QPainter& painter) {
    painter.setBrush(QColor(60, 110, 210));
    painter.drawPolygon(QPolygonF({QPointF(3, 2), QPointF(14, 8), QPointF(3, 14)}));
}

// A red disc with a cross: something wrong.
void paintInvalid(QPainter& painter) {
    painter.setBrush(QColor(210, 50, 40));
    painter.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawLine(QPointF(5, 5), QPointF(11, 11));
    painter.drawLine(QPointF(11, 5), QPointF(5, 11));
}

// A hollow box: nothing in it.
void paintEmpty(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(140, 140, 140), 1, Qt::DashLine));
    painter.drawRect(QRectF(2.5, 2.5, 11, 11));
}

// A fork: one way in, three ways out.
void paintSwitch(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(200, 110, 30), 2));
    painter.drawLine(QPointF(2, 8), QPointF(7, 8));
    for (const qreal end : {2.5, 8.0, 13.5})
        painter.drawLine(QPointF(7, 8), QPointF(14, end));
}

// A tab: one way taken.
void paintCase(QPainter& painter) {
    painter.setBrush(QColor(230, 160, 80));
    painter.drawPolygon(QPolygonF(
        {QPointF(2, 4), QPointF(10, 4), QPointF(14, 8), QPointF(10, 12), QPointF(2, 12)}));
}

// Three discs: the members of a class.
void paintClass(QPainter& painter) {
    const std::array<QPointF, 3> centres{QPointF(5, 5), QPointF(11, 5), QPointF(8, 11)};
    painter.setBrush(QColor(170, 90, 170));
    for (const QPointF& centre : centres)
        painter.drawEllipse(centre, 3.5, 3.5);
}

using IconPainter = void (*)(QPainter& painter);
// By icon number - 1; number 8 has no picture, and the room's is the item list's.
constexpr std::array<IconPainter, 11> iconPainters{
    &paintCondition, &paintLoop, &paintCheck,  &paintGroup, &paintAction, &paintInvalid,
    &paintEmpty,     nullptr,    &paintSwitch, &paintCase,  &paintClass};

} // namespace

QIcon StepIconImage(TStepIcon icon) {
    if (icon == RoomIcon)
        return ItemTreeIconImage(RoomsIcon);
    if (icon < ConditionIcon || icon > static_cast<int>(std::size(iconPainters)))
        return {};
    const IconPainter paint = iconPainters[static_cast<std::size_t>(icon - ConditionIcon)];
    if (paint == nullptr)
        return {};
    return PaintedIcon(paint);
}

} // namespace vesk
