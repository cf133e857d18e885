#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTextBrowser>
#include <QTimer>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vesk {

// How a pane shows its text where the page itself says nothing.
struct PaneLook {
    QString FontName = "Times New Roman";
    int PointSize = 12;
    QColor Background = Qt::white;
    QColor Text = Qt::black;
    QColor Link = Qt::blue;
    bool UnderlineLinks = true;
    bool operator==(const PaneLook&) const = default;
};

// A pane that shows HTML written by a game, which is outside input: it follows no link and
// reads no file. Pictures come only from its owner's picture source, by the name the page
// gives; a page's BODY background picture is painted by the pane itself, tiled and fixed while
// the text scrolls, behind the document. A clicked link is handed to the owner as the text of
// its address, and nothing else happens.
class HtmlPane : public QTextBrowser {
    Q_OBJECT
public:
    // Gives the picture of a name; an empty image when there is none.
    using PictureSource = std::function<QImage(const QString& name)>;

    explicit HtmlPane(QWidget* parent = nullptr);

    void setPictureSource(PictureSource source) { pictures_ = std::move(source); }
    // Sets the default font and colours and shows the page again in them.
    void setLook(const PaneLook& look);
    const PaneLook& look() const { return look_; }

    // Shows a page and scrolls to its end.
    void loadPage(const QString& html);
    const QString& page() const { return page_; }

    // Shows a page written as lines, the first opening it (its BODY tag) and the last closing
    // it, and scrolls to its end. Each line between shows as blocks of its own, its one
    // trailing "<BR>" ending the last of them, so that a line's markup reaches no other line.
    // `linesAdded` counts the lines its writer has ever added to the page, each before its
    // second-to-last line, the oldest lines dropped from its front as it grows. Where the page
    // is the one shown before with the lines counted since added and lines dropped from its
    // front (a narrative that grew and was trimmed), only those lines change in the document:
    // the lines added are appended, and the lines dropped stay shown above the page until they
    // are more than a tenth of its lines, then go in one change. The newest lines shown are
    // always the page's, in its order. A page shown otherwise changed shows anew.
    void showLines(const std::deque<std::string>& page, std::uint64_t linesAdded);
    // Shows a page written as lines anew, whole, as showLines does a page it cannot continue:
    // for a page whose lines changed other than at its ends.
    void showLinesAnew(const std::deque<std::string>& page, std::uint64_t linesAdded);
    // Takes a page written as lines as showLinesAnew does, without showing it yet: for a page
    // whose new look comes next, and which setLook then shows, once. A page of fewer than two
    // lines, which shows as a whole page, shows at once.
    void setLines(const std::deque<std::string>& page, std::uint64_t linesAdded);
    // The BODY tag's background picture of the page shown; null without one.
    const QImage& backgroundPicture() const { return background_; }

signals:
    // A link of the page was clicked; its address as the page wrote it.
    void linkClicked(const QString& address);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QImage picture(const QString& name) const;
    // Replaces the document by this page, in the pane's look, scrolled to its end.
    void showDocument(const QString& html);
    // The page of the lines shown, as showLines builds it.
    QString linesPage() const;
    // Shows the page as the continuation of the lines shown; false where it is none (see
    // showLines): lines may have been dropped from the document by then, and the caller shows
    // the page anew.
    bool continueLines(const std::deque<std::string>& page, std::uint64_t linesAdded);
    // Drops the first `count` lines shown from the document. False, with the document left to
    // a full load, where the document does not hold the lines as expected.
    bool dropFirstLines(std::size_t count);
    // Gives the last line shown way to the lines of `page` from `from` on (but its closing
    // line). False, with the document left to a full load, where the document does not hold
    // the lines as expected.
    bool replaceLastLine(const std::deque<std::string>& page, std::size_t from);
    void scrollToEnd();
    // Lets the oldest lines that keep their glyphs (see replaceLastLine) let go of them, some at
    // a time, but for the newest lines shown.
    void releaseGlyphs();

    PictureSource pictures_;
    PaneLook look_;
    QString page_;
    // While the page was given as lines: its opening line and the lines between.
    bool linePage_ = false;
    std::string opening_;
    std::string closing_;
    std::deque<std::string> lines_;
    std::uint64_t linesAdded_ = 0; // the page's count of lines added when it was shown
    std::size_t glyphLines_ = 0;   // the newest lines shown, whose blocks keep their glyphs
    QTimer glyphRelease_;          // runs releaseGlyphs once no line was added for a while
    std::unique_ptr<QTextDocument> addedLines_; // reads the lines a turn adds
    QImage background_;
    QPixmap backgroundTiles_; // background_ as painted, converted once
    QString clickedAnchor_;   // the link under the mouse while a click is handled
};

} // namespace vesk
