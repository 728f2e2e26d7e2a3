#pragma once

#include "engine/pictures/sprite.h"
#include "engine/scene/ref.h"

#include <QFile>
#include <QtQml/qqmlregistration.h>

/// The art of one folder below src/, looked up by name.
class SpriteAtlas : public QObject {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, folder, {})

public:
    /// No picture when the folder has none of that name.
    Sprite sprite(const QString& name) const {
        const QString path = folder + '/' + name + ".svg";
        return !name.contains('/') && QFile::exists(":/" + path) ? Sprite::fromArt(path) : Sprite();
    }
};
