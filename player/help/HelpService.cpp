/*
 * Shows the built-in help pages in a separate, non-modal window. showContext loads the page of a
 * context into an HtmlPane and brings the window forward, and a click on a "context:N" link in
 * that page calls showContext again with N.
 */
#include "help/HelpService.h"

#include "widgets/HtmlPane.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace vesk {

HelpService::HelpService() {
    setObjectName("HelpWindow");
    setWindowFlag(Qt::Window);
    resize(560, 480);
    pane_ = new HtmlPane;
    pane_->setObjectName("htmlHelp");
    pane_->setLook({"Arial", 11, Qt::white, Qt::black, QColor(0, 0, 160)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane_);
    connect(pane_, &HtmlPane::linkClicked, this, [this](const QString& address) {
        if (!address.startsWith("context:"))
            return;
        bool ok = false;
        // For "context:12" the text after the eight-character prefix is "12". A non-number leaves
        // ok false, and the click is ignored.
        const int context = address.mid(8).toInt(&ok);
        if (ok)
            showContext(context);
    });
}

void HelpService::showContext(int context) {
    const HelpPage& page = HelpPageOf(context);
    // This stores the page's own context, so an unknown context is recorded as 0, the index.
    shown_ = static_cast<int>(page.Context);
    setWindowTitle(QString("VESK Player Help - %1").arg(page.Title));
    pane_->loadPage(QString("<body><h2>%1</h2>%2</body>").arg(page.Title, page.Body));
    // A new page starts at its top rather than where the last page was scrolled.
    pane_->verticalScrollBar()->setValue(0);
    show();
    raise();
    activateWindow();
}

} // namespace vesk
