#pragma once

#include "engine/scene/component.h"
#include "engine/ui/row_list.h"

/// Lists the users whom the player has referred, whenever it is shown.
class LevelWiseReferHistory : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RowList, content)
    SCENE_REF(Node, noData)
    SCENE_REF(Node, loadinganim)

public:
    Q_INVOKABLE void LevelWiseRefer() { startSequence(PostLWR(0)); }

private:
    void onEnable() override { LevelWiseRefer(); }

    Task PostLWR(int level);
};
