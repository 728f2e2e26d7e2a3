#pragma once

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// Hands the player's referral message to WhatsApp, Telegram or a mail app.
class ShareManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// Shows the code that the message carries.
    SCENE_REF(Label, codeLabel)

public:
    Q_INVOKABLE void ShareLinkViaWhatsApp();
    Q_INVOKABLE void ShareLinkViaTelegram();
    Q_INVOKABLE void ShareLinkViaEmail();

    static QString BuildShareMessage();
    static bool IsAppInstalled(const QString& package);

private:
    void onEnable() override;
};
