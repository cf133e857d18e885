#pragma once

#include <QString>
#include <Qt>

namespace vesk {
class HtmlPane;
class ListBoxOver;
class MainWindow;
} // namespace vesk

namespace vesk::test {

// Clicks the last link to `address` in a pane, scrolled into view, with the mouse.
void ClickAnchor(HtmlPane* pane, const QString& address);

// Clicks the entry of this name in an item list with the mouse button.
void ClickEntry(ListBoxOver* list, const QString& name, Qt::MouseButton button = Qt::LeftButton);

// Clicks the tool bar's button of this verb.
void ClickVerbButton(MainWindow& main, int verb);

} // namespace vesk::test
