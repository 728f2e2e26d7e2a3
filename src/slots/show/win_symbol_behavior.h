#pragma once

#include "slots/machine/slot_symbol.h"
#include "slots/tween/tween_seq.h"

/// An effect on a winning tile. It plays when its node has been put under the tile, and ends with that node.
class WinSymbolBehavior : public Component {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    virtual void PlayWin() {}
    virtual void Cancel();

    /// A drawing order above the tile's picture and above the effects that began earlier.
    int nextSortingOrder() const;

    Ref<SlotSymbol> Symbol;
    TweenSeq tweenSeq;

private:
    void onStart() override;
    void onDisable() override { Cancel(); }
};

/// Fades its own node out and in.
class WinSpriteBlinkBehavior : public WinSymbolBehavior {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, count, 3)

    void PlayWin() override;
};

/// Makes the tile throb.
class WinSpriteScaleBehavior : public WinSymbolBehavior {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, count, 3)

    void PlayWin() override;
    void Cancel() override;

    QVector3D localScale;
};

/// Sends a copy of the symbol up to the machine's top target and down into its bottom one.
class WinJumpBehavior : public WinSymbolBehavior {
    Q_OBJECT
    QML_ELEMENT

    void PlayWin() override;
    void Cancel() override;

    Ref<Picture> tweenClone;
};

/// Shows its own node, which animates itself, over the symbol or in its place.
class WinSpriteSeqAnimBehavior : public WinSymbolBehavior {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, hideSymbol, true)

    void PlayWin() override;
};
