/*
 * Builds the three-tab View Preferences dialog and writes each change straight into the shared
 * state as the user makes it. The radio buttons set UseAdventureStyle, and each colour swatch
 * opens a colour picker and stores the picked colour through its row's member pointer. The font
 * label opens a font picker and keeps only the family, and the size slider stores the text size
 * and redraws the demonstration pane at that size. The lines spin box is only built here: its
 * value is not taken from or written to the state in this file.
 */
#include "dialogs/ViewPrefsDialog.h"

#include "settings/SystemColours.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vesk {

namespace {

// One row of the colour form. Tag runs 1 to 4 and equals the row's position plus one, which
// swatches_ and colourOf both rely on when they index by Tag - 1. Colour is a member pointer, so
// the same row reads and writes that colour of whichever SharedState it is applied to.
struct SwatchRow {
    int Tag;
    const char* Caption;
    const char* Hint; // a leading "|" marks the tool tip
    TColor SharedState::*Colour;
};

constexpr std::array<SwatchRow, 4> swatchRows{{
    {1, "Background Colour :", "|The basic page colour", &SharedState::BackColour},
    {2, "Text Colour :", "|The simple descriptive text colour", &SharedState::TextColour},
    {3, "Link Colour :", "|The colour of the links which the player can click on",
     &SharedState::LinkColour},
    {4, "Inputted text Colour :", "|The colour of the user's reponses. They are always in italics",
     &SharedState::InputColour},
}};

// The tool tip a hint gives: the text after a leading "|", else the whole hint.
QString toolTipOf(const QString& hint) {
    // For example "|The basic page colour" gives "The basic page colour"; a hint without the bar
    // is used whole.
    return hint.startsWith('|') ? hint.mid(1) : hint;
}

// A label that opens something when clicked.
class ClickableLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> onClick;

protected:
    // Only a left press calls onClick, and only when one has been set; other buttons do nothing.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && onClick)
            onClick();
    }
};

} // namespace

ColourSwatch::ColourSwatch(int tag, const QString& hint, QWidget* parent)
    : QFrame(parent), tag_(tag) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setFixedSize(48, 22);
    setToolTip(toolTipOf(hint));
    // Without this the Window colour that setColour puts in the palette would not be painted as
    // the box's fill.
    setAutoFillBackground(true);
    setCursor(Qt::PointingHandCursor);
}

// The colour is also kept in colour_, because the colour picker starts from colour() rather than
// from the palette.
void ColourSwatch::setColour(const QColor& colour) {
    colour_ = colour;
    QPalette filled = palette();
    filled.setColor(QPalette::Window, colour);
    setPalette(filled);
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

ViewPrefsDialog::ViewPrefsDialog(SharedState& state, const PaneLook& narrative, QWidget* parent)
    : QDialog(parent), state_(state) {
    setObjectName("frmViewPrefs");
    setWindowTitle("View Preferences");
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    // The pages are built before the demonstration look is set below: buildSizePage creates
    // demonstration_, so it must run first.
    auto* pages = new QTabWidget;
    pages->addTab(buildStylePage(), "Style Prefs");
    pages->addTab(buildSizePage(), "Text Size");
    pages->addTab(buildLinesPage(), "Number Of Lines");
    auto* close = new QDialogButtonBox;
    QPushButton* closeButton = close->addButton("Close", QDialogButtonBox::AcceptRole);
    closeButton->setDefault(true);
    connect(close, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(close);

    // The demonstration takes the narrative pane's font, or the shared font name when the pane has
    // none. It always takes the shared text size, so it shows how the slider's size looks in the
    // narrative's colours.
    demonstration_->setLook(
        {narrative.FontName.isEmpty() ? QString::fromStdString(state.FontName) : narrative.FontName,
         state.TextSize, narrative.Background, narrative.Text, narrative.Link});
    demonstration_->loadPage("<body>This is the demonstration text size</body>");
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* ViewPrefsDialog::buildStylePage() {
    auto* page = new QWidget;
    auto* group = new QGroupBox("Style Preference");
    adventureStyle_ = new QRadioButton("Use adventure style defaults");
    ownStyle_ = new QRadioButton("Use my own style set below");
    (state_.UseAdventureStyle ? adventureStyle_ : ownStyle_)->setChecked(true);
    // The checked button matches the shared flag at the start. Only the first button is connected:
    // checking the other one unchecks it, and its toggled(false) sets the flag false, so both
    // choices reach the state.
    connect(adventureStyle_, &QRadioButton::toggled, this,
            [this](bool chosen) { state_.UseAdventureStyle = chosen; });
    auto* choice = new QVBoxLayout(group);
    choice->addWidget(adventureStyle_);
    choice->addWidget(ownStyle_);

    auto* form = new QFormLayout;
    // Builds one swatch per row in table order, filled with the current shared colour. Each is
    // filed at index Tag - 1 so that swatch(tag) and the click handler find it.
    for (const SwatchRow& row : swatchRows) {
        auto* swatch = new ColourSwatch(row.Tag, row.Hint);
        swatch->setColour(ToQColor(state_.*row.Colour));
        swatches_[static_cast<std::size_t>(row.Tag - 1)] = swatch;
        connect(swatch, &ColourSwatch::clicked, this, [this, swatch] { chooseColour(swatch); });
        form->addRow(row.Caption, swatch);
    }
    auto* fontLabel = new ClickableLabel("Click here to change the font style");
    fontLabel->setObjectName("lblFont");
    // The label is drawn in the chosen family, so it previews the font; its tool tip names the
    // family.
    fontLabel->setFont(QFont(QString::fromStdString(state_.FontName)));
    fontLabel->setToolTip(QString::fromStdString(state_.FontName));
    fontLabel->setCursor(Qt::PointingHandCursor);
    fontLabel->onClick = [this] { chooseFont(); };
    lblFont_ = fontLabel;
    form->addRow("Font :", lblFont_);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(group);
    layout->addLayout(form);
    layout->addStretch();
    return page;
}

QWidget* ViewPrefsDialog::buildSizePage() {
    auto* page = new QWidget;
    sFontSize_ = new QSlider(Qt::Horizontal);
    sFontSize_->setObjectName("sFontSize");
    // The slider spans 6 to 24 points in steps of one, which also fits the std::uint8_t TextSize
    // written below.
    sFontSize_->setRange(6, 24);
    sFontSize_->setSingleStep(1);
    sFontSize_->setPageStep(1);
    sFontSize_->setTickPosition(QSlider::TicksBelow);
    sFontSize_->setTickInterval(1);
    // This is set before the connection below, so the starting value writes nothing into the
    // state.
    sFontSize_->setValue(state_.TextSize);
    demonstration_ = new HtmlPane;
    demonstration_->setObjectName("htmlDemonstration");
    demonstration_->setFixedHeight(110);
    // Each move stores the size and changes only the point size of the demonstration's current
    // look, keeping its font and colours.
    connect(sFontSize_, &QSlider::valueChanged, this, [this](int size) {
        state_.TextSize = static_cast<std::uint8_t>(size);
        PaneLook look = demonstration_->look();
        look.PointSize = size;
        demonstration_->setLook(look);
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(sFontSize_);
    layout->addWidget(demonstration_);
    return page;
}

QWidget* ViewPrefsDialog::buildLinesPage() {
    auto* page = new QWidget;
    edtNumberLines_ = new QSpinBox;
    edtNumberLines_->setObjectName("edtNumberLines");
    // The value is not taken from the state here; linesBox() lets the caller reach the box.
    edtNumberLines_->setRange(30, 10000);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new QLabel("How many lines to store in the narrative."));
    layout->addWidget(edtNumberLines_);
    layout->addStretch();
    return page;
}

TColor& ViewPrefsDialog::colourOf(int tag) {
    // Maps a tag to its colour in the shared state through the row at Tag - 1; for example tag 3
    // gives LinkColour. at() throws for a tag outside 1 to 4.
    return state_.*swatchRows.at(static_cast<std::size_t>(tag - 1)).Colour;
}

void ViewPrefsDialog::chooseColour(ColourSwatch* swatch) {
    QColorDialog dialog(swatch->colour(), this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // A cancelled picker leaves both the swatch and the shared colour as they were.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The swatch shows the colour, and the shared state stores it converted to TColor.
    swatch->setColour(dialog.selectedColor());
    colourOf(swatch->tag()) = FromQColor(dialog.selectedColor());
}

void ViewPrefsDialog::chooseFont() {
    // The picker starts from the label's font, which holds the current family.
    QFontDialog dialog(lblFont_->font(), this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only the family is kept. The size and style chosen in the dialog are dropped, and the label
    // shows the family at the default size.
    state_.FontName = dialog.selectedFont().family().toStdString();
    lblFont_->setFont(QFont(dialog.selectedFont().family()));
    lblFont_->setToolTip(dialog.selectedFont().family());
}

} // namespace vesk
