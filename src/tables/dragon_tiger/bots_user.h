#pragma once

#include "engine/ui/label.h"
#include "engine/ui/picture.h"

/// The parts of one bot's seat.
class BotsUser : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The occupied look and the empty one.
    SCENE_REF_AS(Node, UserCome, userCome)
    SCENE_REF_AS(Node, NoUser, noUser)
    SCENE_REF_AS(Label, BotName, botName)
    SCENE_REF_AS(Label, BotCoin, botCoin)
    SCENE_REF_AS(Picture, ProfileImage, profileImage)
};
