// The banded style paints its tall scroll bars a band at a time: pixel for pixel as the style
// it wraps, in every state a scroll bar shows.
#include "widgets/BandedStyle.h"

#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <gtest/gtest.h>
#include <memory>

namespace vesk::test {
namespace {

// A palette of colours far apart, whose every mix shows.
QPalette vividPalette() {
    // Only these roles are set; any other role keeps the default palette's colour.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor("#dde9f5"));
    palette.setColor(QPalette::Button, QColor("#d5b88e"));
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, QColor("#3b2610"));
    palette.setColor(QPalette::ButtonText, QColor("#1f3312"));
    palette.setColor(QPalette::WindowText, QColor("#10243a"));
    palette.setColor(QPalette::Highlight, QColor("#4e8a2e"));
    return palette;
}

// The image has the option's size times the scale in device pixels and that device pixel ratio. At
// scale 2, a 14 by 531 bar becomes 28 by 1062 pixels, painted in logical coordinates. Both styles
// start from the same magenta fill, so any pixel one style paints and the other leaves untouched
// shows up in the comparison.
QImage painted(const QStyle& style, const QStyleOptionSlider& option, qreal scale) {
    QImage image(option.rect.size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    style.drawComplexControl(QStyle::CC_ScrollBar, &option, &painter);
    return image;
}

// One scroll bar to paint: its size in logical pixels, the handle's position, the sub-control
// shown hovered or pressed, the style state and the device pixel ratio.
struct ScrollBarCase {
    const char* what;
    QSize size;
    int value; // of 0 to 10,000
    QStyle::SubControl active;
    QStyle::State state;
    qreal scale;
};

// Every case is painted once by a plain Fusion style and once by a BandedStyle wrapping a second
// Fusion instance, and the two images must be equal pixel for pixel.
TEST(BandedStyleTest, ATallScrollBarPaintsAsTheWrappedStyleInEachState) {
    const QStyle::State enabled = QStyle::State_Enabled;
    const std::vector<ScrollBarCase> cases = {
        {"at rest at the end", {14, 531}, 10000, QStyle::SC_None, enabled, 1},
        {"at rest at the top", {14, 531}, 0, QStyle::SC_None, enabled, 1},
        {"half way, a whole number of bands high", {14, 512}, 5000, QStyle::SC_None, enabled, 1},
        {"the mouse over the handle",
         {14, 531},
         7000,
         QStyle::SC_ScrollBarSlider,
         enabled | QStyle::State_MouseOver,
         1},
        {"the handle dragged",
         {14, 531},
         7000,
         QStyle::SC_ScrollBarSlider,
         enabled | QStyle::State_Sunken,
         1},
        {"the down arrow pressed",
         {14, 531},
         7000,
         QStyle::SC_ScrollBarAddLine,
         enabled | QStyle::State_Sunken,
         1},
        {"the up arrow pressed",
         {14, 531},
         7000,
         QStyle::SC_ScrollBarSubLine,
         enabled | QStyle::State_Sunken,
         1},
        {"disabled", {14, 531}, 3000, QStyle::SC_None, QStyle::State_None, 1},
        {"wide", {30, 400}, 2000, QStyle::SC_None, enabled, 1},
        {"on a screen of twice the pixels",
         {14, 531},
         7000,
         QStyle::SC_ScrollBarSlider,
         enabled | QStyle::State_MouseOver,
         2},
    };
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    // The wrapped style is its own QStyleFactory instance, separate from the reference one used
    // for comparison.
    const BandedStyle banded(QStyleFactory::create("Fusion"));
    for (const ScrollBarCase& c : cases) {
        SCOPED_TRACE(c.what);
        QStyleOptionSlider option;
        option.rect = QRect(QPoint(0, 0), c.size);
        option.palette = vividPalette();
        option.state = c.state;
        option.orientation = Qt::Vertical;
        option.minimum = 0;
        option.maximum = 10000;
        // With the range 0 to 10,000, the page step of 500 sets the handle's length.
        // sliderPosition and sliderValue both take the case's value, so the handle sits where the
        // value puts it.
        option.pageStep = 500;
        option.singleStep = 20;
        option.sliderPosition = c.value;
        option.sliderValue = c.value;
        // All sub-controls are drawn. activeSubControls, together with the State_MouseOver or
        // State_Sunken flag, picks the part shown hovered or pressed.
        option.subControls = QStyle::SC_All;
        option.activeSubControls = c.active;
        const QImage wanted = painted(*fusion, option, c.scale);
        EXPECT_EQ(painted(banded, option, c.scale), wanted);
    }
}

// A real QScrollBar is grabbed under each style, so the widget's own option setup and painting run
// instead of a hand-built option. The range 0 to 19,763 with a page step of 531 and the value
// 12,000 put the handle away from either end.
TEST(BandedStyleTest, AScrollBarWidgetShowsAsWithTheWrappedStyle) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    BandedStyle banded(QStyleFactory::create("Fusion"));
    QScrollBar bar(Qt::Vertical);
    bar.setPalette(vividPalette());
    bar.resize(14, 600);
    bar.setRange(0, 19763);
    bar.setPageStep(531);
    bar.setValue(12000);
    // Fusion is set first to take the wanted image; the banded style then replaces it on the same
    // widget, so size, palette and value are identical in both grabs.
    bar.setStyle(fusion.get());
    const QImage wanted = bar.grab().toImage();
    bar.setStyle(&banded);
    EXPECT_EQ(bar.grab().toImage(), wanted);
}

} // namespace
} // namespace vesk::test
