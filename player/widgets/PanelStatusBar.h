#pragma once

#include <QLabel>
#include <QStatusBar>
#include <vector>

namespace vesk {

// Paints a progress percentage into a panel's rectangle: navy from the left edge to the
// percentage of the width, then the percentage and "%" in white at the panel's top. Nothing
// while `percent` is below 0.
void DrawProgress(QPainter& painter, const QRect& rectangle, int percent);

// One panel of a status bar: a sunken plain text, or the bar's progress when it draws it. A
// text wider than the panel shows shortened in the middle, its beginning and its end kept, and
// whole in the panel's tooltip.
class StatusPanel : public QLabel {
    Q_OBJECT
public:
    StatusPanel(const int& progress, QWidget* parent);
    // The panel's text, whole; it shows shortened where the panel is too narrow for it.
    void setWholeText(const QString& text);
    const QString& wholeText() const { return whole_; }
    // Draw the bar's progress instead of a text.
    void setDrawsProgress(bool draws) { drawsProgress_ = draws; }
    // The width the panel asks for; it gets less only when the window is narrower.
    void setWidth(int width);
    int askedWidth() const { return width_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A text the panel shortens shows whole in the panel's tooltip.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows the whole text, shortened in the middle to the panel's width where it is wider.
    void showText();

    const int& progress_;
    QString whole_;
    bool drawsProgress_ = false;
    int width_ = 0;
};

// A status bar of numbered panels side by side, each of its own width, and a progress value
// (0 to 100 while an operation runs, -1 when none does) that a panel may draw.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
public:
    PanelStatusBar(const std::vector<int>& widths, QWidget* parent);

    int panelCount() const { return static_cast<int>(panels_.size()); }
    StatusPanel* panel(int index) const { return panels_.at(static_cast<std::size_t>(index)); }
    // Texts of panels that do not exist are ignored, and read as empty. A panel's text reads
    // whole, as it was set.
    void setPanelText(int index, const QString& text);
    QString panelText(int index) const;
    void setPanelWidth(int index, int width);

    int progress() const { return progress_; }
    void setProgress(int percent) { progress_ = percent; }

private:
    std::vector<StatusPanel*> panels_;
    int progress_ = -1;
};

} // namespace vesk
