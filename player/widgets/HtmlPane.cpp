#include "widgets/HtmlPane.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QUrl>
#include <string_view>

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

} // namespace

HtmlPane::HtmlPane(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    viewport()->setAutoFillBackground(false);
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

void HtmlPane::showLines(const std::vector<std::string>& page) {
    if (page.size() < 2) {
        QString html;
        for (const std::string& line : page)
            html += QString::fromStdString(line) + '\n';
        loadPage(html);
        return;
    }
    const std::size_t shown = lines_.size();
    const std::size_t between = page.size() - 2;
    if (linePage_ && shown >= 2 && opening_ == page.front() && closing_ == page.back()) {
        // The lines kept are the shown ones from some first one on, all but the last, at the
        // front of the new page's lines; the fewest dropped wins.
        for (std::size_t dropped = 0; dropped + 1 < shown; ++dropped) {
            const std::size_t kept = shown - 1 - dropped;
            if (kept >= between)
                continue;
            bool same = true;
            for (std::size_t i = 0; same && i < kept; ++i)
                same = lines_[dropped + i] == page[1 + i];
            if (same && changeLines(dropped, page, 1 + kept))
                return;
            if (same)
                break;
        }
    }
    linePage_ = true;
    page_.clear();
    opening_ = page.front();
    closing_ = page.back();
    lines_.assign(page.begin() + 1, page.end() - 1);
    showDocument(linesPage());
}

QString HtmlPane::linesPage() const {
    QString html = QString::fromStdString(opening_) + '\n';
    for (const std::string& line : lines_)
        html += lineBlocks(line);
    return html + QString::fromStdString(closing_) + '\n';
}

bool HtmlPane::changeLines(std::size_t dropped, const std::vector<std::string>& page,
                           std::size_t from) {
    QTextDocument* shown = document();
    // The first kept line begins the document: its first block keeps its own format.
    if (dropped > 0) {
        QTextBlock block = shown->begin();
        for (std::size_t starts = 0; block.isValid(); block = block.next())
            if (block.userState() == LineStartState && starts++ == dropped)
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
    }
    // The last line shown gives way to the new ones, which end with the new last line.
    QTextBlock last = shown->lastBlock();
    while (last.isValid() && last.userState() != LineStartState)
        last = last.previous();
    if (!last.isValid() || !last.previous().isValid())
        return false;
    // The new lines are read on their own, in the pane's look, and put in place in one edit,
    // the end's, which the layout follows as one change; so is the change at the front.
    QString html = QString::fromStdString(opening_) + '\n';
    for (std::size_t i = from; i + 1 < page.size(); ++i)
        html += lineBlocks(page[i]);
    QTextDocument added;
    added.setDefaultFont(shown->defaultFont());
    added.setDefaultStyleSheet(shown->defaultStyleSheet());
    added.setHtml(html + QString::fromStdString(closing_));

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
    tail.endEditBlock();

    lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(dropped));
    lines_.pop_back();
    lines_.insert(lines_.end(), page.begin() + static_cast<std::ptrdiff_t>(from), page.end() - 1);
    scrollToEnd();
    return true;
}

void HtmlPane::showDocument(const QString& html) {
    background_ = QImage();
    const QString backgroundName = bodyBackground(html);
    if (!backgroundName.isEmpty())
        background_ = picture(backgroundName);
    // A new document: no picture of an earlier page is kept by name.
    document()->clear();
    document()->setDefaultStyleSheet(defaultStyleSheetOf(look_));
    setHtml(html);
    // The pane paints the background picture itself; the document stays transparent.
    QTextFrameFormat root = document()->rootFrame()->frameFormat();
    root.clearBackground();
    document()->rootFrame()->setFrameFormat(root);
    document()->setUndoRedoEnabled(false);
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
    if (type != QTextDocument::ImageResource)
        return {};
    return picture(name.toString());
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
            painter.drawTiledPixmap(viewport()->rect(), QPixmap::fromImage(background_));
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
