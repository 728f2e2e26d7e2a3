#pragma once

#include "engine/scene/component.h"
#include "engine/ui/picture.h"
#include "engine/ui/scroll_view.h"

#include <QQmlComponent>

/// The strip of the picture store's banners, and the welcome pop-up that opens once per run.
/// The lobby enables it when every picture has arrived.
class BannerManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, banner_obj)
    SCENE_REF(Picture, banner_img)
    SCENE_REF(QQmlComponent, bannerTemplate)
    SCENE_REF(QQuickItem, bannerparent)
    SCENE_REF(ScrollView, scrollView)
    SCENE_VALUE(bool, isEnableFalse, false)

    void onCreate() override { rebuild(); }
    void onEnable() override;

    void rebuild();
    Task showWelcome();

    RefList<Picture> app_banner;
    TaskHandle welcomeWait;
};
