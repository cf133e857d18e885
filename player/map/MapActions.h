#pragma once

#include <QObject>
#include <array>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QToolBar;

namespace vesk {

// The Map page's commands: its View menu (menuView) and its tool buttons (sepMap to
// spdZoom4). A menu item and the tool button that the page keeps in step with it are one
// action: the centring commands, the lock, the three windows' switches and the three zooms.
// The switches, the lock and the zooms are checkable; the zooms check one at a time.
class MapActions : public QObject {
    Q_OBJECT
public:
    explicit MapActions(QObject* parent = nullptr);

    // The zoom codes of the three sizes: x4, x2 and x1.
    static constexpr std::array<int, 3> ZoomCodes{1, 2, 4};

    QMenu* menu() const { return menuView_; }
    QAction* centreCurrent() const { return centreCur_; }
    QAction* centreSelected() const { return centreSel_; }
    QAction* lock() const { return lock_; }
    QAction* description() const { return description_; }
    QAction* notes() const { return notes_; }
    QAction* compass() const { return compass_; }
    // The action of zoom code 1, 2 or 4; null for any other.
    QAction* zoom(int code) const;

    // Puts the menu in the menu bar after `before`'s menu, and the buttons at the tool bar's
    // end after a separator.
    void placeIn(QMenuBar* menuBar, QMenu* after, QToolBar* toolBar);
    // Shows or hides the menu and the buttons (the Map page shows them).
    void setShown(bool shown);
    // Checks the zoom of this code (and so unchecks the others).
    void showZoom(int code);

signals:
    // A zoom button or menu item was clicked: its code.
    void zoomChosen(int code);

private:
    QMenu* menuView_ = nullptr;
    QAction* sepMap_ = nullptr;
    QAction* centreCur_ = nullptr;
    QAction* centreSel_ = nullptr;
    QAction* lock_ = nullptr;
    QAction* description_ = nullptr;
    QAction* notes_ = nullptr;
    QAction* compass_ = nullptr;
    std::array<QAction*, 3> zooms_{};
    QActionGroup* zoomGroup_ = nullptr;
    QList<QAction*> buttons_; // the tool bar's, in order
};

} // namespace vesk
