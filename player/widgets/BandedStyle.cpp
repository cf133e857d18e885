#include "widgets/BandedStyle.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionComplex>
#include <algorithm>
#include <cmath>

namespace vesk {

namespace {

// Device rows painted at once: fewer than the raster painting shares out among its threads.
constexpr int bandDeviceRows = 64;

// Rows of `painter` that make a band; 0 where the painter's device or state would paint a
// copied band otherwise than the control itself (a fractional scale, a turn, a transparency).
int bandRowsOf(const QPainter& painter) {
    const qreal scale = painter.device()->devicePixelRatio();
    const int wholeScale = static_cast<int>(std::lround(scale));
    const QTransform& place = painter.transform();
    if (wholeScale < 1 || scale != wholeScale || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        place.type() > QTransform::TxTranslate || place.dx() != std::round(place.dx()) ||
        place.dy() != std::round(place.dy()))
        return 0;
    return std::max(1, bandDeviceRows / wholeScale);
}

} // namespace

BandedStyle::BandedStyle(QStyle* base) : QProxyStyle(base) {}

void BandedStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    const QRect area = option->rect;
    const int rows = control == CC_ScrollBar ? bandRowsOf(*painter) : 0;
    if (rows == 0 || area.height() <= rows) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const qreal scale = painter->device()->devicePixelRatio();
    QImage band(QSize(area.width(), rows) * scale, QImage::Format_ARGB32_Premultiplied);
    band.setDevicePixelRatio(scale);
    for (int top = area.top(); top <= area.bottom(); top += rows) {
        band.fill(Qt::transparent);
        QPainter bandPainter(&band);
        bandPainter.setRenderHints(painter->renderHints());
        bandPainter.setFont(painter->font());
        bandPainter.translate(-area.left(), -top);
        QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        bandPainter.end();
        const int height = std::min(rows, area.bottom() + 1 - top);
        painter->drawImage(QRect(area.left(), top, area.width(), height), band,
                           QRect(QPoint(0, 0), QSize(area.width(), height) * scale));
    }
}

} // namespace vesk
