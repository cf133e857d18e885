#include "mainwindow/Themes.h"

#include "widgets/BandedStyle.h"
#include "widgets/CompassPad.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace vesk {

namespace {

// The colours of one skin.
struct SkinColours {
    QColor Window;    // window and panel background
    QColor Button;    // buttons and bars
    QColor BarTop;    // top of the tool bar's and status bar's gradient
    QColor Text;      // window text
    QColor Highlight; // selections, the chosen tab
    QColor Edge;      // lines between bars and panes
};

// Indexed by Skin.
const std::array<SkinColours, SkinCount>& skinColours() {
    static const std::array<SkinColours, SkinCount> colours{{
        {"#dde9f5", "#c9dcef", "#f4f9fe", "#10243a", "#3d7ab8", "#8fb0d0"}, // Blue Ice
        {"#e3efd9", "#c8e0b5", "#f5fbef", "#1f3312", "#4e8a2e", "#93b67a"}, // Leaf
        {"#ecdfc8", "#d5b88e", "#f7eedf", "#3b2610", "#8b5a2b", "#a88558"}, // Wood
        {"#f4f4f4", "#e8e8e8", "#ffffff", "#202020", "#5a8dd6", "#c4c4c4"}, // Clear
    }};
    return colours;
}

QPalette paletteOf(const SkinColours& c) {
    QPalette palette;
    palette.setColor(QPalette::Window, c.Window);
    palette.setColor(QPalette::WindowText, c.Text);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::AlternateBase, c.Window.lighter(104));
    palette.setColor(QPalette::Text, c.Text);
    palette.setColor(QPalette::Button, c.Button);
    palette.setColor(QPalette::ButtonText, c.Text);
    palette.setColor(QPalette::Highlight, c.Highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor("#ffffe1"));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::Link, c.Highlight);
    palette.setColor(QPalette::Disabled, QPalette::Text, c.Text.lighter(300));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, c.Text.lighter(300));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, c.Text.lighter(300));
    return palette;
}

// The colour `share` of the way from `from` to `to`.
QColor mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(
        static_cast<float>(from.redF() + (to.redF() - from.redF()) * share),
        static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * share),
        static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// The compass buttons: a raised button in the skin's colours while the way is open, and only
// a faint dotted outline with a faint arrow while it is not, so that no closed way looks open.
QString compassStyleOf(const SkinColours& c) {
    return QString("QToolButton[%1=\"true\"] { background: qlineargradient(x1:0, y1:0, x2:0, "
                   "y2:1, stop:0 %2, stop:1 %3); border: 1px solid %4; border-radius: 3px; "
                   "color: %5; font-weight: bold; }"
                   "QToolButton[%1=\"true\"]:hover { background: %2; border-color: %6; }"
                   "QToolButton[%1=\"true\"]:pressed { background: %3; }"
                   "QToolButton[%1=\"true\"]:disabled { background: transparent; "
                   "border: 1px dotted %7; color: %7; font-weight: normal; }")
        .arg(CompassButtonProperty, c.BarTop.name(), c.Button.name(), c.Edge.darker(130).name(),
             c.Text.name(), c.Highlight.name(), mixed(c.Edge, c.Window, 0.4).name());
}

QString styleSheetOf(const SkinColours& c) {
    return QString("QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                   "stop:1 %2); border-bottom: 1px solid %3; spacing: 2px; }"
                   "QStatusBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, "
                   "stop:1 %2); border-top: 1px solid %3; }"
                   "QPushButton { padding: 3px 8px; }")
               .arg(c.BarTop.name(), c.Button.name(), c.Edge.name()) +
           compassStyleOf(c);
}

} // namespace

void ApplySkin(Skin skin) {
    static const bool styled =
        (QApplication::setStyle(new BandedStyle(QStyleFactory::create("Fusion"))), true);
    (void)styled;
    const SkinColours& colours = skinColours()[static_cast<std::size_t>(skin)];
    QApplication::setPalette(paletteOf(colours));
    qApp->setStyleSheet(styleSheetOf(colours));
}

} // namespace vesk
