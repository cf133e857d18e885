#pragma once

#include "SharedState.h"
#include "widgets/HtmlPane.h"

#include <QDialog>
#include <QFrame>
#include <array>

class QLabel;
class QRadioButton;
class QSlider;
class QSpinBox;

namespace vesk {

// A colour swatch of the preferences: a coloured box that reports a click.
class ColourSwatch : public QFrame {
    Q_OBJECT
public:
    ColourSwatch(int tag, const QString& hint, QWidget* parent = nullptr);
    int tag() const { return tag_; }
    void setColour(const QColor& colour);
    QColor colour() const { return colour_; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int tag_;
    QColor colour_;
};

// "View Preferences": the user's own narrative style, the text size and the number of lines
// the narrative keeps. Every change is made in the shared state as it happens; there is no
// cancel. The number of lines is the caller's to take when the dialog closes.
class ViewPrefsDialog : public QDialog {
    Q_OBJECT
public:
    // `narrative` is how the main narrative pane looks, for the demonstration text.
    ViewPrefsDialog(SharedState& state, const PaneLook& narrative, QWidget* parent = nullptr);

    // The number-of-lines box, 30 to 10000.
    QSpinBox* linesBox() const { return edtNumberLines_; }
    QRadioButton* adventureStyleButton() const { return adventureStyle_; }
    QRadioButton* ownStyleButton() const { return ownStyle_; }
    // The swatch of Tag 1 background, 2 text, 3 link, 4 inputted text.
    ColourSwatch* swatch(int tag) const { return swatches_.at(static_cast<std::size_t>(tag - 1)); }
    QLabel* fontLabel() const { return lblFont_; }
    QSlider* sizeBar() const { return sFontSize_; }
    HtmlPane* demonstration() const { return demonstration_; }

private:
    QWidget* buildStylePage();
    QWidget* buildSizePage();
    QWidget* buildLinesPage();
    void chooseColour(ColourSwatch* swatch);
    void chooseFont();
    TColor& colourOf(int tag);

    SharedState& state_;
    QRadioButton* adventureStyle_ = nullptr;
    QRadioButton* ownStyle_ = nullptr;
    std::array<ColourSwatch*, 4> swatches_{};
    QLabel* lblFont_ = nullptr;
    QSlider* sFontSize_ = nullptr;
    HtmlPane* demonstration_ = nullptr;
    QSpinBox* edtNumberLines_ = nullptr;
};

} // namespace vesk
