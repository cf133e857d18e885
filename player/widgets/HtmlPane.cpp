#include "widgets/HtmlPane.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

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
    if (!page_.isEmpty())
        loadPage(page_);
    viewport()->update();
}

void HtmlPane::loadPage(const QString& html) {
    page_ = html;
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
