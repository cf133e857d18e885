#pragma once

#include "StateTypes.h"

#include <QListWidget>
#include <vector>

namespace vesk {

// An item list of the main window (inventory or environment): one row of 14 pixels per
// entry, each carrying its item. Besides the list's own signals it tells when the mouse
// enters, moves over and leaves it, and when a mouse button is pressed on it; a press first
// makes the entry under the mouse (or none) the selected one.
class ListBoxOver : public QListWidget {
    Q_OBJECT
public:
    static constexpr int RowHeight = 14;

    explicit ListBoxOver(QWidget* parent = nullptr);

    // Replaces the entries, in this order.
    void setEntries(const std::vector<ItemListEntry>& entries);
    // The item of an entry.
    static ItemRef itemOf(const QListWidgetItem* entry);
    // Selects the entry shown at a position of the viewport, or none below the last one.
    void selectEntryAt(const QPoint& position);
    // The selected entry; null when none is.
    QListWidgetItem* selectedEntry() const;

signals:
    void mouseEntered();
    void mouseLeft();
    // The mouse moved to this position of the viewport.
    void mouseMoved(const QPoint& position);
    // A button was pressed at this position of the viewport.
    void mousePressed(Qt::MouseButton button, const QPoint& position);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace vesk
