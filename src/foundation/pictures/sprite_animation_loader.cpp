#include "foundation/pictures/sprite_animation_loader.h"

#include "engine/ui/picture.h"

void SpriteAnimationLoader::onStart() {
    if (!spriteAtlas) {
        Log::error("Sprite Atlas is not assigned!");
        return;
    }
    for (int i = startIndex; i <= endIndex; ++i) {
        const QString name = spritePrefix + QString::asprintf("%05d", i);
        if (const Sprite frame = spriteAtlas->sprite(name))
            animationFrames.push_back(frame);
        else
            Log::warning("Sprite '" + name + "' not found in Sprite Atlas!");
    }

    if (animationFrames.empty())
        Log::error("No valid sprites found! Check naming in the Sprite Atlas.");
    else
        startStep(play());
}

Task SpriteAnimationLoader::play() {
    const Ref<Picture> image = node()->find<Picture>();
    for (;;) {
        image->setSprite(animationFrames[currentFrame]);
        currentFrame = (currentFrame + 1) % animationFrames.size();
        co_await wait(Seconds(frameRate));
    }
}
