#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace vesk {

// The fonts of the map's texts by size, with what has been measured and laid out in them, kept
// from one drawing to the next: the same few texts are written again and again.
class MapFonts {
public:
    // A font size in use, its metrics, and the widths and laid-out forms of its texts.
    struct SizedFont {
        int Points = 0;
        QFont Font;
        QFontMetrics Metrics;
        // Per text: its advance, and the box it may set pixels in (below).
        QHash<QString, std::pair<int, QRect>> Measures;
        QHash<QString, QStaticText> Texts;
    };

    // The font of a size in points.
    SizedFont& Font(int points);
    // Where a text written with its cell's top-left corner at (0, 0) may set pixels: its cell
    // (advance by height) and its glyphs' own bounds, which may reach beyond the cell.
    QRect Extent(SizedFont& font, const QString& text);
    // The advance of a text: how far the next text would start.
    int Width(SizedFont& font, const QString& text);
    const QStaticText& Text(SizedFont& font, const QString& text);

private:
    const std::pair<int, QRect>& measure(SizedFont& font, const QString& text);

    std::vector<std::unique_ptr<SizedFont>> fonts_;
};

// A game has a few hundred texts at most; should one have far more, the oldest are dropped
// wholesale rather than kept for ever.
constexpr qsizetype MapKeptTexts = 4096;

// The pixel size of a font size in points on a 96-dpi screen, rounded (8 points: 11 pixels).
int MapFontPixels(int points);

} // namespace vesk
