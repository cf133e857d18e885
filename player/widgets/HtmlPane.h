#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTextBrowser>
#include <functional>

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

    PictureSource pictures_;
    PaneLook look_;
    QString page_;
    QImage background_;
    QString clickedAnchor_; // the link under the mouse while a click is handled
};

} // namespace vesk
