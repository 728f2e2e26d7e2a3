#pragma once

#include "engine/scene/component.h"
#include "engine/ui/picture.h"
#include "engine/ui/row_list.h"
#include "lobby/lobby_records.h"

/// Lists the server's notifications whenever it is shown, and shows one's picture on a tap.
class NotificationManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowList, list)
    SCENE_REF_AS(Node, NOdata, noData)
    /// The pop-up that shows `picture`.
    SCENE_REF(Node, notificationbannerimg)
    SCENE_REF(Picture, picture)

    void onCreate() override;
    void onEnable() override { startStep(listNotifications()); }

    Task listNotifications();
    Task GetImage(QString image);

    std::vector<Notifications> notifications_;
};
