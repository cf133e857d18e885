#pragma once

#include <QString>
#include <QWidget>

namespace vesk {

class HtmlPane;

// The player's help topics, numbered as the help commands ask for them.
enum class HelpContext {
    Index = 0,    // Help > Player Help
    Tutorial = 2, // Help > Player Tutorial and the tutorial offer
    Install = 12, // the start screen's buttons
    NewGame = 13,
    Load = 14,
    Continue = 15,
};

// One help page built into the program.
struct HelpPage {
    HelpContext Context;
    const char* Title;
    const char* Body; // HTML
};

// The help page of a context; the index for a context without a page of its own.
const HelpPage& HelpPageOf(int context);

// The player's help: a window beside the game (not modal) showing the page of a context.
// Links between the pages ("context:N") move within the window; no other link is followed.
class HelpService : public QWidget {
    Q_OBJECT
public:
    HelpService();

    // Shows the window with the page of this context, in front.
    void showContext(int context);
    // The context whose page is shown.
    int shownContext() const { return shown_; }
    HtmlPane* pane() const { return pane_; }

private:
    HtmlPane* pane_ = nullptr;
    int shown_ = -1;
};

} // namespace vesk
