#pragma once

#include <functional>

class QTabWidget;
class QWidget;

namespace vesk {

class MapActions;
class MapPage;

// What the Map page at work reaches of the window that hosts the page (the main window), as
// the program hands it down: the window outlives the map.
struct MapHost {
    // The hosting window, beside which the floating windows are placed.
    QWidget& Window;
    // Its page control and, on it, the Main Game page and the Map page.
    QTabWidget& Pages;
    QWidget& MainGameTab;
    QWidget& MapTab;
    // The Map page's level tabs.
    MapPage& Levels;
    // The map commands of the window's menus and tool bar.
    MapActions& Actions;
    // Shows the window's menus and tool buttons of the page shown: the Main Game page's, or the
    // Map's.
    std::function<void(bool mainPageShown)> ShowPageControls;
};

} // namespace vesk
