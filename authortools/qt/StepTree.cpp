#include "qt/StepTree.h"

#include <QHeaderView>
#include <QScrollBar>

namespace vesk {

StepTree::StepTree(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

// The tree's own scrolling shows a column wider than the view from its left end, where a deep
// step shows only its indentation.
void StepTree::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QTreeWidget::scrollTo(index, hint);
    if (!index.isValid())
        return;
    const int left = visualRect(index).left();
    if (left >= 0 && left <= viewport()->width() * 2 / 3)
        return;
    QScrollBar* sideways = horizontalScrollBar();
    sideways->setValue(sideways->value() + left - indentation());
}

void StepTree::scrollToStep(const QTreeWidgetItem* item, ScrollHint hint) {
    scrollTo(indexFromItem(item), hint);
}

} // namespace vesk
