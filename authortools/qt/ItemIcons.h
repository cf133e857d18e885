#pragma once

#include "itemlist/ItemTree.h"

#include <QIcon>

class QPainter;

namespace vesk {

// The picture of an item list's group node: objects, scenery, people, rooms or map levels; a
// null icon for NoTreeIcon. Painted by the program itself; needs the application object.
QIcon ItemTreeIconImage(TItemTreeIcon icon);

// A small picture of the testing views' trees: `paint` draws it antialiased on a transparent
// 16 by 16 square with a dark grey pen.
QIcon PaintedIcon(void (*paint)(QPainter& painter));

} // namespace vesk
