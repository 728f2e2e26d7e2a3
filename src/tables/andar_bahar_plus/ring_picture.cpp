/*
 * Paints the countdown ring as a single arc, whose length follows `fillAmount`. A change of fill
 * or colour resizes the texture to the screen's pixel scale and requests a repaint.
 */
#include "tables/andar_bahar_plus/ring_picture.h"

#include "engine/scene/stage.h"

#include <QPainter>

RingPicture::RingPicture(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    const auto repaint = [this] {
        setTextureSize((size() * Stage::instance().pixelScale()).toSize());
        update();
    };
    connect(this, &RingPicture::fillAmountChanged, this, repaint);
    connect(this, &RingPicture::colorChanged, this, repaint);
}

void RingPicture::paint(QPainter* painter) {
    // QPainter counts in sixteenths of a degree, counter-clockwise from three o'clock.
    constexpr int fullTurn = 360 * 16;
    // Half the pen lies outside the arc's line; a thickness of 10 gives an inset of 6, which keeps
    // the stroke within the item.
    const double inset = thickness / 2 + 1;
    painter->setPen(QPen(color(), thickness, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(boundingRect().adjusted(inset, inset, -inset, -inset), fullTurn / 4,
                     qRound(-fullTurn * fillAmount()));
}
