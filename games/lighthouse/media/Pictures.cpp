/*
 * Paints a fixed 400 by 240 night scene into a Picture, in a dark or a lit state. A Canvas owns
 * the pixel buffer and offers plotting that clips to the canvas, plus fills that test every pixel
 * for polygons, ellipses and glows. The scene functions paint in layers, each overwriting or
 * blending with what earlier layers left, so the call order in GullPoint decides what covers what.
 * Each Dice starts from a fixed seed, so waves and rain land on the same pixels on every run. take
 * moves the buffer out and comes last.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace lighthouse {

namespace {

constexpr int width = 400;
constexpr int height = 240;
// Row 150 splits the sky (rows 0 to 149) from the sea (rows 150 to 239); the gradients and wave
// rows are measured from it.
constexpr int horizon = 150;

struct Point {
    double X;
    double Y;
};

// Blends each channel linearly: share 0 gives from, 1 gives to. The uint8_t operands promote to
// int, so b - a may be negative; a = 200, b = 100, share 0.25 gives lround(175). Shares from 0 to
// 1 keep the result within 0 to 255.
Rgb mix(Rgb from, Rgb to, double share) {
    const auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.R, to.R), channel(from.G, to.G), channel(from.B, to.B)};
}

// plot and line clip through inside, and rectangle clips through plot, but at has no bounds check,
// so its callers must stay on the canvas. polygon, ellipse and glow visit only canvas pixels, so
// their shapes may extend past the edges.
class Canvas {
public:
    Canvas() { picture_.Pixels.resize(static_cast<std::size_t>(width * height)); }

    // Pixels are stored row by row: (3, 2) is element 2 * 400 + 3 = 803.
    Rgb& at(int x, int y) { return picture_.Pixels[static_cast<std::size_t>(y * width + x)]; }
    bool inside(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

    void plot(int x, int y, Rgb colour) {
        if (inside(x, y))
            at(x, y) = colour;
    }

    // right and bottom are excluded, so (300, 98, 326, 112) fills 26 by 14 pixels.
    void rectangle(int left, int top, int right, int bottom, Rgb colour) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                plot(x, y, colour);
    }

    // Fills the pixels whose centres lie inside the polygon (even-odd rule).
    void polygon(const std::vector<Point>& corners, Rgb colour) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (contains(corners, {x + 0.5, y + 0.5}))
                    at(x, y) = colour;
    }

    void ellipse(double cx, double cy, double rx, double ry, Rgb colour) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const double dx = (x + 0.5 - cx) / rx;
                const double dy = (y + 0.5 - cy) / ry;
                if (dx * dx + dy * dy <= 1.0)
                    at(x, y) = colour;
            }
    }

    void line(int x0, int y0, int x1, int y1, Rgb colour) {
        // Steps along the longer axis so that consecutive points are at most one pixel apart. From
        // (0, 0) to (4, 2) that is 4 steps, with t = 0, 0.25 and so on up to 1, which plots 5
        // points. Equal ends give 0 steps and one point.
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int step = 0; step <= steps; ++step) {
            const double t = steps == 0 ? 0.0 : static_cast<double>(step) / steps;
            plot(static_cast<int>(std::lround(x0 + (x1 - x0) * t)),
                 static_cast<int>(std::lround(y0 + (y1 - y0) * t)), colour);
        }
    }

    // Moves the pixels within `radius` of the centre towards `colour` by `share`.
    void glow(double cx, double cy, double radius, Rgb colour, double share) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius)
                    at(x, y) = mix(at(x, y), colour, share);
    }

    // Moves the buffer out, so it is called once, after all painting.
    Picture take() { return std::move(picture_); }

private:
    // Casts a ray to the right from p and counts edge crossings, with j trailing i so that the
    // last corner closes the polygon. An edge counts when its ends straddle p.Y and its x on that
    // row lies right of p.X. A horizontal edge fails the straddle test, so its division by zero is
    // never evaluated.
    static bool contains(const std::vector<Point>& corners, Point p) {
        bool in = false;
        for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
            const Point a = corners[i];
            const Point b = corners[j];
            if ((a.Y > p.Y) != (b.Y > p.Y) && p.X < (b.X - a.X) * (p.Y - a.Y) / (b.Y - a.Y) + a.X)
                in = !in;
        }
        return in;
    }

    // The constructor sizes Pixels to width * height default colours, which are black.
    Picture picture_{width, height, {}};
};

// The same sequence on every machine: the engine of the standard says exactly what it yields.
class Dice {
public:
    // Takes the remainder of the next engine value, giving 0 to below - 1; below must be positive.
    int roll(int below) { return static_cast<int>(engine_() % static_cast<unsigned>(below)); }

private:
    // The seed is fixed, so each new Dice replays the same sequence.
    std::minstd_rand engine_{1897};
};

// The sky's band index y * 12 / horizon runs from 0 to 11 by integer division and is scaled to a
// share from 0 to 1. Row 75 is band 6 and gets share 6/11; the top row gets the darkest colour.
void skyAndSea(Canvas& canvas) {
    // The sky darkens upwards in twelve bands; the sea in six, towards the foreground.
    for (int y = 0; y < horizon; ++y)
        for (int x = 0; x < width; ++x)
            canvas.at(x, y) = mix({8, 12, 28}, {30, 38, 60}, (y * 12 / horizon) / 11.0);
    // The sea's index runs from 0 to 5: row 150 gets share 0, and row 239 gets 89 * 6 / 90 = 5,
    // share 1.
    for (int y = horizon; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.at(x, y) =
                mix({14, 30, 42}, {6, 14, 22}, ((y - horizon) * 6 / (height - horizon)) / 5.0);
    constexpr Rgb cloud{20, 24, 40};
    canvas.ellipse(70, 30, 90, 16, cloud);
    canvas.ellipse(220, 18, 110, 14, cloud);
    canvas.ellipse(160, 62, 70, 10, cloud);
    // The far shore across the bay.
    canvas.polygon({{0, 150}, {0, 132}, {40, 127}, {90, 135}, {130, 145}, {150, 150}},
                   {14, 18, 26});
    // White crests, longer nearer the quay.
    Dice dice;
    constexpr Rgb crest{44, 74, 88};
    for (int wave = 0; wave < 140; ++wave) {
        // Rows 152 to 239. The draws of y, x and length come in this order, so reordering them
        // moves every wave.
        const int y = horizon + 2 + dice.roll(height - horizon - 2);
        const int x = dice.roll(width);
        // The length grows with depth: 3 to 6 pixels at row 152 and 14 to 17 at row 239. Lines
        // that run past the right edge are clipped.
        const int length = 3 + (y - horizon) / 8 + dice.roll(4);
        canvas.line(x, y, x + length, y, crest);
    }
}

// The half width of the tower at row y: 13 pixels at its foot (row 112), 9 under the gallery.
double towerHalfWidth(int y) {
    // Tapers 4 pixels over 60 rows. Row 82 gives 13 - 30 * 4 / 60 = 11.
    return 13.0 - (112.0 - y) * 4.0 / 60.0;
}

void headland(Canvas& canvas, bool lit) {
    canvas.polygon({{205, 240},
                    {222, 196},
                    {238, 168},
                    {262, 140},
                    {290, 122},
                    {318, 112},
                    {400, 108},
                    {400, 240}},
                   {16, 18, 20});
    // The keeper's cottage beside the tower.
    canvas.rectangle(300, 98, 326, 112, {110, 108, 100});
    canvas.polygon({{296, 98}, {313, 88}, {330, 98}}, {40, 36, 34});
    canvas.rectangle(306, 102, 311, 107, {30, 30, 30});
    // The tower: white, banded in red, shaded on its landward side.
    constexpr double centre = 350.0;
    // Row 52 has a half width of 9, which fills columns 341 to 358. Columns right of centre + 0.3
    // * half (353 onwards) take the darker shade; the rows 66 to 73 and 90 to 97 are red.
    for (int y = 52; y < 112; ++y) {
        const double half = towerHalfWidth(y);
        const bool band = (y >= 66 && y < 74) || (y >= 90 && y < 98);
        for (int x = static_cast<int>(std::ceil(centre - half));
             x < static_cast<int>(std::floor(centre + half)); ++x) {
            const bool shaded = x > centre + half * 0.3;
            const Rgb face = band ? Rgb{150, 44, 38} : Rgb{196, 196, 188};
            const Rgb shade = band ? Rgb{110, 32, 28} : Rgb{150, 150, 144};
            canvas.at(x, y) = shaded ? shade : face;
        }
    }
    // The door, gallery, lamp room and roof come after the tower body so that they overwrite it.
    canvas.rectangle(347, 104, 353, 112, {40, 30, 26}); // the tower door
    canvas.rectangle(337, 50, 364, 53, {30, 30, 32});   // the gallery
    // The lamp room: dark glass, or the lit lamp behind it.
    const Rgb glass = lit ? Rgb{255, 240, 170} : Rgb{36, 42, 50};
    const Rgb bars = lit ? Rgb{120, 100, 60} : Rgb{24, 24, 26};
    canvas.rectangle(342, 38, 359, 50, glass);
    for (int x : {346, 350, 354})
        canvas.line(x, 38, x, 49, bars);
    canvas.polygon({{340, 38.5}, {350.5, 28}, {361, 38.5}}, {34, 34, 38});
    canvas.rectangle(350, 25, 352, 28, {34, 34, 38});
}

void quay(Canvas& canvas, bool lit) {
    constexpr Rgb stone{56, 52, 48};
    canvas.polygon({{0, 205}, {150, 205}, {176, 214}, {176, 240}, {0, 240}}, stone);
    for (int y = 214; y < 240; y += 9)
        canvas.line(0, y, 174, y, {44, 40, 38});
    canvas.line(0, 205, 150, 205, {84, 78, 70});
    canvas.rectangle(120, 196, 127, 205, {30, 30, 30}); // a bollard
    canvas.ellipse(123.5, 196, 4.5, 2, {30, 30, 30});
    canvas.ellipse(88, 202, 13, 4, {70, 52, 36}); // the nets
    // Morwenna on her fish box.
    canvas.rectangle(53, 199, 67, 205, {60, 44, 30});
    canvas.polygon({{52, 200}, {68, 200}, {60, 185}}, {26, 24, 24});
    canvas.ellipse(60, 184, 3.5, 3.5, {26, 24, 24});
    if (lit) {
        // The glow comes before the lantern square, so the square stays solid on top of its
        // blended halo.
        canvas.glow(69, 187, 7, {230, 180, 90}, 0.35);
        canvas.rectangle(68, 186, 71, 189, {240, 200, 110}); // her lantern
    }
}

void boat(Canvas& canvas) {
    canvas.polygon({{132, 176}, {172, 176}, {166, 184}, {138, 184}}, {44, 36, 30});
    canvas.rectangle(146, 171, 158, 176, {58, 50, 42}); // the wheelhouse
    canvas.line(152, 160, 152, 171, {58, 50, 42});
    // Same order as the lantern: the halo is blended first, then the masthead light is painted
    // solid over it.
    canvas.glow(152.5, 159.5, 5, {255, 220, 120}, 0.3);
    canvas.rectangle(151, 158, 154, 161, {255, 220, 120});
    // Reflection streaks on rows 186, 188, 190, 192 and 194.
    for (int y = 186; y < 196; y += 2)
        canvas.line(150, y, 155, y, {120, 100, 60});
}

// Rain is painted after every scene layer, so it streaks over the boat and quay too. Its fresh
// Dice replays the engine values the waves used.
void rain(Canvas& canvas) {
    Dice dice;
    constexpr Rgb drop{70, 82, 104};
    for (int streak = 0; streak < 360; ++streak) {
        const int x = dice.roll(width + 40);
        const int y = dice.roll(height);
        // Each streak slants 2 pixels left over 7 rows. Starts reach x = width + 39, and plot
        // drops whatever lies off the canvas.
        canvas.line(x, y, x - 2, y + 7, drop);
    }
}

// The beam: a wedge from the lamp out over the sea to the west, brighter nearer the lamp.
void beam(Canvas& canvas) {
    // At column x, along = (350 - x) / 350. The wedge widens from the lamp's row to rows 8 to 96
    // at x = 0; at x = 175 it spans rows 26 to 70. step is 5 next to the lamp (share 0.4), 3 at x
    // = 175 (share 0.24) and 1 from x = 70 leftwards (share 0.08).
    constexpr Point lamp{350, 44};
    constexpr Rgb light{255, 236, 160};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 343; ++x) {
            const double along = (lamp.X - x) / lamp.X; // 0 at the lamp, 1 at the left edge
            const double top = lamp.Y + (8.0 - lamp.Y) * along;
            const double bottom = lamp.Y + (96.0 - lamp.Y) * along;
            if (y + 0.5 < top || y + 0.5 > bottom)
                continue;
            const int step = std::max(1, 5 - static_cast<int>(along * 5)); // 5 near the lamp
            const double share = 0.08 * step;
            canvas.at(x, y) = mix(canvas.at(x, y), light, share);
        }
    // The two glows compound, so pixels within 9 of the lamp are blended twice.
    canvas.glow(lamp.X, lamp.Y, 16, light, 0.25);
    canvas.glow(lamp.X, lamp.Y, 9, light, 0.4);
}

} // namespace

// The beam comes last, so it brightens the rain and everything beneath it. The boat comes before
// the quay, and rain covers both.
Picture GullPoint(bool lit) {
    Canvas canvas;
    skyAndSea(canvas);
    headland(canvas, lit);
    if (lit)
        boat(canvas);
    quay(canvas, lit);
    rain(canvas);
    if (lit)
        beam(canvas);
    return canvas.take();
}

} // namespace lighthouse
