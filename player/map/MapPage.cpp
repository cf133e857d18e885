/*
 * Builds the Map page's tab widget of ten scroll areas, with tab index level − 1 and arrays
 * indexed by level, slot 0 unused. Each area holds a view that paints an image it points to but
 * does not own. A level's scroll area can be measured before anything has shown: LayOutUnshown
 * forces the owed resize events and layouts down the window's widget tree, and tabPageRect asks
 * the style where a tab widget's pages go for a given tab bar size.
 */
#include "map/MapPage.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// The rectangle a tab widget's pages take, as the widget's style lays it out with a tab bar of
// this size; a tab widget does this itself only while it is visible.
QRect tabPageRect(const QTabWidget& tabs, QSize tabBarSize) {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(&tabs);
    option.rect = tabs.rect();
    option.lineWidth = tabs.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &tabs);
    const bool rounded = tabs.tabShape() == QTabWidget::Rounded;
    // The style decides from the shape which side of the rectangle the tab bar takes, so the shape
    // follows the widget's tab position and tab shape.
    switch (tabs.tabPosition()) {
    case QTabWidget::North:
        option.shape = rounded ? QTabBar::RoundedNorth : QTabBar::TriangularNorth;
        break;
    case QTabWidget::South:
        option.shape = rounded ? QTabBar::RoundedSouth : QTabBar::TriangularSouth;
        break;
    case QTabWidget::West:
        option.shape = rounded ? QTabBar::RoundedWest : QTabBar::TriangularWest;
        break;
    case QTabWidget::East:
        option.shape = rounded ? QTabBar::RoundedEast : QTabBar::TriangularEast;
        break;
    }
    option.tabBarSize = tabBarSize;
    return tabs.style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, &tabs);
}

} // namespace

MapLevelView::MapLevelView(int level, QWidget* parent) : QWidget(parent), level_(level) {
    setObjectName(QString("Map%1").arg(level));
    // Nothing is erased before painting: the view is exactly the image's size and paints all of
    // it, or it has no size at all.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapLevelView::showImage(const QImage* image) {
    image_ = image;
    // The view takes the image's size so that the scroll area scrolls over the whole picture; a
    // null or empty image gives a zero size, and the viewport's background shows.
    setFixedSize(image && !image->isNull() ? image->size() : QSize(0, 0));
    update();
}

void MapLevelView::paintEvent(QPaintEvent* event) {
    if (!image_ || image_->isNull())
        return;
    QPainter painter(this);
    // Only the exposed rectangle is copied, at the same coordinates, because view pixels and image
    // pixels coincide.
    painter.drawImage(event->rect(), *image_, event->rect());
}

void MapLevelView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit pressed(level_, event->position().toPoint());
    QWidget::mousePressEvent(event);
}

MapPage::MapPage(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlMap");
    pgctrlMap_ = new QTabWidget;
    pgctrlMap_->setObjectName("pgctrlMap");
    for (int level = 1; level <= MapLevelCount; ++level) {
        auto* scroll = new QScrollArea;
        scroll->setObjectName(QString("scrollMap%1").arg(level));
        // Not resizable, so the view keeps the picture's size instead of being stretched to the
        // viewport.
        scroll->setWidgetResizable(false);
        scroll->viewport()->setBackgroundRole(QPalette::Window);
        scroll->viewport()->setAutoFillBackground(true);
        auto* view = new MapLevelView(level);
        scroll->setWidget(view);
        scrollAreas_[static_cast<std::size_t>(level)] = scroll;
        views_[static_cast<std::size_t>(level)] = view;
        pgctrlMap_->addTab(scroll, QString("Level %1").arg(level));
        pgctrlMap_->setTabVisible(level - 1, false);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pgctrlMap_);
}

QScrollArea* MapPage::scrollArea(int level) const {
    return isLevel(level) ? scrollAreas_[static_cast<std::size_t>(level)] : nullptr;
}

MapLevelView* MapPage::levelView(int level) const {
    return isLevel(level) ? views_[static_cast<std::size_t>(level)] : nullptr;
}

bool MapPage::isLevelTabVisible(int level) const {
    return isLevel(level) && pgctrlMap_->isTabVisible(level - 1);
}

void MapPage::setLevelTabVisible(int level, bool visible) {
    if (isLevel(level))
        pgctrlMap_->setTabVisible(level - 1, visible);
}

void MapPage::setLevelCaption(int level, const QString& caption) {
    if (isLevel(level))
        pgctrlMap_->setTabText(level - 1, caption);
}

void MapPage::showLevel(int level, const QImage* image, const QColor& background) {
    if (!isLevel(level))
        return;
    QWidget* viewport = scrollAreas_[static_cast<std::size_t>(level)]->viewport();
    QPalette palette = viewport->palette();
    // The palette is set only when the colour changes, so redrawing a level on an unchanged
    // background does not set it again.
    if (palette.color(QPalette::Window) != background) {
        palette.setColor(QPalette::Window, background);
        viewport->setPalette(palette);
    }
    views_[static_cast<std::size_t>(level)]->showImage(image);
}

QSize MapPage::scrollAreaSize(int level) {
    if (!isLevel(level))
        return {};
    // An unshown page has stale geometry, so the whole window is laid out first.
    if (!isVisible())
        LayOutUnshown(window());
    // A level is seen only while its tab shows, so its page is measured under a tab bar
    // whatever tabs show now: the bar as it is, or one with a single tab.
    QSize tabBar = pgctrlMap_->tabBar()->sizeHint();
    if (tabBar.height() == 0) {
        QTabBar single;
        single.setFont(pgctrlMap_->tabBar()->font());
        single.addTab(pgctrlMap_->tabText(level - 1));
        tabBar = single.sizeHint();
    }
    return tabPageRect(*pgctrlMap_, tabBar).size();
}

void LayOutUnshown(QWidget* widget) {
    if (widget->testAttribute(Qt::WA_PendingResizeEvent)) {
        // The event carries an invalid old size, as a first resize does; the flag is then cleared
        // so that the event is not sent again when the widget shows.
        QResizeEvent resized(widget->size(), QSize());
        QCoreApplication::sendEvent(widget, &resized);
        widget->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
    if (QLayout* layout = widget->layout())
        layout->activate();
    // A hidden tab widget does not place its page stack itself, so the stack gets the rectangle
    // its style gives, under the tab bar only while that bar is visible within the widget.
    if (auto* tabs = qobject_cast<QTabWidget*>(widget); tabs && !tabs->isVisible())
        if (auto* stack = tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
            stack->setGeometry(tabPageRect(
                *tabs, tabs->tabBar()->isVisibleTo(tabs) ? tabs->tabBar()->sizeHint() : QSize()));
    if (auto* stack = qobject_cast<QStackedWidget*>(widget))
        if (QWidget* current = stack->currentWidget())
            for (int i = 0; i < stack->count(); ++i)
                if (stack->widget(i) != current)
                    stack->widget(i)->setGeometry(current->geometry());
    // Children that are windows of their own are skipped; only widgets inside this one are laid
    // out.
    for (QObject* child : widget->children())
        if (auto* inner = qobject_cast<QWidget*>(child); inner && !inner->isWindow())
            LayOutUnshown(inner);
}

} // namespace vesk
