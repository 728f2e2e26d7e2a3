#pragma once

#include "engine/pictures/sprite_atlas.h"
#include "engine/scene/component.h"

/// Plays a numbered run of atlas pictures, round and round, on the picture that carries it.
class SpriteAnimationLoader : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SpriteAtlas, spriteAtlas)
    SCENE_VALUE(QString, spritePrefix, {})
    SCENE_VALUE(int, startIndex, 0)
    SCENE_VALUE(int, endIndex, 47)
    /// Seconds between frames.
    SCENE_VALUE(double, frameRate, 0.1)

    void onStart() override;
    Task play();

    std::vector<Sprite> animationFrames;
    std::size_t currentFrame = 0;
};
