/*
 * A list widget whose entries carry an item's number and kind in two user data roles, written by
 * setEntries and read back by itemOf. Mouse tracking makes move events arrive with no button held;
 * they are passed on as mouseMoved. A press selects the entry under it before mousePressed is
 * emitted. selectedEntry counts the current entry only while it is also selected.
 */
#include "mainwindow/ListBoxOver.h"

#include <QMouseEvent>

namespace vesk {

namespace {

// The roles of an entry's data that hold its item's number and kind.
constexpr int itemNumberRole = Qt::UserRole;
constexpr int itemKindRole = Qt::UserRole + 1;

} // namespace

ListBoxOver::ListBoxOver(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    // The style sheet fixes each row at RowHeight pixels, and uniform item sizes let the view take
    // that one height for every row.
    setStyleSheet(QString("QListWidget::item { height: %1px; }").arg(RowHeight));
    setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void ListBoxOver::setEntries(const std::vector<ItemListEntry>& entries) {
    // Clearing deletes the previous entries, so pointers to them must not be kept across this
    // call.
    clear();
    for (const ItemListEntry& entry : entries) {
        auto* item = new QListWidgetItem(QString::fromStdString(entry.Name), this);
        item->setData(itemNumberRole, entry.Item.number);
        item->setData(itemKindRole, static_cast<int>(entry.Item.kind));
    }
}

ItemRef ListBoxOver::itemOf(const QListWidgetItem* entry) {
    // Number and kind come back as ints from the two roles, mirroring setEntries.
    return {entry->data(itemNumberRole).toInt(), entry->data(itemKindRole).toInt()};
}

void ListBoxOver::selectEntryAt(const QPoint& position) {
    QListWidgetItem* entry = itemAt(position);
    // Nothing changes when the entry under the mouse is already current and selected, or when
    // there is neither a current entry nor one under the mouse.
    if (entry == currentItem() && (!entry || entry->isSelected()))
        return;
    setCurrentItem(entry);
    // Making no entry current does not by itself remove an earlier selection, so it is cleared
    // here.
    if (!entry)
        clearSelection();
}

QListWidgetItem* ListBoxOver::selectedEntry() const {
    QListWidgetItem* entry = currentItem();
    return entry && entry->isSelected() ? entry : nullptr;
}

void ListBoxOver::enterEvent(QEnterEvent* event) {
    QListWidget::enterEvent(event);
    emit mouseEntered();
}

void ListBoxOver::leaveEvent(QEvent* event) {
    QListWidget::leaveEvent(event);
    emit mouseLeft();
}

void ListBoxOver::mouseMoveEvent(QMouseEvent* event) {
    // Hovering selects, so no drag selection from the base class.
    emit mouseMoved(event->position().toPoint());
}

// The base press handler is not called, so a press selects only through selectEntryAt.
void ListBoxOver::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    selectEntryAt(position);
    emit mousePressed(event->button(), position);
}

} // namespace vesk
