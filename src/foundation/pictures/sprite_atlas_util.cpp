#include "foundation/pictures/sprite_atlas_util.h"

Sprite SpriteAtlasUtil::LoadSprite(const SpriteAtlas* spriteAtlas, const QString& name) {
    if (!spriteAtlas) {
        Log::error("SpriteAtlas is null. Please provide a valid Sprite Atlas.");
        return {};
    }
    if (cachedSprites.contains(name))
        return cachedSprites[name];

    const Sprite sprite = spriteAtlas->sprite(name);
    if (sprite)
        cachedSprites.insert(name, sprite);
    else
        Log::error("Sprite '" + name + "' not found in the provided Sprite Atlas.");
    return sprite;
}

void SpriteAtlasUtil::ClearCache() {
    cachedSprites.clear();
    Log::info("SpriteAtlasUtil: Cache cleared.");
}

void SpriteAtlasUtil::Assign(const RefList<Picture>& targetImages, const RefList<Picture>& targetRenderers,
                             const std::vector<Sprite>& sprites) {
    if (targetImages.empty() && targetRenderers.empty()) {
        Log::error("No target images or renderers provided. Please provide at least one target.");
        return;
    }

    QMultiHash<QString, Picture*> targets;
    const auto group = [&targets](const RefList<Picture>& list, const char* emptyEntryError) {
        for (Picture* target : list) {
            if (target)
                targets.insert(target->name(), target);
            else
                Log::error(emptyEntryError);
        }
    };
    group(targetImages, "Null target image found in the targetImages array.");
    group(targetRenderers, "Null target renderer found in the targetRenderers array.");

    if (sprites.empty())
        Log::error("No sprite names provided. Please provide at least one sprite name.");
    for (const Sprite& sprite : sprites) {
        if (!targets.contains(sprite.name()))
            Log::error("No matching targets found for sprite name: " + sprite.name());
        for (Picture* target : targets.values(sprite.name()))
            target->setSprite(sprite);
    }
}

void SpriteAtlasManager::onEnable() {
    std::vector<Sprite> sprites;
    for (const QString& name : std::as_const(sprite)) {
        if (const Sprite found = SpriteAtlasUtil::LoadSprite(spriteAtlas, name))
            sprites.push_back(found);
    }
    SpriteAtlasUtil::Assign(targetImages, targetRenderers, sprites);
}
