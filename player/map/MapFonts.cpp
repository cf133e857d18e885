/*
 * Hands out one font per point size, in the map's families, unantialiased and sized in pixels, and
 * caches its texts' measurements and prepared static texts. Width and Extent share one cache and
 * Text has its own; each is emptied whole at MapKeptTexts entries. Sizes sit behind unique_ptr, so
 * a SizedFont reference stays valid as the vector grows.
 */
#include "map/MapFonts.h"

#include <QStringList>

namespace vesk {

namespace {

// The font of the map's texts; where it is not installed, its metric stand-in.
const QStringList mapFontFamilies = {"Times New Roman", "Liberation Serif", "Tinos"};

} // namespace

int MapFontPixels(int points) {
    // Adding 36, half of 72, rounds to the nearest pixel: 10 points give 996 / 72 = 13 pixels.
    return (points * 96 + 36) / 72;
}

MapFonts::SizedFont& MapFonts::Font(int points) {
    for (const auto& sized : fonts_)
        if (sized->Points == points)
            return *sized;
    QFont font;
    font.setFamilies(mapFontFamilies);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setPixelSize(MapFontPixels(points));
    fonts_.push_back(
        std::make_unique<SizedFont>(SizedFont{points, font, QFontMetrics(font), {}, {}}));
    return *fonts_.back();
}

const std::pair<int, QRect>& MapFonts::measure(SizedFont& font, const QString& text) {
    const auto known = font.Measures.constFind(text);
    if (known != font.Measures.constEnd())
        return *known;
    if (font.Measures.size() >= MapKeptTexts)
        font.Measures.clear();
    const int advance = font.Metrics.horizontalAdvance(text);
    const QRect cell(0, 0, advance, font.Metrics.height());
    // Glyph bounds are relative to the baseline, so they are moved down by the ascent to share the
    // cell's top-left origin before the union.
    const QRect extent =
        cell | font.Metrics.boundingRect(text).translated(0, font.Metrics.ascent());
    return *font.Measures.insert(text, {advance, extent});
}

QRect MapFonts::Extent(SizedFont& font, const QString& text) {
    return measure(font, text).second;
}

int MapFonts::Width(SizedFont& font, const QString& text) {
    return measure(font, text).first;
}

const QStaticText& MapFonts::Text(SizedFont& font, const QString& text) {
    auto known = font.Texts.find(text);
    if (known != font.Texts.end())
        return *known;
    if (font.Texts.size() >= MapKeptTexts)
        font.Texts.clear();
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font.Font);
    return *font.Texts.insert(text, laidOut);
}

} // namespace vesk
