#include "slots/show/slot_line_renderer.h"

#include "engine/scene/world.h"
#include "slots/show/sorting_step.h"
#include "slots/tween/math_orbel.h"

#include <QPainter>

namespace {

constexpr double flashPeriod = 1;
constexpr double sweepTime = 0.7;
constexpr double sweepPause = 1.5;
constexpr double sparkSize = 64;
constexpr double secondLineWidth = 0.1 * sceneUnit;
constexpr double secondLineOpacity = 0.3;

/// How many copies of one part of a stroke, lying exactly on one another, are drawn: the top ones. All lines
/// of a 243-line win show each stroke 27 times over, and drawing every copy took half of the frame. Compared
/// with every copy drawn, 0.5 to 4 % of the screen's pixels change over the win's flash: at full opacity 0.6
/// to 1.4 %, nearly all in the faint edge of a stroke's rim; near the faint end of the flash, where the
/// copies beneath would add most, 3.4 to 4 %, by at most 38 of 255 levels, so that the lines fade out a
/// little sooner.
constexpr std::size_t mostCopiesDrawn = 16;

struct StrokeCopy {
    Ref<Picture> part;
    qsizetype order;
};

/// The shown parts of strokes, by where they lie and what they show, the lowest first.
QHash<QString, std::vector<StrokeCopy>>& shownStrokes() {
    static QHash<QString, std::vector<StrokeCopy>> copies;
    return copies;
}

/// Where a part lies among the lines beside `lines`, and what it shows but for its tint.
QString placeOf(const Picture& part, const QQuickItem* lines) {
    constexpr double steps = 4;
    QString place = QString::number(reinterpret_cast<quintptr>(lines)) + ' ' + part.sprite().key() + ' ' +
                    QString::number(part.opacity());
    for (const QPointF& corner : {part.boundingRect().topLeft(), part.boundingRect().bottomRight()}) {
        const QPointF there = part.mapToItem(lines, corner);
        place += QStringLiteral(" %1,%2").arg(qRound(there.x() * steps)).arg(qRound(there.y() * steps));
    }
    return place;
}

void drawTopCopies(std::vector<StrokeCopy>& copies) {
    std::erase_if(copies, [](const StrokeCopy& copy) { return !copy.part; });
    for (std::size_t i = 0; i < copies.size(); ++i)
        copies[i].part->setActive(i + mostCopiesDrawn >= copies.size());
}

struct StrokeTextures {
    Sprite segment;
    Sprite joint;
};

/// Made once for each list of colours, which run from the middle of the stroke to its edge.
StrokeTextures texturesOf(const QStringList& colours) {
    static QHash<QStringList, StrokeTextures> procLineTexture;
    if (procLineTexture.contains(colours))
        return procLineTexture[colours];

    constexpr int radius = 24;
    const auto paint = [&colours](QGradient gradient) {
        for (qsizetype i = 0; i < colours.size(); ++i)
            gradient.setColorAt(static_cast<double>(i) /
                                    static_cast<double>(std::max<qsizetype>(colours.size() - 1, 1)),
                                QColor(colours[i]));
        QImage image(2 * radius, 2 * radius, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter(&image).fillRect(image.rect(), gradient);
        return Sprite(image);
    };
    QLinearGradient across(0, radius, 0, 0);
    across.setSpread(QGradient::ReflectSpread);
    return procLineTexture[colours] = {paint(across), paint(QRadialGradient(radius, radius, radius))};
}

} // namespace

QList<QPointF> LineCreator::pathThrough(QList<QPointF> centres) {
    if (!handlesPositions.isEmpty())
        return handlesPositions;
    Log::info("create initial curve");
    if (extendLine && centres.size() > 1) {
        const QPointF halfStep((centres[1].x() - centres[0].x()) / 2, 0);
        centres.prepend(centres.front() - halfStep);
        centres.append(centres.back() + halfStep);
    }
    return handlesPositions = centres;
}

SlotLineRenderer::~SlotLineRenderer() {
    if (shown_)
        showStrokes(false);
}

void SlotLineRenderer::Create(const QList<QPointF>& centres, const QColor& lineInfoColor) {
    static SortingStep step;
    if (QQuickItem* line = parentItem(); line && line->parentItem()) {
        lines_ = line->parentItem();
        order_ = lines_->childItems().indexOf(line);
    }
    auto* lineCreator = findChild<LineCreator*>();
    path_ = lineCreator ? lineCreator->pathThrough(centres) : centres;
    tint_ = !useBehColor ? Qt::white : lineCreator ? lineCreator->GetLineColor(lineInfoColor) : lineInfoColor;
    setDrawingOrder(sortingOrder + step.GetNextAddSortingOrder());
}

void SlotLineRenderer::SetLineVisible(bool visible) {
    if (!visible)
        discard(spark_);
    if (std::exchange(shown_, visible) == visible)
        return;
    // Kept once made: a win show hides and shows hundreds of lines at every pass.
    if (visible && rend.empty())
        createParts();
    for (std::size_t i = 0; i < rend.size(); ++i) {
        if (std::ranges::find(strokeParts_, i) == strokeParts_.end())
            rend[i]->setActive(visible);
    }
    showStrokes(visible);
}

void SlotLineRenderer::showStrokes(bool shown) {
    for (qsizetype i = 0; const std::size_t index : strokeParts_) {
        const Ref<Picture>& part = rend[index];
        if (strokePlaces_.size() <= i)
            strokePlaces_ << placeOf(*part, lines_);
        const QString& place = strokePlaces_[i++];
        std::vector<StrokeCopy>& copies = shownStrokes()[place];
        if (shown) {
            copies.insert(std::ranges::upper_bound(copies, order_, {}, &StrokeCopy::order), {part, order_});
        } else {
            std::erase_if(copies, [&part](const StrokeCopy& copy) { return copy.part == part; });
            part->setActive(false);
        }
        drawTopCopies(copies);
        if (copies.empty())
            shownStrokes().remove(place);
    }
}

void SlotLineRenderer::LineFlashing(bool flashing) {
    if (flashTween_ >= 0)
        SimpleTween::Cancel(std::exchange(flashTween_, -1), false);
    setOpacity(1);
    if (flashing)
        flashTween_ = TweenExt::pulse(this, flashPeriod, [this](double k) { setOpacity(k); }).ID();
}

void SlotLineRenderer::LineBurn(bool burn, double delay, Callback complete) {
    if (std::exchange(burning_, burn)) {
        burnSeq_.Break();
        SimpleTween::ForceCancel(&burn_);
        SetLineVisible(false);
    }
    if (const Callback ended = std::exchange(burnEnded_, burn ? complete : Callback()))
        ended();
    if (!burn) {
        if (complete)
            complete();
        return;
    }
    sweeps_ = 0;
    burnSeq_.AddTween([this]() -> auto& {
        return SimpleTween::Value(&burn_, 0, 1, sweepTime).SetOnUpdate([this, pass = sweeps_++](double t) {
            sweep(pass, t);
        });
    });
    burnSeq_.AddTween([this]() -> auto& { return SimpleTween::Value(&burn_, 0, 1, sweepPause); });
    TweenExt::DelayAction(&burn_, delay, [this] { burnSeq_.StartCycle(); });
}

void SlotLineRenderer::sweep(int /*pass*/, double fraction) {
    SetLineVisible(fraction < 1);
    if (fraction >= 1 || sparkSprite.isEmpty())
        return;
    if (!spark_) {
        spark_ = new Picture(this);
        spark_->setSource(sparkSprite);
        spark_->setSize({sparkSize, sparkSize});
    }
    spark_->setLocalPosition(pointAt(fraction * pathLength()));
}

Picture& SlotLineRenderer::addPart(const Sprite& sprite, QPointF centre, QSizeF size) {
    Picture& part = *rend.emplace_back(new Picture(this));
    part.setSprite(sprite);
    part.setFit(Picture::Stretch);
    part.setColor(tint_);
    part.setSize(size);
    part.setLocalPosition(centre);
    return part;
}

void SlotLineRenderer::addStroke(const Sprite& segment, const Sprite& joint, double thickness,
                                 double opacity) {
    const std::size_t first = rend.size();
    for (const QPointF& point : path_)
        addPart(joint, point, {thickness, thickness}).setOpacity(opacity);
    for (qsizetype i = 1; i < path_.size(); ++i) {
        const QLineF stretch(path_[i - 1], path_[i]);
        // Stretched by its scale, so that all segments of one colour share a small texture.
        Picture& part = addPart(segment, stretch.center(), {thickness, thickness});
        part.setLocalScale({static_cast<float>(stretch.length() / thickness), 1, 1});
        part.setAngle(MathOrbel::GetFullAngleOX(stretch.p2() - stretch.p1()));
        part.setOpacity(opacity);
    }
    for (std::size_t i = first; i < rend.size(); ++i)
        strokeParts_.push_back(i);
}

double SlotLineRenderer::pathLength() const {
    double length = 0;
    for (qsizetype i = 1; i < path_.size(); ++i)
        length += QLineF(path_[i - 1], path_[i]).length();
    return length;
}

QPointF SlotLineRenderer::pointAt(double distance) const {
    for (qsizetype i = 1; i < path_.size(); ++i) {
        const QLineF stretch(path_[i - 1], path_[i]);
        if (distance < stretch.length())
            return stretch.pointAt(distance / stretch.length());
        distance -= stretch.length();
    }
    return path_.value(path_.size() - 1);
}

void DotLineRenderer::createParts() {
    const Sprite dot = Sprite::fromArt(dotSprite);
    for (double distance = 0; distance <= pathLength(); distance += std::max(dotDistance, 1.0))
        addPart(dot, pointAt(distance), dot.size());
}

void DotLineRenderer::sweep(int pass, double fraction) {
    SetLineVisible(true);
    // One sweep lights the dots and the next puts them out.
    const double reached = fraction * static_cast<double>(rend.size());
    for (int index = 0; const Ref<Picture>& dot : rend)
        dot->setActive((index++ < reached) == (pass % 2 == 0));
}

void GradientLineRenderer::createParts() {
    const StrokeTextures made = texturesOf(gradient);
    addStroke(lineTexture.isEmpty() ? made.segment : Sprite::fromArt(lineTexture),
              dotTexture.isEmpty() ? made.joint : Sprite::fromArt(dotTexture), lineWidth);
}

void SolidLineRenderer::createParts() {
    // The clear rim smooths the edges of a slanted segment.
    const StrokeTextures solid = texturesOf({"white", "white", "white", "white", "#b0202020", "#00000000"});
    addStroke(solid.segment, solid.joint, lineWidth);
    if (!addLineRenderer)
        return;
    const std::size_t firstOfSecond = rend.size();
    addStroke(solid.segment, solid.joint, secondLineWidth, secondLineOpacity);
    for (std::size_t i = firstOfSecond; i < rend.size(); ++i)
        rend[i]->setColor(Qt::white);
}
