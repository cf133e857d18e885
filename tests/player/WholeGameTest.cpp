// The sample game played to its end through the player's real windows, from an empty data
// folder: installed from the command line, begun with New, the walkthrough's moves typed or
// clicked (a compass button, a verb button with a list entry, a narrative link's popup, Give
// with an entry of each list, the conversation by its links, the cut scene by Continue), Welcome
// and Continue, Save As and Load, the win's game-over window answered Exit, and New again. The
// moves, the modal windows' answers, the narrative with its pictures, the item lists, the status
// bar's score and clock and the sounds each move must show come from the walkthrough transcript
// that the headless player plays; the cut scene and the game-over window open over the
// narrative as it stands, the game's closing words included.
#include "MouseClicks.h"
#include "PlayerTest.h"
#include "StoreWindows.h"
#include "commands/Execute.h"
#include "dataset/Database.h"
#include "dataset/Statement.h"
#include "folder/DataFolder.h"
#include "game/Score.h"
#include "mainwindow/ListBoxOver.h"
#include "mainwindow/MainWindow.h"
#include "modals/ConversationWindow.h"
#include "modals/CutSceneWindow.h"
#include "start/StartScreen.h"
#include "widgets/HtmlPane.h"
#include "widgets/PanelStatusBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

// ----- The walkthrough transcript -----

// A window call of the transcript ("# NAME: TEXT" or "# NAME TEXT").
struct Call {
    QString Name;
    QString Text;
};

// What one line of the transcript's input led to: window calls and narrative lines (HTML).
struct Part {
    QString Input; // as typed, or a modal window's answer without its "!"
    std::vector<Call> Calls;
    QStringList Narrative;
};

// A move: the typed line with what it showed, then the answers to the modal windows it opened,
// each with what followed it.
struct Move {
    Part Typed;
    std::vector<Part> Answers;
};

Call readCall(const QString& line) {
    const QString call = line.mid(2);
    qsizetype end = 0;
    while (end < call.size() && call[end] != ' ' && call[end] != ':')
        ++end;
    QString text = call.mid(end);
    if (text.startsWith(':'))
        text.remove(0, 1);
    return {call.left(end), text.trimmed()};
}

// The transcript's moves; the game's opening is the first, with no input. Line breaks written
// as "\r" and "\n" are read back.
std::vector<Move> readWalkthrough() {
    QFile file(VESK_WALKTHROUGH);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    std::vector<Move> moves(1);
    for (QString line : QString::fromUtf8(file.readAll()).split('\n')) {
        line.replace("\\r", "\r").replace("\\n", "\n");
        if (line.startsWith("%%") || line.trimmed().isEmpty())
            continue;
        Move& move = moves.back();
        Part& part = move.Answers.empty() ? move.Typed : move.Answers.back();
        if (line.startsWith("> !"))
            move.Answers.push_back({line.mid(3), {}, {}});
        else if (line.startsWith("> "))
            moves.push_back({{line.mid(2), {}, {}}, {}});
        else if (line.startsWith("# "))
            part.Calls.push_back(readCall(line));
        else
            part.Narrative << line;
    }
    return moves;
}

// HTML as a pane shows it, as plain text with runs of blanks and line breaks as one blank.
QString shownText(const QString& html) {
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().simplified();
}

// The pictures a narrative line shows, by name ("<img src = 1>").
QStringList picturesIn(const QString& html) {
    QStringList names;
    static const QRegularExpression image("<img src = ([^ >]+)>");
    for (auto match = image.globalMatch(html); match.hasNext();)
        names << match.next().captured(1);
    return names;
}

// The names of an item list's entries, as a SetItemList call writes them ("name [kind:number]",
// joined by " | ").
QStringList entryNames(const QString& entries) {
    QStringList names;
    static const QRegularExpression address(" \\[\\d+:\\d+\\]$");
    for (QString entry : entries.split(" | ", Qt::SkipEmptyParts))
        names << entry.remove(address);
    return names;
}

// Every narrative line of a move, its answers' included, in order.
QStringList narrativeOf(const Move& move) {
    QStringList lines = move.Typed.Narrative;
    for (const Part& answer : move.Answers)
        lines << answer.Narrative;
    return lines;
}

// The texts of the calls of this name, in order.
QStringList callTexts(const Part& part, const QString& name) {
    QStringList texts;
    for (const Call& call : part.Calls)
        if (call.Name == name)
            texts << call.Text;
    return texts;
}

// ----- The test -----

constexpr const char* yardPosition = "yard.VSG";

// The size of the game's pictures.
const QString pictureSize = "400x240";

class WholeGameTest : public PlayerTest {
protected:
    StartScreen& start() const { return *program->startScreen(); }
    MainWindow& main() const { return *program->mainWindow(); }
    QString narrative() const { return ShownText(main().narrative()); }

    // The next move of the walkthrough, which must be the one typed as `typed`.
    const Move& nextMove(const QString& typed) {
        EXPECT_LT(next_, moves_.size());
        const Move& move = moves_.at(next_);
        EXPECT_EQ(move.Typed.Input.toStdString(), typed.toStdString());
        return move;
    }

    // After a move: the narrative ends with what the walkthrough shows for it, with its
    // pictures loaded, the status bar holds its score and clock, the item lists its entries, and
    // the walkthrough goes on with the next move.
    void expectMoveShown(const Move& move, const QStringList& narrativeLines) {
        const QString expected = shownText(narrativeLines.join(""));
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_TRUE(narrative().endsWith(expected))
            << "expected at the end: " << expected.toStdString()
            << "\nshown: " << narrative().right(expected.size() + 200).toStdString();
        if (main().isVisible()) // not once the game is left
            expectPicturesShown(picturesIn(narrativeLines.join("")));
        for (const Part* part : allParts(move))
            for (const Call& call : part->Calls)
                if (call.Name == "SetStatusText") // "PANEL: TEXT"
                    status_[call.Text.section(':', 0, 0).toInt()] =
                        call.Text.section(':', 1).trimmed();
                else if (call.Name == "SetItemList") // "LIST: ENTRY | ENTRY"
                    lists_[call.Text.section(':', 0, 0)] =
                        entryNames(call.Text.section(':', 1).trimmed());
        expectStatusShown();
        ++next_;
    }

    // The status bar's score and clock and the item lists as the walkthrough left them.
    void expectStatusShown() {
        for (int panel : {ScorePanel, TurnPanel})
            EXPECT_EQ(main().status()->panelText(panel).toStdString(),
                      status_[panel].toStdString());
        for (const auto& [name, entries] : lists_) {
            const ListBoxOver* list =
                name == "Environment" ? main().environmentList() : main().inventoryList();
            QStringList shown;
            for (int row = 0; row < list->count(); ++row)
                shown << list->item(row)->text();
            EXPECT_EQ(shown.join(" | ").toStdString(), entries.join(" | ").toStdString())
                << name.toStdString();
        }
    }

    // The narrative shows each of these pictures, loaded.
    void expectPicturesShown(const QStringList& pictures) const {
        for (const QString& picture : pictures)
            EXPECT_TRUE(picturesShown().contains(picture + " " + pictureSize))
                << "picture " << picture.toStdString() << " among "
                << picturesShown().join(", ").toStdString();
    }

    // The pictures the narrative shows, each as its pane loaded it: "NAME WIDTHxHEIGHT".
    QStringList picturesShown() const {
        QStringList pictures;
        QTextDocument* page = main().narrative()->document();
        for (QTextBlock block = page->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
                if (fragment.fragment().charFormat().isImageFormat()) {
                    const QString name = fragment.fragment().charFormat().toImageFormat().name();
                    const QImage image = qvariant_cast<QImage>(
                        page->resource(QTextDocument::ImageResource, QUrl(name)));
                    pictures << name + " " + QString::number(image.width()) + "x" +
                                    QString::number(image.height());
                }
        return pictures;
    }

    static std::vector<const Part*> allParts(const Move& move) {
        std::vector<const Part*> parts{&move.Typed};
        for (const Part& answer : move.Answers)
            parts.push_back(&answer);
        return parts;
    }

    // Queues the answers to the modal windows a move opens: the conversation's links, clicked
    // in one showing of its window, and the buttons of the cut scene and the game-over window.
    void queueAnswers(const Move& move) {
        const std::vector<const Part*> parts = allParts(move);
        std::vector<std::pair<const Part*, const Part*>> links; // (shown before, the answer)
        const auto answerLinks = [&] {
            if (!links.empty())
                modals.answerNext([this, links](QWidget* window) { clickLinks(window, links); });
            links.clear();
        };
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const Part& before = *parts[i - 1];
            const Part& answer = *parts[i];
            if (answer.Input.startsWith("link ")) {
                links.emplace_back(&before, &answer);
                continue;
            }
            answerLinks();
            ASSERT_TRUE(answer.Input.startsWith("button "));
            const QString button = answer.Input.mid(7);
            const QStringList cutScene = callTexts(before, "RunCutScene");
            const bool gameOver = !callTexts(before, "RunGameOver").isEmpty();
            // The window opens over the narrative as it stands: the move's lines so far.
            QStringList linesBefore;
            for (std::size_t j = 0; j < i; ++j)
                linesBefore << parts[j]->Narrative;
            const QString behind = shownText(linesBefore.join(""));
            const QStringList pictures = picturesIn(linesBefore.join(""));
            modals.answerNext(
                [this, button, cutScene, gameOver, behind, pictures](QWidget* window) {
                    EXPECT_FALSE(behind.isEmpty());
                    EXPECT_TRUE(narrative().endsWith(behind))
                        << "behind " << window->windowTitle().toStdString() << ": "
                        << narrative().right(behind.size() + 100).toStdString()
                        << "\nexpected at the end: " << behind.toStdString();
                    expectPicturesShown(pictures);
                    if (!cutScene.isEmpty()) {
                        // "caption | text"
                        const auto* scene = qobject_cast<CutSceneWindow*>(window);
                        EXPECT_NE(scene, nullptr);
                        if (scene) {
                            EXPECT_EQ(scene->windowTitle(), cutScene.front().section(" | ", 0, 0));
                            EXPECT_EQ(scene->pane()->toPlainText().simplified(),
                                      shownText(cutScene.front().section(" | ", 1)));
                        }
                    }
                    if (gameOver) {
                        EXPECT_EQ(window->windowTitle(), "Game Over");
                    }
                    ModalAnswerer::clickButton(window, button);
                });
        }
        answerLinks();
    }

    // In the conversation's window: each link clicked with the mouse, after which the
    // conversation pane ends with the lines the walkthrough shows for it.
    void clickLinks(QWidget* window,
                    const std::vector<std::pair<const Part*, const Part*>>& links) {
        auto* conversation = qobject_cast<ConversationWindow*>(window);
        ASSERT_NE(conversation, nullptr) << window->windowTitle().toStdString();
        const QStringList caption = callTexts(*links.front().first, "SetConversationCaption");
        if (!caption.isEmpty()) {
            EXPECT_EQ(conversation->windowTitle(), caption.front());
        }
        const auto expectConversationEndsWith = [conversation](const Part& part) {
            QStringList lines;
            for (const Call& call : part.Calls)
                if (call.Name == "AddConversationLine")
                    lines << QString(call.Text).remove(QRegularExpression("^highlighted: "));
            const QString shown = conversation->conversationPane()->toPlainText().simplified();
            EXPECT_TRUE(shown.endsWith(shownText(lines.join(" "))))
                << shown.toStdString() << "\nexpected: " << lines.join(" ").toStdString();
        };
        expectConversationEndsWith(*links.front().first);
        for (const auto& [before, answer] : links) {
            SCOPED_TRACE(answer->Input.toStdString());
            ClickAnchor(conversation->choicesPane(), answer->Input.mid(5));
            QCoreApplication::processEvents(); // the link goes to the engine after its click
            expectConversationEndsWith(*answer);
        }
        EXPECT_FALSE(conversation->isVisible());
    }

    // Plays the next move of the walkthrough by `action`, its modal windows answered as the
    // walkthrough does; the narrative then shows the move's lines, with the echo written as
    // `echo` when the action echoes otherwise than the typed line.
    void play(const QString& typed, const std::function<void()>& action,
              const std::pair<QString, QString>& echo = {}) {
        const Move& move = nextMove(typed);
        queueAnswers(move);
        action();
        EXPECT_TRUE(modals.allAnswered());
        QStringList lines = narrativeOf(move);
        if (!echo.first.isEmpty())
            lines.front().replace(">" + echo.first + "<", ">" + echo.second + "<");
        expectMoveShown(move, lines);
    }

    void typeLine(const QString& line) { TypeCommand(main().commandBox(), line); }

    // A move typed into the command box; "?" lines ask the game database and compare the
    // answer.
    void typed(const QString& line) {
        if (!line.startsWith("?")) {
            play(line, [&] { typeLine(line); });
            return;
        }
        const Move& move = nextMove(line);
        Statement query(program->data().SkeletonDB.handle(), line.mid(1).toStdString());
        ASSERT_TRUE(query.step());
        EXPECT_EQ(query.column(0).asString(), move.Typed.Narrative.join("").toStdString());
        ++next_;
    }

    // The game entered from the start screen; the room it resumes in is described as the
    // move before described it, in that move's last narrative line, after the room's picture
    // when it has one.
    void expectResumedIn(std::size_t describingMove, const QStringList& pictures = {}) {
        EXPECT_TRUE(main().isVisible());
        EXPECT_FALSE(start().isVisible());
        const QString description = shownText(narrativeOf(moves_.at(describingMove)).constLast());
        EXPECT_EQ(narrative().remove(QChar::ObjectReplacementCharacter).trimmed().toStdString(),
                  description.toStdString());
        EXPECT_EQ(picturesShown(), pictures);
    }

    // Answers the tutorial offer with "Maybe Later...", with "Don't ask me again" ticked or not.
    void putOffTutorial(bool dontAskAgain) {
        modals.answerNext([dontAskAgain](QWidget* offer) {
            EXPECT_EQ(offer->windowTitle(), "Getting Started...");
            offer->findChild<QCheckBox*>()->setChecked(dontAskAgain);
            ModalAnswerer::clickButton(offer, "Maybe Later...");
        });
    }

    std::vector<Move> moves_ = readWalkthrough();
    std::size_t next_ = 0;                 // the next move of the walkthrough to play
    std::map<int, QString> status_;        // the status bar's panels as the walkthrough set them
    std::map<int, QString> savedStatus_;   // ... when the position was saved
    std::map<QString, QStringList> lists_; // the item lists' entries, by list, as it set them
    std::map<QString, QStringList> savedLists_; // ... when the position was saved
    std::size_t savedNext_ = 0;                 // the move after the saved position
};

TEST_F(WholeGameTest, TheSampleGamePlayedThroughTheWindows) {
    ScratchFolder downloads;
    const fs::path gameFile = downloads / "gull point.vsk";
    fs::copy_file(VESK_SAMPLE_GAME, gameFile);
    const fs::path savedYard = downloads / yardPosition;
    const std::map<int, QString> noStatus;

    struct Step {
        const char* what;
        std::function<void()> play;
    };
    const Step steps[] = {
        {"install from the command line, the path in two pieces",
         [&] {
             makeProgram(folder.path(), QString::fromStdString(gameFile.string()).split(' '));
             ASSERT_TRUE(startProgram());
             EXPECT_EQ(start().windowTitle(), "Welcome to The Light at Gull Point");
             EXPECT_TRUE(start().isVisible());
             EXPECT_TRUE(start().newButton()->isEnabled());
         }},
        {"New, the tutorial put off",
         [&] {
             putOffTutorial(false);
             play("", [&] { start().newButton()->click(); });
             EXPECT_FALSE(start().isVisible());
             EXPECT_EQ(main().windowTitle(), "The Light at Gull Point - Untitled");
         }},
        {"talk to Morwenna: the conversation by its links", [&] { typed("talk to Morwenna"); }},
        {"x nets", [&] { typed("x nets"); }},
        {"take fish", [&] { typed("take fish"); }},
        {"east by the compass button",
         [&] {
             play("e", [&] { main().compassButton(3)->click(); }, {"E ", "East"});
         }},
        {"examine the boat from its narrative link's popup",
         [&] {
             play("examine boat", [&] {
                 ClickAnchor(main().narrative(), "2:2:2");
                 ASSERT_TRUE(main().verbPopup()->isVisible());
                 main().verbPopup()->findChild<QAction*>("mmiExamine")->trigger();
             });
         }},
        {"take the lantern by the Take/Drop button and its list entry",
         [&] {
             play("take lantern", [&] {
                 ClickVerbButton(main(), VerbTake);
                 ClickEntry(main().environmentList(), "storm lantern");
             });
         }},
        {"take oil can", [&] { typed("take oil can"); }},
        {"w", [&] { typed("w"); }},
        {"Welcome, then Continue: the tutorial offered again and put off for good",
         [&] {
             main().welcomeAction()->trigger();
             EXPECT_TRUE(start().isVisible());
             EXPECT_FALSE(main().isVisible());
             putOffTutorial(true);
             start().continueButton()->click();
             EXPECT_TRUE(modals.allAnswered());
             expectResumedIn(next_ - 1, {"1 " + pictureSize});
             expectStatusShown();
         }},
        {"n", [&] { typed("n"); }},
        {"n", [&] { typed("n"); }},
        {"Save As in the yard",
         [&] {
             const QString shownBefore = narrative();
             files.saves.push_back(savedYard);
             main().saveAsMenuAction()->trigger();
             EXPECT_TRUE(fs::exists(savedYard));
             EXPECT_EQ(main().windowTitle(), "The Light at Gull Point - yard");
             EXPECT_EQ(narrative(), shownBefore);
             savedStatus_ = status_;
             savedLists_ = lists_;
             savedNext_ = next_;
         }},
        {"w", [&] { typed("w"); }},
        {"Welcome, then Load the yard's position, not saving the game",
         [&] {
             main().welcomeAction()->trigger();
             modals.clickNext("No");
             files.opens.push_back(savedYard);
             start().loadButton()->click();
             EXPECT_TRUE(modals.allAnswered());
             next_ = savedNext_;
             status_ = savedStatus_;
             lists_ = savedLists_;
             expectResumedIn(next_ - 1);
             expectStatusShown();
         }},
        {"the rest of the walkthrough typed, but the fish given by the Give button, the fish's "
         "entry in the inventory and the cat's in the environment; to the cut scene and the "
         "game-over window's Exit, with the church bell on the way and the boat's horn at the end",
         [&] {
             while (next_ < moves_.size() && !HasFatalFailure()) {
                 const QString input = moves_[next_].Typed.Input;
                 SCOPED_TRACE(input.toStdString());
                 if (input == "give fish to cat")
                     play(input, [&] {
                         main().toolAction(51)->trigger();
                         ClickEntry(main().inventoryList(), "silver fish");
                         ClickEntry(main().environmentList(), "Tom's grey cat");
                     });
                 else
                     typed(input);
             }
             EXPECT_NE(program->state().GameState, GameRunning);
             EXPECT_TRUE(start().isVisible());
             EXPECT_FALSE(main().isVisible());
             EXPECT_EQ(sounds.played, (std::vector<std::string>{"church bell", "boat horn"}));
         }},
        {"New again starts the game afresh",
         [&] {
             next_ = 0;
             status_ = noStatus;
             lists_.clear();
             play("", [&] { start().newButton()->click(); });
             EXPECT_EQ(program->state().GameState, GameRunning);
             EXPECT_EQ(program->state().GameTurn, 1);
             EXPECT_EQ(main().inventoryList()->findItems("storm lantern", Qt::MatchExactly).size(),
                       0);
             EXPECT_EQ(main().environmentList()->findItems("Morwenna", Qt::MatchExactly).size(), 1);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.play();
        if (HasFatalFailure())
            return;
    }
    // The modal windows, by caption (a message box by its text), in the order they showed.
    std::vector<std::string> shown;
    for (const SeenModal& seen : modals.seen())
        shown.push_back((seen.Text.isEmpty() ? seen.Title : seen.Text).toStdString());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Getting Started...", "Morwenna on the quay", "Getting Started...",
                         "Current game is not saved.  Save now?", "The light of Gull Point",
                         "The Light at Gull Point", "Game Over"}));
}

} // namespace
} // namespace vesk::test
