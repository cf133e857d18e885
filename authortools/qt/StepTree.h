#pragma once

#include <QTreeWidget>

namespace vesk {

// The procedure viewer's tree of steps, one column. Each level indents its steps further: the
// column takes the width of its deepest and longest captions, and the tree scrolls sideways
// when that is more than it shows. Every scroll to a step (the debugger's selection, or the
// keys moving the current step) brings the step's caption into view sideways too; a click
// scrolls nothing.
class StepTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit StepTree(QWidget* parent);

    // Scrolls as the tree does, then sideways where the step's caption lies past the view's
    // edge, or left of it: the caption then begins an indentation from the view's left edge.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // Scrolls to a step's item as scrollTo does (scrollToItem scrolls as a plain tree does).
    void scrollToStep(const QTreeWidgetItem* item, ScrollHint hint = EnsureVisible);
};

} // namespace vesk
