#include "engine/scene/persistent.h"

#include "engine/scene/stage.h"
#include "engine/scene/world.h"

#include <QQmlContext>

void Persistent::onCreate() {
    // A file and not an inline template: those belong to their scene's context and die with it.
    QQmlComponent file(qmlEngine(this), qmlContext(this)->resolvedUrl(source));
    instantiate(file, Stage::instance().persistentLayer());
}
