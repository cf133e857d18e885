#include "widgets/HtmlPane.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <string_view>
#include <vector>

namespace vesk {

namespace {

// The value of the background attribute of the page's BODY tag; empty without one.
QString bodyBackground(const QString& html) {
    static const QRegularExpression body(
        R"re(<body\b[^>]*?\bbackground\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = body.match(html);
    if (!match.hasMatch())
        return {};
    for (int group = 1; group <= 3; ++group)
        if (match.capturedLength(group) > 0)
            return match.captured(group);
    return {};
}

QString defaultStyleSheetOf(const PaneLook& look) {
    return QString("body { font-family: \"%1\"; font-size: %2pt; color: %3; } a { color: %4;%5 }")
        .arg(look.FontName)
        .arg(look.PointSize)
        .arg(look.Text.name(), look.Link.name(),
             look.UnderlineLinks ? QString() : QString(" text-decoration: none;"));
}

// The user state that marks the first block of each line of a page given as lines: a page's
// own markup hardly sets this one.
constexpr int LineStartState = 0x4c53;

// Lines added to a page given as lines keep the glyphs their layout shaped, so that painting
// them need not shape them again; the oldest of them let go of theirs once no line was added
// for a while, all but the newest lines, a batch at a time (a line's glyphs take several times
// the memory of its text).
constexpr std::size_t linesKeepingGlyphs = 100;
constexpr std::size_t glyphLinesReleasedAtOnce = 200;
constexpr int glyphReleaseIdleMs = 500;
constexpr int glyphReleaseNextBatchMs = 20;

// A line of a page given as lines, as blocks of its own: the one "<BR>" that ends a line ends
// its last block instead of adding an empty line to it.
QString lineBlocks(const std::string& line) {
    std::string_view text(line);
    if (text.size() >= 4 &&
        QByteArrayView(text.substr(text.size() - 4)).compare("<BR>", Qt::CaseInsensitive) == 0)
        text.remove_suffix(4);
    return QString("<div style=\"-qt-user-state:%1\">").arg(LineStartState) +
           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) + "</div>\n";
}

// A document that reads the lines a turn adds, for them to be copied into the shown one. It is
// never laid out nor painted: whatever its page names (a BODY background, a style sheet) it loads
// as nothing, reading no file.
class AddedLinesReader : public QTextDocument {
public:
    AddedLinesReader() { setUndoRedoEnabled(false); }

protected:
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Qt's reading of HTML gives each picture a frame of its own, even one in the flow of the text.
// A document's frames are looked through whole at each change and as it is laid out, so a
// narrative with many pictures grows slow to add to: pictures in the flow of the text are made
// plain inline pictures, which show the same, while floating ones keep their frames.
void makeInlinePicturesPlain(QTextDocument& document) {
    struct Picture {
        int Position;
        QTextCharFormat Format;
    };
    std::vector<Picture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat() || format.objectIndex() == -1)
                continue;
            const auto* frame = qobject_cast<QTextFrame*>(document.object(format.objectIndex()));
            if (!frame || frame->frameFormat().position() != QTextFrameFormat::InFlow)
                continue;
            format.clearProperty(QTextFormat::ObjectIndex);
            for (int at = fragment.position(); at < fragment.position() + fragment.length(); ++at)
                pictures.push_back({at, format});
        }
    }
    if (pictures.empty())
        return;
    QTextCursor edit(&document);
    edit.beginEditBlock();
    for (const Picture& picture : pictures) {
        QTextCursor one(&document);
        one.setPosition(picture.Position);
        one.setPosition(picture.Position + 1, QTextCursor::KeepAnchor);
        one.insertText(QString(QChar::ObjectReplacementCharacter), picture.Format);
    }
    edit.endEditBlock();
}

} // namespace

HtmlPane::HtmlPane(QWidget* parent)
    : QTextBrowser(parent), addedLines_(std::make_unique<AddedLinesReader>()) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    viewport()->setAutoFillBackground(false);
    // The pane paints every pixel of the view itself (paintEvent): nothing beneath it need be.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    glyphRelease_.setSingleShot(true);
    connect(&glyphRelease_, &QTimer::timeout, this, &HtmlPane::releaseGlyphs);
    // Game links ("2:3:7", "4:1") are no valid URLs, so the address is taken as the page
    // wrote it: from under the mouse, or from the link chosen with the keyboard.
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& address) {
        QString written = clickedAnchor_;
        if (written.isEmpty())
            written = textCursor().charFormat().anchorHref();
        emit linkClicked(written.isEmpty() ? address.toString() : written);
    });
    setLook(look_);
}

void HtmlPane::setLook(const PaneLook& look) {
    look_ = look;
    QFont font(look.FontName);
    font.setPointSize(look.PointSize);
    document()->setDefaultFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Text, look.Text);
    colours.setColor(QPalette::Link, look.Link);
    colours.setColor(QPalette::Base, look.Background);
    setPalette(colours);
    if (linePage_)
        showDocument(linesPage());
    else if (!page_.isEmpty())
        loadPage(page_);
    viewport()->update();
}

void HtmlPane::loadPage(const QString& html) {
    linePage_ = false;
    lines_.clear();
    page_ = html;
    showDocument(html);
}

void HtmlPane::showLines(const std::deque<std::string>& page, std::uint64_t linesAdded) {
    if (page.size() < 2) {
        QString html;
        for (const std::string& line : page)
            html += QString::fromStdString(line) + '\n';
        loadPage(html);
        return;
    }
    if (!continueLines(page, linesAdded))
        showLinesAnew(page, linesAdded);
}

void HtmlPane::showLinesAnew(const std::deque<std::string>& page, std::uint64_t linesAdded) {
    setLines(page, linesAdded);
    if (page.size() >= 2)
        showDocument(linesPage());
}

void HtmlPane::setLines(const std::deque<std::string>& page, std::uint64_t linesAdded) {
    if (page.size() < 2) {
        showLines(page, linesAdded);
        return;
    }
    linePage_ = true;
    page_.clear();
    opening_ = page.front();
    closing_ = page.back();
    lines_.assign(page.begin() + 1, page.end() - 1);
    linesAdded_ = linesAdded;
}

// The count of lines added says how many of the page's lines are new; the others are the
// newest of those shown, which only their first and last are compared with. Lines shown above
// them wait to go until they are more than a tenth of the page: dropping lines from the front
// lays the whole document out again, adding lines at the end only the new ones.
bool HtmlPane::continueLines(const std::deque<std::string>& page, std::uint64_t linesAdded) {
    const std::size_t between = page.size() - 2; // the page's lines, its last one included
    if (!linePage_ || lines_.empty() || between == 0 || linesAdded < linesAdded_ ||
        opening_ != page.front() || closing_ != page.back())
        return false;
    const std::size_t pageLines = between - 1; // before the last one, which new lines go before
    const std::size_t shownLines = lines_.size() - 1;
    const std::uint64_t added = linesAdded - linesAdded_;
    // A page that keeps none of the lines shown (a narrative cleared) shows anew.
    if (added >= pageLines)
        return false;
    const std::size_t kept = pageLines - static_cast<std::size_t>(added);
    if (kept > shownLines)
        return false;
    const std::size_t above = shownLines - kept; // lines shown before the page's first
    if (lines_[above] != page[1] || lines_[shownLines - 1] != page[kept])
        return false;
    const std::size_t dropped = above > pageLines / 10 ? above : 0;
    if (dropped > 0 && !dropFirstLines(dropped))
        return false;
    if (added > 0 && !replaceLastLine(page, 1 + kept))
        return false;
    linesAdded_ = linesAdded;
    // The document is laid out to its end already: the scroll bar takes the view there.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    return true;
}

QString HtmlPane::linesPage() const {
    QString html = QString::fromStdString(opening_) + '\n';
    for (const std::string& line : lines_)
        html += lineBlocks(line);
    return html + QString::fromStdString(closing_) + '\n';
}

bool HtmlPane::dropFirstLines(std::size_t count) {
    QTextDocument* shown = document();
    // The first kept line begins the document: its first block keeps its own format.
    QTextBlock block = shown->begin();
    for (std::size_t starts = 0; block.isValid(); block = block.next())
        if (block.userState() == LineStartState && starts++ == count)
            break;
    if (!block.isValid())
        return false;
    const QTextBlockFormat format = block.blockFormat();
    const QTextCharFormat chars = block.charFormat();
    const int state = block.userState();
    QTextCursor cut(shown);
    cut.beginEditBlock();
    cut.setPosition(block.position(), QTextCursor::KeepAnchor);
    cut.removeSelectedText();
    cut.setBlockFormat(format);
    cut.setBlockCharFormat(chars);
    cut.block().setUserState(state);
    cut.endEditBlock();
    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(count));
    glyphLines_ = std::min(glyphLines_, lines_.size());
    return true;
}

bool HtmlPane::replaceLastLine(const std::deque<std::string>& page, std::size_t from) {
    QTextDocument* shown = document();
    QTextBlock last = shown->lastBlock();
    while (last.isValid() && last.userState() != LineStartState)
        last = last.previous();
    if (!last.isValid() || !last.previous().isValid())
        return false;
    // The new lines are read on their own, in the pane's look, and put in place in one edit,
    // which the layout follows as one change at the document's end.
    QString html = QString::fromStdString(opening_) + '\n';
    for (std::size_t i = from; i + 1 < page.size(); ++i)
        html += lineBlocks(page[i]);
    QTextDocument& added = *addedLines_;
    added.setHtml(html + QString::fromStdString(closing_));
    makeInlinePicturesPlain(added);

    // The block before it keeps its own state, which the removal would take from the last.
    const int state = last.previous().userState();
    QTextCursor tail(shown);
    tail.beginEditBlock();
    tail.setPosition(last.position() - 1);
    tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    tail.removeSelectedText();
    tail.block().setUserState(state);
    tail.insertBlock();
    const int at = tail.position();
    tail.insertFragment(QTextDocumentFragment(&added));
    // A fragment's first block takes the format of the block it lands in.
    QTextCursor first(shown);
    first.setPosition(at);
    first.setBlockFormat(added.begin().blockFormat());
    first.setBlockCharFormat(added.begin().charFormat());
    first.block().setUserState(added.begin().userState());
    // Laid out as the edit ends, and painted at once.
    for (QTextBlock block = first.block(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
    tail.endEditBlock();

    lines_.pop_back();
    lines_.insert(lines_.end(), page.begin() + static_cast<std::ptrdiff_t>(from), page.end() - 1);
    glyphLines_ = (glyphLines_ > 0 ? glyphLines_ - 1 : 0) + (page.size() - 1 - from);
    glyphRelease_.start(glyphReleaseIdleMs);
    return true;
}

void HtmlPane::releaseGlyphs() {
    if (!linePage_ || glyphLines_ <= linesKeepingGlyphs)
        return;
    const std::size_t released =
        std::min(glyphLines_ - linesKeepingGlyphs, glyphLinesReleasedAtOnce);
    // The first blocks of the oldest line that keeps its glyphs and of the first one that goes on
    // keeping them, found from the end.
    QTextBlock oldest = document()->lastBlock();
    QTextBlock kept;
    for (std::size_t starts = 0; oldest.isValid(); oldest = oldest.previous()) {
        if (oldest.userState() != LineStartState)
            continue;
        if (++starts == glyphLines_ - released)
            kept = oldest;
        if (starts == glyphLines_)
            break;
    }
    if (!oldest.isValid() || !kept.isValid()) {
        glyphLines_ = 0;
        return;
    }
    for (QTextBlock block = oldest; block != kept; block = block.next())
        block.layout()->setCacheEnabled(false);
    // Laid out again, the blocks keep only their lines.
    document()->markContentsDirty(oldest.position(), kept.position() - oldest.position());
    glyphLines_ -= released;
    if (glyphLines_ > linesKeepingGlyphs)
        glyphRelease_.start(glyphReleaseNextBatchMs);
}

void HtmlPane::showDocument(const QString& html) {
    glyphRelease_.stop();
    glyphLines_ = 0;
    background_ = QImage();
    backgroundTiles_ = QPixmap();
    const QString backgroundName = bodyBackground(html);
    if (!backgroundName.isEmpty()) {
        background_ = picture(backgroundName);
        // Painted on every scroll step: converted here, once.
        backgroundTiles_ = QPixmap::fromImage(background_);
    }
    // A new document: no picture of an earlier page is kept by name.
    document()->clear();
    document()->setDefaultStyleSheet(defaultStyleSheetOf(look_));
    // The lines added later are read in the same font and style.
    addedLines_->setDefaultFont(document()->defaultFont());
    addedLines_->setDefaultStyleSheet(document()->defaultStyleSheet());
    setHtml(html);
    // The pane paints the background picture itself; the document stays transparent.
    QTextFrameFormat root = document()->rootFrame()->frameFormat();
    root.clearBackground();
    document()->rootFrame()->setFrameFormat(root);
    document()->setUndoRedoEnabled(false);
    makeInlinePicturesPlain(*document());
    scrollToEnd();
}

void HtmlPane::scrollToEnd() {
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QImage HtmlPane::picture(const QString& name) const {
    QImage found = pictures_ ? pictures_(name) : QImage();
    if (found.isNull()) {
        // An empty picture, so that the document shows no stand-in of its own.
        found = QImage(1, 1, QImage::Format_ARGB32);
        found.fill(Qt::transparent);
    }
    return found;
}

QVariant HtmlPane::loadResource(int type, const QUrl& name) {
    // Anything else a page names (a style sheet it links) is empty: given nothing, the document
    // would read the file of that name itself.
    if (type != QTextDocument::ImageResource)
        return QByteArray();
    // The document keeps what it is given and draws pixmaps: given an image, it would convert
    // it again each time it lays out or paints the picture.
    return QPixmap::fromImage(picture(name.toString()));
}

void HtmlPane::mouseReleaseEvent(QMouseEvent* event) {
    clickedAnchor_ = anchorAt(event->position().toPoint());
    QTextBrowser::mouseReleaseEvent(event);
    clickedAnchor_.clear();
}

void HtmlPane::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), look_.Background);
        if (!background_.isNull())
            painter.drawTiledPixmap(viewport()->rect(), backgroundTiles_);
    }
    QTextBrowser::paintEvent(event);
}

void HtmlPane::scrollContentsBy(int dx, int dy) {
    // Moving the pixels would move the background picture with the text.
    if (background_.isNull())
        QTextBrowser::scrollContentsBy(dx, dy);
    else
        viewport()->update();
}

} // namespace vesk
