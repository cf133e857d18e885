#pragma once

#include "StateTypes.h"

#include <QColor>
#include <QImage>
#include <QScrollArea>
#include <QWidget>
#include <array>

class QTabWidget;

namespace vesk {

// One map level's picture as a widget of the picture's own size: it shows the renderer's
// image as it is whenever it is told that the image changed.
class MapLevelView : public QWidget {
    Q_OBJECT
public:
    MapLevelView(int level, QWidget* parent = nullptr);
    int level() const { return level_; }
    // Shows `image`, which must outlive the view (null: nothing); call again after each change.
    void showImage(const QImage* image);

signals:
    // The left mouse button went down on the picture: where, in the picture's pixels.
    void pressed(int level, QPoint position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    int level_;
    const QImage* image_ = nullptr;
};

// The Map page's level tabs: ten tabs, one per map level, each holding a scroll area that shows
// the level's picture on the level's background colour. Every tab starts hidden.
class MapPage : public QWidget {
    Q_OBJECT
public:
    explicit MapPage(QWidget* parent = nullptr);

    QTabWidget* levelTabs() const { return pgctrlMap_; }
    // The scroll area and the picture of level 1 to 10; null for other numbers.
    QScrollArea* scrollArea(int level) const;
    MapLevelView* levelView(int level) const;

    // Whether the tab of level 1 to 10 is visible; false for other numbers.
    bool isLevelTabVisible(int level) const;
    // Shows or hides the tab of level 1 to 10; other numbers are ignored.
    void setLevelTabVisible(int level, bool visible);
    void setLevelCaption(int level, const QString& caption);
    // Shows a level's picture (again) on its background colour.
    void showLevel(int level, const QImage* image, const QColor& background);

    // The outer size of a level's scroll area as the page's layout gives it, also while the
    // page or the tab has never been shown.
    QSize scrollAreaSize(int level);

private:
    bool isLevel(int level) const { return level >= 1 && level <= MapLevelCount; }

    QTabWidget* pgctrlMap_ = nullptr;
    std::array<QScrollArea*, MapLevelCount + 1> scrollAreas_{};
    std::array<MapLevelView*, MapLevelCount + 1> views_{};
};

// Lays out a widget that has never been shown, with everything inside it, as showing it
// would: each widget gets the resize event it is still owed and its layout arranges its
// children. A tab widget's pages other than the current one get the current one's size.
void LayOutUnshown(QWidget* widget);

} // namespace vesk
