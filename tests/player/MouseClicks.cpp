/*
 * Test helpers that reach the player's widgets through real mouse events or a button's own click,
 * so the widgets' handlers run as they would for a user. Each one finds its target first and
 * returns early with a failed assertion when the target is missing.
 */
#include "MouseClicks.h"

#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainWindow.h"
#include "widgets/HtmlPane.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vesk::test {

void ClickAnchor(HtmlPane* pane, const QString& address) {
    int position = -1;
    // The loops never break, so a later fragment with the same address overwrites the position and
    // the last link wins. The +1 puts the cursor one character inside the link, not on its leading
    // edge, where anchorAt could miss it.
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().anchorHref() == address)
                position = fragment.fragment().position() + 1;
    ASSERT_GE(position, 0) << "no link " << address.toStdString();
    QTextCursor at(pane->document());
    at.setPosition(position);
    pane->setTextCursor(at);
    pane->ensureCursorVisible();
    const QPoint place = pane->cursorRect(at).center();
    ASSERT_EQ(pane->anchorAt(place), address);
    QTest::mouseClick(pane->viewport(), Qt::LeftButton, {}, place);
}

void ClickEntry(ListBoxOver* list, const QString& name, Qt::MouseButton button) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    QTest::mouseClick(list->viewport(), button, {}, list->visualItemRect(found.front()).center());
}

void ClickVerbButton(MainWindow& main, int verb) {
    auto* button =
        qobject_cast<QToolButton*>(main.toolBar()->widgetForAction(main.toolAction(verb)));
    ASSERT_NE(button, nullptr) << "no button of verb " << verb;
    button->click();
}

} // namespace vesk::test
