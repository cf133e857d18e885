#pragma once

#include <QDialog>
#include <QImage>
#include <QStringList>
#include <functional>

class QLabel;
class QSplitter;

namespace vesk {

class HtmlPane;
struct GameFontGroup;

// The window in which a conversation runs, modally: a speaker panel with the partner's name
// and attitude, the conversation so far and, below a splitter, the choices as links. It shows
// what the conversation engine gives it and hands every clicked link back; it decides nothing.
class ConversationWindow : public QDialog {
    Q_OBJECT
public:
    // The anchor that always ends the conversation pane, so that it scrolls to the last line.
    static constexpr const char* EndAnchor = "<br><a name = '#END'/>";

    explicit ConversationWindow(QWidget* parent = nullptr);

    // Gives a picture of the game by name; the choices' "newimage" is answered by the window.
    std::function<QImage(const QString& name)> gamePictures;
    // Runs when a link of the choices pane is clicked, with its address as the page wrote it.
    std::function<void(const QString& address)> choiceClicked;

    void setCaption(const QString& caption) { setWindowTitle(caption); }
    void showSpeaker(bool visible);
    void setPartnerName(const QString& name);
    // Shows the attitude picture with its hint: -1 hostile, 0 neutral, 1 friendly.
    void showAttitude(int attitude);
    void hideAttitude();
    // Empties the conversation pane down to its end anchor.
    void clearConversation();
    // Adds a line before the end anchor, red when highlighted, followed by "<br>", and scrolls
    // to the end.
    void addConversationLine(const QString& html, bool highlight);
    void hideChoices();
    // Shows these lines in the choices pane.
    void showChoices(const QStringList& lines);
    // The first two font groups of a game: the conversation's panel colour, and the choices'
    // text colour and size.
    void applyGameFonts(const GameFontGroup& conversation, const GameFontGroup& choices);

    // Shows the window modally with both panes in this font size; true exactly when
    // closeWithOk() closed it.
    bool run(int fontSize);
    // The exit link: closes the showing window with OK.
    void closeWithOk();

    HtmlPane* conversationPane() const { return reConv_; }
    HtmlPane* choicesPane() const { return reChoices_; }
    QLabel* partnerLabel() const { return lblName_; }
    QLabel* attitudeLabel() const { return bmpPNC_; }
    QWidget* speakerPanel() const { return pnlPNC_; }
    QSplitter* splitter() const { return sSplitter1_; }
    const QStringList& conversationLines() const { return convLines_; }

private:
    QImage picture(const QString& name) const;
    void loadConversation();
    void setFontSize(HtmlPane* pane, int size);

    QWidget* pnlPNC_ = nullptr;
    QLabel* bmpPNC_ = nullptr;
    QLabel* lblName_ = nullptr;
    QWidget* pnlConv_ = nullptr;
    HtmlPane* reConv_ = nullptr;
    QSplitter* sSplitter1_ = nullptr;
    QWidget* pnlList_ = nullptr;
    HtmlPane* reChoices_ = nullptr;
    QStringList convLines_;
    QImage newImage_;
};

} // namespace vesk
