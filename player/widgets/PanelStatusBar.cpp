/*
 * A status bar of side-by-side panels, each a label that keeps its whole text and shows a copy
 * shortened in the middle to fit its width. The copy is recomputed when the text is set, on a
 * resize, and on a font or style change. The tooltip offers the whole text only while the shown
 * copy differs from it. Every panel holds a reference to the bar's single progress value, so
 * setProgress reaches all panels without notifying them. A panel switched to drawing progress
 * shows the current value on its next paint.
 */
#include "widgets/PanelStatusBar.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace vesk {

void DrawProgress(QPainter& painter, const QRect& rectangle, int percent) {
    if (percent < 0)
        return;
    const QColor navy(0, 0, 128);
    // The navy width is proportional to the percentage: a 200-pixel rectangle at 40 fills 80
    // pixels.
    painter.fillRect(QRect(rectangle.left(), rectangle.top(), rectangle.width() * percent / 100,
                           rectangle.height()),
                     navy);
    // Placed as the player always placed it: half the spare width by characters, less the
    // font's size, one pixel below the top.
    const QString text = QString::number(percent) + "%";
    // pointSize() is -1 for a font sized in pixels, so the pixel size is used instead.
    const int fontSize =
        painter.font().pointSize() > 0 ? painter.font().pointSize() : painter.font().pixelSize();
    const int x =
        rectangle.left() + (rectangle.width() - static_cast<int>(text.size())) / 2 - fontSize;
    painter.setPen(Qt::white);
    // A transparent background keeps the navy fill visible behind the digits.
    painter.setBackgroundMode(Qt::TransparentMode);
    // drawText takes the baseline, so the ascent is added to place the glyph tops.
    painter.drawText(QPoint(x, rectangle.top() + 1 + painter.fontMetrics().ascent()), text);
}

// The panel reads `progress` through a reference, so the referenced int must outlive it.
StatusPanel::StatusPanel(const int& progress, QWidget* parent)
    : QLabel(parent), progress_(progress) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setMargin(1);
    setTextFormat(Qt::PlainText);
    // With Preferred, the layout may shrink the panel below its sizeHint, down to the zero width
    // of minimumSizeHint.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void StatusPanel::setWholeText(const QString& text) {
    whole_ = text;
    showText();
}

void StatusPanel::showText() {
    // The margin lies inside the contents on both sides, and the text is indented from the
    // left: by half an "x" in a framed label that sets no indent of its own.
    const int indentation =
        indent() >= 0
            ? indent()
            : (frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0);
    // For example, a contents width of 100, a margin of 1 and an 'x' 6 pixels wide leave 100 - 2 -
    // 3 = 95 pixels.
    const int room = contentsRect().width() - 2 * margin() - indentation;
    setText(fontMetrics().horizontalAdvance(whole_) <= room
                ? whole_
                : fontMetrics().elidedText(whole_, Qt::ElideMiddle, std::max(room, 0)));
}

void StatusPanel::setWidth(int width) {
    width_ = width;
    updateGeometry();
}

QSize StatusPanel::sizeHint() const {
    // The width comes from setWidth, while the height follows the label, so the bar's height
    // tracks the font.
    return {width_, QLabel::sizeHint().height()};
}

QSize StatusPanel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

bool StatusPanel::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QLabel::event(event);
    // A shown text that differs from whole_ was elided. Returning true consumes the event in both
    // branches.
    if (!drawsProgress_ && text() != whole_)
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole_, this);
    else
        QToolTip::hideText();
    return true;
}

void StatusPanel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new font or style changes text widths, so the elision is redone after the base class
    // applies the change.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        showText();
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    showText();
}

void StatusPanel::paintEvent(QPaintEvent* event) {
    if (!drawsProgress_) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // QLabel's painting is skipped here, so the sunken frame is drawn explicitly before the
    // progress.
    drawFrame(&painter);
    DrawProgress(painter, contentsRect(), progress_);
}

PanelStatusBar::PanelStatusBar(const std::vector<int>& widths, QWidget* parent)
    : QStatusBar(parent) {
    setSizeGripEnabled(false);
    for (int width : widths) {
        // progress_ already holds -1 from its default initializer, so no panel draws progress
        // until setProgress is called.
        auto* panel = new StatusPanel(progress_, this);
        panel->setWidth(width);
        addWidget(panel);
        panels_.push_back(panel);
    }
}

void PanelStatusBar::setPanelText(int index, const QString& text) {
    // Out-of-range indexes are ignored here, whereas panel() itself throws through at().
    if (index >= 0 && index < panelCount())
        panel(index)->setWholeText(text);
}

QString PanelStatusBar::panelText(int index) const {
    if (index < 0 || index >= panelCount())
        return {};
    return panel(index)->wholeText();
}

void PanelStatusBar::setPanelWidth(int index, int width) {
    if (index >= 0 && index < panelCount())
        panel(index)->setWidth(width);
}

} // namespace vesk
