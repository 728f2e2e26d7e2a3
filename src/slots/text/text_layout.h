#pragma once

#include <QList>
#include <QPainterPath>

#include <vector>

/// One glyph: its outline about its own bottom-left corner, and where that corner lies. Here y points up.
struct VChar {
    QPainterPath outline;
    double width = 0;
    QPointF BL;
    /// Degrees, counter-clockwise about `BL`.
    double angle = 0;

    /// A blank.
    bool IsZero() const { return outline.isEmpty(); }
    void Move(QPointF delta) { BL += delta; }
    void Rotate(double degrees) { angle += degrees; }
    QPointF Center() const { return BL + QPointF(width / 2, 0); }
};

using TextLine = std::vector<VChar>;

/// Spreads and bends lines of glyphs. `alignment` is 0 for left, 0.5 for centred and 1 for right.
namespace TextLayout {

void space(TextLine& line, double spacing, double alignment);
/// Four handles, evenly along the foot of a line.
QList<QPointF> straightHandles(const TextLine& line);
/// Sets the first line's foot on the curve through the handles; further lines keep their distance from it.
void bend(std::vector<TextLine>& lines, const QList<QPointF>& handles, double alignment, bool rotateSymbols);

} // namespace TextLayout
