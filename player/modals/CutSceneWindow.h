#pragma once

#include <QDialog>

class QPushButton;

namespace vesk {

class HtmlPane;
struct PaneLook;

// The cut scene: a page of the game's HTML in the narrative's style, shown modally until the
// user presses Continue. It has no buttons on its title bar; any way of closing it counts as
// Continue.
class CutSceneWindow : public QDialog {
    Q_OBJECT
public:
    explicit CutSceneWindow(QWidget* parent = nullptr);

    // Shows `text` under `caption` as the page BodyTag(backgroundImage) + text + "</BODY>", in
    // the narrative pane's look, from its top, and returns once the window has closed.
    void showCutScene(const QString& caption, const QString& text, const PaneLook& look,
                      int backgroundImage);

    HtmlPane* pane() const { return htmlCutScene_; }
    QPushButton* continueButton() const { return btnContinue_; }

private:
    HtmlPane* htmlCutScene_ = nullptr;
    QPushButton* btnContinue_ = nullptr;
};

// The page a cut scene shows for a text.
QString CutScenePage(const QString& text, int backgroundImage);

} // namespace vesk
