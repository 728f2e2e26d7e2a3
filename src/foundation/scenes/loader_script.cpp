#include "foundation/scenes/loader_script.h"

#include "foundation/scenes/scene_loader.h"

namespace {
constexpr double opaque = 255;
}

void LoaderScript::CheckAndDownload(const QString& key) {
    static const QHash<QString, QString> scenes{{"point", "PointTable.loom"},
                                                {"pool", "Join_Table(Pool).loom"},
                                                {"deal", "Join_Table(Deal).loom"},
                                                {"teenpatti", "TeenPatti_GamePlay.loom"}};
    if (slider && Panel) {
        SetTransparency(opaque);
        Panel->setActive(false);
    }
    loaddynamicscenebyname(scenes.value(key, key));
}

void LoaderScript::loaddynamicscenebyname(const QString& name) {
    SceneLoader::Instance().LoadScene(name);
}

void LoaderScript::SetTransparency(double alpha) {
    for (Picture* image : AllImages) {
        if (image)
            image->setOpacity(std::clamp(alpha, 0.0, opaque) / opaque);
    }
}
