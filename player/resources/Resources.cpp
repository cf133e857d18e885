#include "resources/Resources.h"

#include <QPixmap>

static void initPlayerResources() {
    Q_INIT_RESOURCE(player);
}

namespace vesk {

namespace {

void ensureResources() {
    static const bool loaded = (initPlayerResources(), true);
    (void)loaded;
}

} // namespace

PlayerCursors LoadPlayerCursors() {
    ensureResources();
    // The hand points with its finger tip; use-with with the tip of its arrow.
    return {QCursor(QPixmap(":/cursors/RMNCRHAND.png"), 11, 1),
            QCursor(QPixmap(":/cursors/RMNCRUSEWITH.png"), 1, 1)};
}

QImage FrontPicture() {
    ensureResources();
    return QImage(":/pictures/front.png");
}

QImage LanternPicture() {
    ensureResources();
    return QImage(":/pictures/lantern.png");
}

} // namespace vesk
