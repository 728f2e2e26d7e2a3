#pragma once

#include "slots/tween/simple_tween.h"

/// Flashes labels and pictures. A picture is drawn anew for each colour, so flash a large one by its alpha.
class ColorFlasher {
public:
    ColorFlasher(QObject* owner, const RefList<Node>& renderers, double period);

    /// Shows `to` at the start of each period and `from` at its half.
    void Flashing(QColor from, QColor to);
    void FlashingAlpha();
    /// Stops the owner's tweens and restores the colours.
    void Cancel();

private:
    struct Saved {
        Ref<Node> renderer;
        QVariant color;
        double opacity;
    };

    void run(std::function<void(const Saved&, double)> apply);

    QObject* owner_;
    std::vector<Saved> saved_;
    double period;
};

/// Flashes its own node, or all labels and pictures on and below it.
class FlashColorComponent : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QColor, fromColor, Qt::white)
    SCENE_VALUE(QColor, toColor, Qt::white)
    SCENE_VALUE(bool, flashChildren, false)
    SCENE_VALUE(double, period, 1)
    SCENE_VALUE(bool, flashAtStart, true)

public:
    Q_INVOKABLE void StartFlashing();
    Q_INVOKABLE void Cancel();

private:
    void onStart() override;

    std::optional<ColorFlasher> flasher_;
};

/// The node itself, or with `withChildren` everything on and below it, as far as these are labels and
/// pictures.
RefList<Node> graphicsOf(Node& node, bool withChildren);
