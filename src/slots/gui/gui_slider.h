#pragma once

#include "slots/tween/simple_tween.h"

/// A page of a `GuiSlider`.
class GuiSlide : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shown while this is the current page.
    SCENE_REF(Node, navigationMarker)
};

/// A carousel of the pages below its node.
class GuiSlider : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Otherwise every page takes the width of the carousel.
    SCENE_VALUE(bool, useSlideWidth, true)
    SCENE_VALUE(bool, autoScroll, false)
    SCENE_VALUE(double, changeTime, 3)
    SCENE_VALUE(double, speed, 1000)
    SCENE_VALUE(Eases::EaseAnim, easeSlide, EaseAnim::EaseLinear)

public:
    // Both wrap round, and do nothing during a move.
    Q_INVOKABLE void Next_Click() { turnBy(1); }
    Q_INVOKABLE void Prev_Click() { turnBy(-1); }

private:
    void onStart() override;

    Task scrollByItself();
    void turnBy(int step);
    void scrollTo(double offset);
    void setMoving(bool moving);

    RefList<GuiSlide> slides_;
    /// Of each page's centre from the first one's.
    std::vector<double> offsets_;
    int current_ = 0;
    bool moving_ = false;
};
