/*
 * Lays out lines of glyphs by changing their corners and angles: `space` spreads one line, and
 * `bend` sets lines on a curve sampled from handles, which `straightHandles` can supply as a flat
 * start.
 */
#include "slots/text/text_layout.h"

#include "slots/tween/curves.h"
#include "slots/tween/math_orbel.h"

namespace {

constexpr double samplingStep = 0.05;

QLineF footOf(const TextLine& line) {
    return {line.front().BL, line.back().BL + QPointF(line.back().width, 0)};
}

} // namespace

void TextLayout::space(TextLine& line, double spacing, double alignment) {
    // Centring three glyphs at spacing 2 gives a shift of 2, so they move by -2, 0 and 2.
    const double shift = alignment * (static_cast<double>(line.size()) - 1) * spacing;
    for (int i = 0; VChar & glyph : line)
        glyph.Move({i++ * spacing - shift, 0});
}

QList<QPointF> TextLayout::straightHandles(const TextLine& line) {
    const QLineF foot = footOf(line);
    return {foot.p1(), foot.pointAt(1.0 / 3), foot.pointAt(2.0 / 3), foot.p2()};
}

void TextLayout::bend(std::vector<TextLine>& lines, const QList<QPointF>& handles, double alignment,
                      bool rotateSymbols) {
    Points points;
    for (const QPointF& handle : handles)
        points.emplace_back(handle);
    const CatmullRommCurve curve(points, samplingStep);
    // The first line must hold a glyph; its aligned point is what lands at the same fraction of
    // the curve's length.
    const QPointF anchor = footOf(lines.front()).pointAt(alignment);

    for (TextLine& line : lines) {
        for (VChar& glyph : line) {
            // Sampled at the glyph's middle, so that the two halves of a symmetrical arch match.
            const QPointF offset = glyph.Center() - anchor;
            const CMPos at =
                curve.GetPositionEL(static_cast<float>(offset.x() + alignment * curve.LengthCPE()));
            const QPointF along = at.dirToNext.toPointF();
            const QPointF normal(-along.y(), along.x());
            // The sample is where the glyph's middle belongs, so half a width is taken off to
            // reach its corner.
            glyph.BL = at.posL.toPointF() + normal * offset.y() -
                       (rotateSymbols ? along : QPointF(1, 0)) * glyph.width / 2;
            if (rotateSymbols)
                glyph.Rotate(MathOrbel::GetFullAngleOX(along));
        }
    }
}
