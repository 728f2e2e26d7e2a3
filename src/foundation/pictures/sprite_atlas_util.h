#pragma once

#include "engine/pictures/sprite_atlas.h"
#include "engine/scene/component.h"
#include "engine/ui/picture.h"

/// Looks pictures up in atlases, and hands pictures to the objects that bear their names.
class SpriteAtlasUtil {
public:
    SpriteAtlasUtil() = delete;

    static Sprite LoadSprite(const SpriteAtlas* spriteAtlas, const QString& name);
    static void ClearCache();
    static void Assign(const RefList<Picture>& targetImages, const RefList<Picture>& targetRenderers,
                       const std::vector<Sprite>& sprites);

private:
    static inline QHash<QString, Sprite> cachedSprites;
};

/// Puts the atlas pictures named in `sprite` on its targets whenever it is enabled.
class SpriteAtlasManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(SpriteAtlas, spriteAtlas)
    SCENE_LIST(Picture, targetImages)
    SCENE_LIST(Picture, targetRenderers)
    SCENE_VALUE(QStringList, sprite, {})

    void onEnable() override;
    void onDestroy() override { SpriteAtlasUtil::ClearCache(); }
};
