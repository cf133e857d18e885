#pragma once

#include <QProxyStyle>

namespace vesk {

// A style that paints as the style it wraps, only its tall scroll bars a band of rows at a
// time. Qt's raster painting hands a gradient fill or a line of about a hundred rows and more
// to worker threads, and waking them costs a scroll bar the height of a window several times
// its whole paint; a band of fewer rows is painted at once. Each band is painted whole into a
// picture of its own and copied into place, so the pixels are the ones the wrapped style paints
// (its scroll bars cover every pixel of theirs).
class BandedStyle : public QProxyStyle {
public:
    // Takes ownership of `base`.
    explicit BandedStyle(QStyle* base);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

} // namespace vesk
