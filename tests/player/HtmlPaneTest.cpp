// HTML panes show game text, which is outside input: pictures only from their owner, no
// followed links, a fixed background picture, and the end of the page in view.
#include "widgets/HtmlPane.h"

#include "PlayerTest.h"
#include "mainwindow/MainWindow.h"
#include "narrative/Narrative.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vesk::test {
namespace {

namespace fs = std::filesystem;

QImage filled(const QColor& colour, QSize size = {40, 40}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A tile whose upper half is red and lower half blue: any shift of it shows.
QImage stripedTile() {
    QImage tile(16, 16, QImage::Format_RGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            tile.setPixel(x, y, y < 8 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    return tile;
}

int pixelsOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

class HtmlPaneTest : public ::testing::Test {
protected:
    void SetUp() override {
        pane.resize(300, 200);
        pane.setPictureSource([this](const QString& name) {
            asked << name;
            if (name == "1")
                return filled(Qt::green);
            if (name == "7")
                return stripedTile();
            return QImage();
        });
        pane.show();
    }
    QImage shown() { return pane.viewport()->grab().toImage(); }

    HtmlPane pane;
    QStringList asked;
};

TEST_F(HtmlPaneTest, PicturesComeFromTheOwnerByName) {
    pane.loadPage("<body><img src = 1></body>");
    EXPECT_EQ(asked, QStringList{"1"});
    EXPECT_GT(pixelsOf(shown(), qRgb(0, 255, 0)), 1000);
}

TEST_F(HtmlPaneTest, PagesReadNoFileAndOpenNothing) {
    ScratchFolder folder;
    const fs::path red = folder.path() / "red.png";
    filled(Qt::red).save(QString::fromStdString(red.string()));
    writeFile(folder.path() / "page.html", "<body>Another page</body>");
    const QString redPath = QString::fromStdString(red.string());
    struct Case {
        const char* what;
        QString page;
        QString askedName;
    } cases[] = {
        {"an absolute path", "<body><img src=\"" + redPath + "\"></body>", redPath},
        {"a file address", "<body><img src=\"file://" + redPath + "\"></body>",
         "file://" + redPath},
        {"a picture that is no number, after one that is",
         "<body><img src=1><img src=\"roses\"></body>", "roses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        asked.clear();
        pane.loadPage(c.page);
        EXPECT_TRUE(asked.contains(c.askedName)) << asked.join(",").toStdString();
        EXPECT_EQ(pixelsOf(shown(), qRgb(255, 0, 0)), 0);
    }
    // The last page: the green picture once, the name that is no picture shows nothing more.
    EXPECT_LT(pixelsOf(shown(), qRgb(0, 255, 0)), 40 * 40 + 1);

    // A link to a file is handed to the owner and followed nowhere.
    QSignalSpy clicked(&pane, &HtmlPane::linkClicked);
    const QString link = "file://" + QString::fromStdString((folder.path() / "page.html").string());
    pane.loadPage("<body><a href=\"" + link + "\">LINKLINKLINK</a></body>");
    QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.front().front().toString(), link);
    EXPECT_TRUE(pane.toPlainText().contains("LINKLINKLINK"));
    EXPECT_TRUE(pane.source().isEmpty());
}

TEST_F(HtmlPaneTest, TheNarrativeActsOnlyOnItemLinks) {
    MainWindow main;
    main.show();
    QSignalSpy items(&main, &MainWindow::itemLinkClicked);
    for (const QString& address : {QString("file:///etc/hostname"), QString("2:1"),
                                   QString("a:1:3"), QString("2:1:3:4"), QString("2:1:3")})
        emit main.narrative()->linkClicked(address);
    ASSERT_EQ(items.count(), 1);
    EXPECT_EQ(items.front(), (QList<QVariant>{2, 1, 3}));
}

TEST_F(HtmlPaneTest, TheBackgroundPictureStaysWhileTheTextScrolls) {
    QString page = "<BODY background=\"7\" bgproperties=\"fixed\">Top";
    for (int line = 0; line < 80; ++line)
        page += "<BR>.";
    pane.loadPage(page + "</BODY>");
    EXPECT_EQ(pane.backgroundPicture().size(), QSize(16, 16));
    QScrollBar* bar = pane.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);
    EXPECT_EQ(bar->value(), bar->maximum());             // a loaded page shows its end
    const QPoint spot(pane.viewport()->width() - 20, 4); // right of every line of text
    const QRgb before = shown().pixel(spot);
    EXPECT_EQ(before, qRgb(255, 0, 0));
    bar->setValue(bar->value() - 5);
    EXPECT_EQ(shown().pixel(spot), before);
    bar->setValue(bar->value() - 7);
    EXPECT_EQ(shown().pixel(spot), before);
    EXPECT_EQ(shown().pixel(spot.x(), 12), qRgb(0, 0, 255));
}

TEST_F(HtmlPaneTest, TheLookGivesTheDefaultColoursAndFont) {
    pane.setLook(
        {"Liberation Serif", 28, QColor(10, 20, 30), QColor(250, 240, 0), QColor(0, 200, 200)});
    pane.loadPage("<body>MMMM <a href=\"2:1:1\">MMMM</a></body>");
    const QImage image = shown();
    EXPECT_EQ(image.pixel(image.width() - 5, image.height() - 5), qRgb(10, 20, 30));
    EXPECT_GT(pixelsOf(image, qRgb(250, 240, 0)), 50);
    EXPECT_GT(pixelsOf(image, qRgb(0, 200, 200)), 50);
    const QTextCharFormat text = pane.document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(text.fontFamilies().toStringList().value(0), "Liberation Serif");
    EXPECT_EQ(text.fontPointSize(), 28);
}

// A narrative pane that is given each new narrative as the game goes on holds the document that
// a pane shown the whole narrative at once holds, but for the lines dropped from the
// narrative's front, which may stay above it until they are a tenth of it: after turns that
// add lines, trims of the oldest, clears, new looks and background pictures. Ordinary turns
// leave the earlier text be.
TEST_F(HtmlPaneTest, AGrowingNarrativeShowsAsTheWholePageWould) {
    SharedState state;
    state.MaxNarrativeLines = 30;
    state.KeepNarrativeLog = true; // every line the narrative had, in order
    int sizeBefore = 0;
    int largestRemoval = 0;
    QObject::connect(
        pane.document(), &QTextDocument::contentsChange, &pane,
        [&](int, int removed, int) { largestRemoval = std::max(largestRemoval, removed); });
    const auto turn = [&](std::vector<std::string> lines) {
        for (const std::string& line : lines)
            AppendNarrative(state, line);
        sizeBefore = pane.document()->characterCount();
        largestRemoval = 0;
        pane.showLines(state.NarrativeList, state.NarrativeLinesAdded);
    };
    // The narrative's page with `above` lines of the narrative before its first one.
    const auto pageWith = [&](std::size_t above) {
        NarrativeLines page = state.NarrativeList;
        const std::vector<std::string>& log = state.NarrativeLog;
        const std::size_t first = log.size() - (page.size() - 3) - above;
        // (An empty range inserted into a deque's first half can empty the element before it.)
        if (above > 0)
            page.insert(page.begin() + 1, log.begin() + static_cast<std::ptrdiff_t>(first),
                        log.begin() + static_cast<std::ptrdiff_t>(first + above));
        return page;
    };
    // The pane holds the whole page, with no more than a tenth of its lines of the lines
    // before it above.
    const auto same = [&](const char* what) {
        SCOPED_TRACE(what);
        const std::size_t pageLines = state.NarrativeList.size() - 3;
        const std::string shown = pane.document()->toHtml().toStdString();
        std::string nearest; // the whole page's document, to show where none is the same
        bool found = false;
        for (std::size_t above = 0; !found && above <= pageLines / 10; ++above) {
            if (above + pageLines > state.NarrativeLog.size())
                break;
            HtmlPane whole;
            whole.setLook(pane.look());
            whole.setPictureSource([](const QString& name) {
                return name == "7" ? stripedTile() : filled(Qt::green);
            });
            whole.showLines(pageWith(above), 0);
            const std::string wanted = whole.document()->toHtml().toStdString();
            found = shown == wanted && pane.toPlainText() == whole.toPlainText();
            if (above == 0)
                nearest = wanted;
        }
        EXPECT_TRUE(found) << shown << "\n\nthe whole page:\n" << nearest;
        EXPECT_EQ(pane.verticalScrollBar()->value(), pane.verticalScrollBar()->maximum());
    };
    const std::vector<std::string> room = {
        "<BR><I><B><font color=\"#16FA22\">Look </font></B></I>",
        "<p ALIGN=CENTER><img src = 1></p>You are on the quay.<BR><BR>You can see a <a "
        "href=\"2:2:1\">heap of nets</a> and <a href=\"2:3:2\">Morwenna</a>. ",
    };
    const std::vector<std::string> odd = {
        "<center>The bell rings.</center>",
        "<b>An open tag",
        "and the text after it",
        "A closing tag too many</div></font>",
        "",
        "<p>A paragraph</p>and more<BR><BR>",
        "<ul><li>a list",
    };

    ClearNarrative(state);
    turn({"A night of storm.<BR><BR>Type help."});
    same("the first line");
    for (int i = 0; i < 4; ++i)
        turn(room);
    same("turns before the narrative is full");
    turn(odd);
    same("markup of all kinds");
    for (int i = 0; i < 14; ++i)
        turn(room);
    ASSERT_EQ(state.NarrativeList.size(), 30U);
    same("turns that trim the oldest lines");
    turn({"Wait."});
    EXPECT_LT(largestRemoval, sizeBefore / 4) << "the turn loaded the whole page again";
    same("a turn that adds one line and drops one");
    state.MaxNarrativeLines = 200;
    turn(odd);
    same("a turn after the number of lines grew");
    state.BackgroundImage = 7;
    turn(room);
    same("a background picture");
    pane.setLook({"Liberation Serif", 16, Qt::black, Qt::white, Qt::yellow, false});
    same("a new look");
    turn(room);
    same("a turn in the new look");
    ClearNarrative(state);
    turn({});
    same("a cleared narrative");
    turn(room);
    same("a turn after the clear");
    turn({});
    same("a turn that adds nothing");
}

// Many turns that each add a line or a few to a narrative of 200 lines: the newest lines the
// pane shows are always the narrative's, in its order, none lost and none doubled; above them
// only the lines just before, at most a tenth of the page, which go in batches.
TEST_F(HtmlPaneTest, AfterManyTrimsTheNewestLinesShownAreTheNarratives) {
    SharedState state;
    state.MaxNarrativeLines = 203; // 200 lines of text
    int frontRemovals = 0;
    QObject::connect(pane.document(), &QTextDocument::contentsChange, &pane,
                     [&](int from, int removed, int) {
                         if (from == 0 && removed > 0)
                             ++frontRemovals;
                     });
    const QRegularExpression numbered("Line (\\d+)\\.");
    int added = 0;
    for (int turn = 1; turn <= 600; ++turn) {
        for (int line = 0; line <= turn % 3; ++line)
            AppendNarrative(state, "Line " + std::to_string(++added) + ".");
        pane.showLines(state.NarrativeList, state.NarrativeLinesAdded);

        std::vector<int> shown;
        for (const QRegularExpressionMatch& match : numbered.globalMatch(pane.toPlainText()))
            shown.push_back(match.captured(1).toInt());
        ASSERT_FALSE(shown.empty());
        const int pageLines = std::min(added, 200);
        bool inOrder = shown.back() == added;
        for (std::size_t i = 1; i < shown.size(); ++i)
            inOrder = inOrder && shown[i] == shown[i - 1] + 1;
        ASSERT_TRUE(inOrder) << "turn " << turn << ": lines " << shown.front() << " to "
                             << shown.back() << " of " << added;
        ASSERT_GE(static_cast<int>(shown.size()), pageLines) << "turn " << turn;
        ASSERT_LE(static_cast<int>(shown.size()), pageLines + pageLines / 10) << "turn " << turn;
    }
    EXPECT_GT(frontRemovals, 0) << "the lines above went";
    EXPECT_LT(frontRemovals, 600 / 5) << "in batches";
}

// A page of fewer than ten lines, whose tenth is no line, keeps no line above it: after every
// turn that trims the narrative, the pane shows exactly the lines it keeps.
TEST_F(HtmlPaneTest, ASmallPageShowsExactlyTheKeptLinesAfterEveryTrim) {
    const QRegularExpression numbered("Line (\\d+)\\.");
    for (const int kept : {1, 2, 5, 9}) {
        SCOPED_TRACE("lines kept: " + std::to_string(kept));
        // The narrative as the engine keeps it: its frame, and its newest `kept` lines between.
        NarrativeLines page = {"<BODY>", NarrativeAnchorLine, NarrativeEndLine};
        std::uint64_t linesAdded = 0;
        for (int turn = 1; turn <= 12; ++turn) {
            for (int line = 0; line < 1 + turn % 3; ++line) {
                page.insert(page.end() - 2, "Line " + std::to_string(++linesAdded) + ".<BR>");
                if (page.size() > static_cast<std::size_t>(kept) + 3)
                    page.erase(page.begin() + 1);
            }
            pane.showLines(page, linesAdded);

            std::vector<int> shown;
            for (const QRegularExpressionMatch& match : numbered.globalMatch(pane.toPlainText()))
                shown.push_back(match.captured(1).toInt());
            std::vector<int> wanted;
            for (auto line = static_cast<int>(linesAdded) - static_cast<int>(page.size()) + 4;
                 line <= static_cast<int>(linesAdded); ++line)
                wanted.push_back(line);
            ASSERT_EQ(shown, wanted) << "turn " << turn;
        }
    }
}

// The lines a turn adds keep the glyphs their layout shaped, for the paints that show them;
// once no line was added for a while, all but the newest hundred let go of theirs, and the pane
// shows the same.
TEST_F(HtmlPaneTest, AddedLinesKeepTheirGlyphsUntilThePaneIsIdle) {
    SharedState state;
    state.MaxNarrativeLines = 603; // 600 lines of text
    int added = 0;
    const auto turn = [&](int lines) {
        for (int line = 0; line < lines; ++line)
            AppendNarrative(state, "Line " + std::to_string(++added) + ".");
        pane.showLines(state.NarrativeList, state.NarrativeLinesAdded);
    };
    // The numbers of the lines whose blocks keep their glyphs, oldest first.
    const auto keeping = [&] {
        std::vector<int> numbers;
        const QRegularExpression numbered("^Line (\\d+)\\.$");
        for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
            const QRegularExpressionMatch match = numbered.match(block.text());
            if (match.hasMatch() && block.layout()->cacheEnabled())
                numbers.push_back(match.captured(1).toInt());
        }
        return numbers;
    };
    const auto numbersFrom = [](int first, int last) {
        std::vector<int> numbers;
        for (int number = first; number <= last; ++number)
            numbers.push_back(number);
        return numbers;
    };

    turn(50); // shown whole: no line added to the pane yet
    EXPECT_TRUE(keeping().empty());
    for (int i = 0; i < 250; ++i)
        turn(2);
    EXPECT_EQ(keeping(), numbersFrom(51, 550)) << "the lines added keep their glyphs";

    const QImage before = shown();
    const QString html = pane.document()->toHtml();
    EXPECT_TRUE(QTest::qWaitFor([&] { return keeping().size() == 100; }, 5000));
    EXPECT_EQ(keeping(), numbersFrom(451, 550)) << "the newest hundred keep theirs";
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(pane.document()->toHtml(), html);
    EXPECT_EQ(pane.verticalScrollBar()->value(), pane.verticalScrollBar()->maximum());

    turn(3);
    EXPECT_EQ(keeping(), numbersFrom(451, 553));
    pane.showLinesAnew(state.NarrativeList, state.NarrativeLinesAdded);
    EXPECT_TRUE(keeping().empty()) << "a page shown anew keeps none";
}

// A pipe in a folder of its own that notes whether anything opened it to read, while it lives.
class WatchedPipe {
public:
    WatchedPipe() : path_((folder_.path() / "watched").string()) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        watcher_ = std::thread([this] {
            while (!done_) {
                // Opening the writing end succeeds only while a reader has the pipe open.
                const int end = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
                if (end >= 0) {
                    opened_ = true;
                    ::close(end);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    ~WatchedPipe() {
        done_ = true;
        watcher_.join();
    }
    bool made() const { return made_; }
    QString path() const { return QString::fromStdString(path_); }
    bool opened() const { return opened_; }

private:
    ScratchFolder folder_;
    std::string path_;
    bool made_ = false;
    std::atomic<bool> opened_ = false;
    std::atomic<bool> done_ = false;
    std::thread watcher_;
};

// Whatever file a page names (a pipe here, which shows any reader) is not read: not as a style
// sheet the page links, nor as the BODY background of the lines a turn adds, which are read
// apart from the page shown before them.
TEST_F(HtmlPaneTest, NoFileAPageNamesIsRead) {
    const auto linked = [&](const QString& file) {
        pane.loadPage("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"" + file +
                      "\"></head><body>Linked</body></html>");
    };
    const auto turnBehind = [&](const QString& file) {
        NarrativeLines page = {"<BODY background=\"" + file.toStdString() + "\">",
                               "The first line.<BR>", NarrativeAnchorLine, NarrativeEndLine};
        pane.showLines(page, 1);
        page.insert(page.end() - 2, "The second line.<BR>");
        pane.showLines(page, 2);
        EXPECT_TRUE(pane.toPlainText().contains("The second line."));
    };
    struct Case {
        const char* what;
        std::function<void(const QString& file)> show;
    };
    const std::vector<Case> cases = {
        {"a style sheet the page links", linked},
        {"the BODY background of the lines a turn adds", turnBehind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WatchedPipe pipe;
        ASSERT_TRUE(pipe.made());
        c.show(pipe.path());
        pane.grab();
        EXPECT_FALSE(pipe.opened()) << "the file was opened";
    }
}

} // namespace
} // namespace vesk::test
