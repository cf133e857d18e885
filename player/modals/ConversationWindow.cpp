/*
 * Builds and drives the modal conversation dialog: a speaker strip on top and, under it, a
 * vertical splitter holding the conversation pane and the choices pane, both of which fetch
 * pictures through picture(). The conversation is kept as a list of HTML lines ending in
 * EndAnchor, and the whole list is reloaded as one page after each change. Choice clicks reach
 * choiceClicked only after the click event has finished, and run() blocks in exec() until
 * closeWithOk() or a rejecting close ends the dialog.
 */
#include "modals/ConversationWindow.h"

#include "GameWindows.h"
#include "modals/Pictures.h"
#include "settings/SystemColours.h"
#include "widgets/HtmlPane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSplitter>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QColor windowColour(0x77, 0xAB, 0xCA);
// This is the speaker strip's fixed height, and it is also subtracted when the splitter's first
// sizes are worked out.
constexpr int speakerHeight = 32;
constexpr int conversationHeight = 176;
constexpr int splitterWidth = 4;

void paintPanel(QWidget* panel, const QColor& colour) {
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, colour);
    panel->setPalette(colours);
    // Without auto-fill the palette's Window colour would not be painted behind the panel.
    panel->setAutoFillBackground(true);
}

// A panel holding one pane that fills it.
QWidget* panelAround(const char* name, QWidget* pane) {
    auto* panel = new QWidget;
    panel->setObjectName(name);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pane);
    return panel;
}

} // namespace

ConversationWindow::ConversationWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowContextHelpButtonHint) {
    setObjectName("ChoiceForm");
    setWindowTitle("Conversation");
    // Resized before the splitter's sizes are set, because they are derived from height(): 439 -
    // 32 - 176 leaves 231 pixels for the choices.
    resize(540, 439);
    paintPanel(this, windowColour);
    newImage_ = NewChoicePicture();

    pnlPNC_ = new QWidget;
    pnlPNC_->setObjectName("pnlPNC");
    pnlPNC_->setFixedHeight(speakerHeight);
    bmpPNC_ = new QLabel;
    bmpPNC_->setObjectName("bmpPNC");
    bmpPNC_->setFixedSize(16, 16);
    lblName_ = new QLabel;
    lblName_->setObjectName("lblName");
    QPalette black = lblName_->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblName_->setPalette(black);
    auto* speaker = new QHBoxLayout(pnlPNC_);
    speaker->setContentsMargins(8, 0, 8, 0);
    speaker->addWidget(bmpPNC_);
    speaker->addWidget(lblName_, 1);

    // Both panes share one picture lookup, so "newimage" resolves to the window's own picture in
    // either of them.
    const auto pictures = [this](const QString& name) { return picture(name); };
    reConv_ = new HtmlPane;
    reConv_->setObjectName("reConv");
    reConv_->setPictureSource(pictures);
    reChoices_ = new HtmlPane;
    reChoices_->setObjectName("reChoices");
    reChoices_->setPictureSource(pictures);
    PaneLook choices = reChoices_->look();
    choices.UnderlineLinks = false;
    reChoices_->setLook(choices);
    // The engine runs once the click's own event is over, since what it does reloads the
    // pane that was clicked.
    connect(reChoices_, &HtmlPane::linkClicked, this, [this](const QString& address) {
        QMetaObject::invokeMethod(
            this,
            [this, address] {
                // Checked when the queued call runs, so a handler set or cleared after
                // construction is honoured.
                if (choiceClicked)
                    choiceClicked(address);
            },
            Qt::QueuedConnection);
    });

    pnlConv_ = panelAround("pnlConv", reConv_);
    pnlList_ = panelAround("pnlList", reChoices_);
    sSplitter1_ = new QSplitter(Qt::Vertical);
    sSplitter1_->setObjectName("sSplitter1");
    sSplitter1_->setHandleWidth(splitterWidth);
    sSplitter1_->setChildrenCollapsible(false);
    sSplitter1_->addWidget(pnlConv_);
    sSplitter1_->addWidget(pnlList_);
    sSplitter1_->setStretchFactor(0, 0);
    // Only the choices pane stretches, so when the dialog grows the extra height goes to the
    // choices and the conversation keeps its height.
    sSplitter1_->setStretchFactor(1, 1);
    sSplitter1_->setSizes({conversationHeight, height() - speakerHeight - conversationHeight});

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(pnlPNC_);
    column->addWidget(sSplitter1_, 1);

    // Starts the line list as just the end anchor; addConversationLine relies on the anchor being
    // last.
    clearConversation();
}

QImage ConversationWindow::picture(const QString& name) const {
    if (name == "newimage")
        return newImage_;
    return gamePictures ? gamePictures(name) : QImage();
}

void ConversationWindow::showSpeaker(bool visible) {
    pnlPNC_->setVisible(visible);
}

void ConversationWindow::setPartnerName(const QString& name) {
    lblName_->setText(name);
}

void ConversationWindow::showAttitude(int attitude) {
    bmpPNC_->setPixmap(QPixmap::fromImage(AttitudePicture(attitude)));
    bmpPNC_->setToolTip(AttitudeHint(attitude));
    bmpPNC_->show();
}

void ConversationWindow::hideAttitude() {
    bmpPNC_->hide();
}

void ConversationWindow::clearConversation() {
    convLines_ = {EndAnchor};
    loadConversation();
}

void ConversationWindow::addConversationLine(const QString& html, bool highlight) {
    QString line = highlight ? "<font color=\"red\">" + html + "</font>" : html;
    // Inserting at size() - 1 keeps the anchor last: {A} becomes {"x<br>", A} when "x" is added.
    convLines_.insert(convLines_.size() - 1, line + "<br>");
    loadConversation();
}

void ConversationWindow::loadConversation() {
    // The pane scrolls to its end, where the anchor stands.
    reConv_->loadPage(convLines_.join('\n'));
}

void ConversationWindow::hideChoices() {
    reChoices_->hide();
}

void ConversationWindow::showChoices(const QStringList& lines) {
    reChoices_->loadPage(lines.join('\n'));
    reChoices_->show();
}

void ConversationWindow::applyGameFonts(const GameFontGroup& conversation,
                                        const GameFontGroup& choices) {
    // Both panels take the conversation group's panel colour; only the choices pane's text colour
    // and size follow the choices group.
    const QColor panels = ToQColor(conversation.PanelColour);
    paintPanel(pnlConv_, panels);
    paintPanel(pnlList_, panels);
    PaneLook look = reChoices_->look();
    look.Text = ToQColor(choices.TextColour);
    // A size of 0 or less keeps the pane's current point size.
    if (choices.Size > 0)
        look.PointSize = choices.Size;
    reChoices_->setLook(look);
}

void ConversationWindow::setFontSize(HtmlPane* pane, int size) {
    // Non-positive and unchanged sizes return early, so the pane's look is only set again when the
    // size really changes.
    if (size <= 0 || pane->look().PointSize == size)
        return;
    PaneLook look = pane->look();
    look.PointSize = size;
    pane->setLook(look);
}

bool ConversationWindow::run(int fontSize) {
    setFontSize(reConv_, fontSize);
    setFontSize(reChoices_, fontSize);
    // Only closeWithOk() accepts the window: Esc and the frame's close button reject it.
    return exec() == QDialog::Accepted;
}

void ConversationWindow::closeWithOk() {
    // Ends the exec() inside run() with Accepted, which makes run() return true.
    done(QDialog::Accepted);
}

} // namespace vesk
