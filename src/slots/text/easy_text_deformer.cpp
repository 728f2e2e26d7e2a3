/*
 * Paints lettering into an image that the Picture base then shows. A new text requests a polish,
 * and updatePolish repaints when the text or the size in pixels has changed. For that,
 * deformedOutline lays out the glyphs round the centre, spaces and bends them, and joins them into
 * one path.
 */
#include "slots/text/easy_text_deformer.h"

#include "engine/scene/stage.h"

#include <QFontMetricsF>
#include <QPainter>

EasyTextDeformer::EasyTextDeformer(QQuickItem* parent) : Picture(parent) {
    connect(this, &EasyTextDeformer::textChanged, this, &QQuickItem::polish);
}

std::vector<TextLine> EasyTextDeformer::layOut(double alignment) const {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    const QFontMetricsF metrics(font);
    const QStringList texts = text().split('\n');

    std::vector<TextLine> lines;
    // The first baseline, with y up from the centre. With a line height of 60 and capitals of 36,
    // one line sits at -18 and its capitals reach 18; two lines sit at 12 and -48, so the capitals
    // span 48 to -48.
    double foot = (metrics.height() * static_cast<double>(texts.size() - 1) - metrics.capHeight()) / 2;
    for (const QString& words : texts) {
        // For a width of 200 and words 80 wide, this gives -100 for left, -40 for centre and 20
        // for right.
        const double left = (alignment - 0.5) * width() - alignment * metrics.horizontalAdvance(words);
        TextLine line;
        for (int i = 0; i < words.size(); ++i) {
            const double advance = metrics.horizontalAdvance(words[i]);
            // Measures the text up to and including this glyph, then takes off its advance, which
            // keeps the kerning with the letters before it.
            VChar glyph{{}, advance, {left + metrics.horizontalAdvance(words, i + 1) - advance, foot}};
            glyph.outline.addText(0, 0, font, words[i]);
            if (!glyph.IsZero())
                line.push_back(glyph);
        }
        if (!line.empty())
            lines.push_back(std::move(line));
        // Moves down for an empty line too, so a blank line in the text keeps its height.
        foot -= metrics.height();
    }
    return lines;
}

QPainterPath EasyTextDeformer::deformedOutline() {
    const double alignment = align & Qt::AlignHCenter ? 0.5 : align & Qt::AlignRight ? 1 : 0;
    std::vector<TextLine> lines = layOut(alignment);
    for (TextLine& line : lines)
        TextLayout::space(line, adjustSpacing ? Spacing : 0, alignment);
    if (useCurve && !lines.empty()) {
        // A curve needs two handles. Those made here are stored, so later texts bend along the
        // same ones.
        if (handlesPositions.size() < 2) {
            Log::info("create initial curve");
            handlesPositions = TextLayout::straightHandles(lines.front());
        }
        TextLayout::bend(lines, handlesPositions, alignment, rotateSymbols);
    }

    QPainterPath outline;
    // Keeps overlapping glyphs solid, where the default odd-even rule would cut holes.
    outline.setFillRule(Qt::WindingFill);
    for (const TextLine& line : lines) {
        for (const VChar& glyph : line)
            outline.addPath(
                QTransform().translate(glyph.BL.x(), -glyph.BL.y()).rotate(-glyph.angle).map(glyph.outline));
    }
    // Moves the origin from the centre to the item's corner. The loop above negated y and the
    // angle, because painting counts y downwards.
    return outline.translated(boundingRect().center());
}

void EasyTextDeformer::updatePolish() {
    const double scale = Stage::instance().pixelScale();
    const std::pair wanted(text(), (size() * scale).toSize());
    // An empty size is not recorded, so the text is still painted once the node has a size.
    if (!wanted.second.isEmpty() && std::exchange(painted_, wanted) != wanted) {
        const QPainterPath outline = deformedOutline();
        const double rim = pixelSize / 6.0;
        QLinearGradient face(outline.boundingRect().topLeft(), outline.boundingRect().bottomLeft());
        face.setStops({{0.15, topColor}, {0.9, bottomColor}});

        QImage image(wanted.second, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        const auto pen = [](const QColor& colour, double width) {
            return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        };
        // Painted from back to front. At 48 pixels the rim is 8 wide and its shadow lies 4 lower;
        // the face then covers the inner half of the rim, leaving 4 outside the letters.
        painter.strokePath(outline.translated(0, rim / 2), pen(rimColor.darker(220), rim));
        painter.strokePath(outline, pen(rimColor, rim));
        painter.fillPath(outline, face);
        painter.end();
        setSprite(Sprite(image));
    }
    Picture::updatePolish();
}
