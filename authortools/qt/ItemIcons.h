#pragma once

#include "itemlist/ItemTree.h"

#include <QIcon>

namespace vesk {

// The picture of an item list's group node: objects, scenery, people, rooms or map levels; a
// null icon for NoTreeIcon. Painted by the program itself; needs the application object.
QIcon ItemTreeIconImage(TItemTreeIcon icon);

} // namespace vesk
