// The object popup of the main window: its entries for each item, its commands, and the
// narrative's item links that open it.
#include "MainWindowTest.h"
#include "widgets/HtmlPane.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QTextCursor>
#include <array>

namespace vesk::test {
namespace {

using Calls = std::vector<std::string>;
using VerbPopupTest = MainWindowTest;

// The captions of the popup's visible entries, in order, with the verbs they run.
std::vector<std::pair<QString, int>> shownEntries(QMenu* popup) {
    std::vector<std::pair<QString, int>> shown;
    for (QAction* entry : popup->actions())
        if (entry->isVisible())
            shown.emplace_back(entry->text(), entry->data().toInt());
    return shown;
}

TEST_F(VerbPopupTest, TheEntriesFollowTheItemTheCurrentVerbAndTheDefaultVerb) {
    constexpr std::array<int, 5> currentVerbs{1, 2, 4, 5, 51};
    constexpr std::array<int, 4> defaultVerbs{0, 3, 4, 58};
    // The default verb's entry (verbs above 3 only).
    const std::map<int, std::pair<QString, int>> defaultEntry{{4, {"Talk", 4}}, {58, {"Hit", 58}}};
    // The extra entry by current verb (rows) and default verb (columns); empty: hidden.
    const QString extra[5][4] = {
        {"", "", "", ""},                 // Examine
        {"", "", "", ""},                 // Take
        {"Talk", "Talk", "", "Talk"},     // Talk: not beside the same default verb
        {"Ask", "Ask", "Ask", "Ask"},     // Ask
        {"Give", "Give", "Give", "Give"}, // Give
    };
    // Talk To by kind (rows 1 to 4) and current verb (columns).
    const bool talkTo[4][5] = {{false, false, false, false, false},
                               {false, false, false, false, false},
                               {true, true, false, false, true},
                               {false, false, false, false, false}};
    for (int kind = 1; kind <= 4; ++kind)
        for (bool inEnvironment : {true, false})
            for (std::size_t v = 0; v < currentVerbs.size(); ++v)
                for (std::size_t d = 0; d < defaultVerbs.size(); ++d) {
                    const int verb = currentVerbs[v];
                    const int defaultVerb = defaultVerbs[d];
                    SCOPED_TRACE(testing::Message()
                                 << "kind " << kind << (inEnvironment ? " here" : " carried")
                                 << ", verb " << verb << ", default verb " << defaultVerb);
                    engine.defaultVerbs.clear();
                    if (kind <= 3) // rooms have no default verb
                        engine.defaultVerbs[{kind, 7}] = defaultVerb;
                    tools().chooseVerb(verb);
                    window.input()->openVerbPopup(inEnvironment, {7, kind});

                    std::vector<std::pair<QString, int>> wanted;
                    if (kind <= 3 && defaultEntry.count(defaultVerb))
                        wanted.push_back(defaultEntry.at(defaultVerb));
                    wanted.emplace_back("Examine", 1);
                    if (kind == 1)
                        wanted.emplace_back(inEnvironment ? "Take" : "Drop", inEnvironment ? 2 : 3);
                    if (talkTo[kind - 1][v])
                        wanted.emplace_back("Talk To", 4);
                    // A room has default verb 0, so Talk beside it is extra.
                    const QString extraCaption = kind == 4 ? extra[v][0] : extra[v][d];
                    if (!extraCaption.isEmpty())
                        wanted.emplace_back(extraCaption, verb);
                    EXPECT_EQ(shownEntries(window.verbPopup()), wanted);
                    EXPECT_EQ(state.PopupItemKind, kind);
                    EXPECT_EQ(state.PopupItemNumber, 7);
                    window.verbPopup()->hide();
                }
    EXPECT_TRUE(engine.calls.empty());
}

TEST_F(VerbPopupTest, ARightClickOpensThePopupWhereTheMouseIsAndAnEntryRunsItsVerb) {
    engine.defaultVerbs[{1, 4}] = 58;
    clickEntry(ItemListBox::Environment, "apple", Qt::RightButton);
    QMenu* popup = window.verbPopup();
    ASSERT_TRUE(popup->isVisible());
    const QPoint mouse = window.environmentList()->viewport()->mapToGlobal(
        window.environmentList()
            ->visualItemRect(entry(ItemListBox::Environment, "apple"))
            .center());
    EXPECT_EQ(window.input()->lastMousePosition(), mouse);
    EXPECT_EQ(shownEntries(popup),
              (std::vector<std::pair<QString, int>>{{"Hit", 58}, {"Examine", 1}, {"Take", 2}}));
    EXPECT_TRUE(engine.calls.empty());

    state.FirstItemKind = 3;
    popup->actions().front()->trigger();
    EXPECT_EQ(engine.takeCalls(),
              (Calls{"EchoVerbAndObject 58 4 1", "RunClickedCommand 58 4 1 -1 -1"}));
    EXPECT_EQ(state.FirstItemKind, -1);

    clickEntry(ItemListBox::Inventory, "brass lamp", Qt::RightButton);
    popup->findChild<QAction*>("mmiDrop")->trigger();
    EXPECT_EQ(engine.takeCalls(),
              (Calls{"EchoVerbAndObject 3 1 1", "RunClickedCommand 3 1 1 -1 -1"}));
}

TEST_F(VerbPopupTest, ANarrativeItemLinkOpensThePopupForItsItem) {
    HtmlPane* narrative = window.narrative();
    narrative->loadPage("<p><a href=\"2:3:7\">Zo\u00eb</a> and <a href=\"1:1:6\">a rope</a></p>");
    QTextCursor atLink(narrative->document());
    atLink.setPosition(1);
    const QPoint overLink = narrative->cursorRect(atLink).center();
    ASSERT_EQ(narrative->anchorAt(overLink), "2:3:7");
    QTest::mouseClick(narrative->viewport(), Qt::LeftButton, {}, overLink);
    QMenu* popup = window.verbPopup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(state.PopupItemKind, 3);
    EXPECT_EQ(state.PopupItemNumber, 7);
    EXPECT_EQ(window.input()->lastMousePosition(), narrative->viewport()->mapToGlobal(overLink));
    EXPECT_EQ(shownEntries(popup),
              (std::vector<std::pair<QString, int>>{{"Examine", 1}, {"Talk To", 4}}));
    popup->hide();

    // Only three whole numbers make an item link: the game's own links do nothing.
    for (const char* address : {"abc", "1:2", "1:2:3:4", "1:x:3", ""}) {
        SCOPED_TRACE(address);
        state.PopupItemKind = 0;
        emit narrative->linkClicked(address);
        EXPECT_FALSE(popup->isVisible());
        EXPECT_EQ(state.PopupItemKind, 0);
    }
    // The carried rope: Drop, not Take.
    emit narrative->linkClicked("1:1:6");
    EXPECT_EQ(shownEntries(popup),
              (std::vector<std::pair<QString, int>>{{"Examine", 1}, {"Drop", 3}}));
    EXPECT_TRUE(engine.calls.empty());
}

} // namespace
} // namespace vesk::test
