#pragma once

#include "engine/net/form.h"
#include "engine/pictures/sprite.h"
#include "engine/scene/single_instance.h"
#include "foundation/config/configuration.h"
#include "foundation/net/records.h"

/// The form of a profile request.
Form profileForm(const QString& id, const QString& token);

/// The signed-in user's pictures, the Base64 texts of those picked for upload, and the refresh that fills
/// them.
class SpriteManager : public Component, public SingleInstance<SpriteManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    SCENE_VALUE(QStringList, avatar_name, {})

    Sprite profile_image;
    Sprite welcome_app_banner;
    Sprite passbook_image;
    Sprite crypto_image;
    Sprite aadhar_image;
    Sprite pan_image;
    std::vector<Sprite> app_banner;
    QStringList app_banner_name;
    std::vector<Sprite> avatar;

    QString base64forimgrofile;
    QString base64forimgticket;
    QString base64forimgpassbook;
    QString base64forimgcrypto;
    QString base64forimgpan;
    QString base64forimgaadhar;
    QString base64forimgmanualss;
    QString base64forimgeforusdt;

    newLogInOutputs LogInOutput;

    /// Starts `UpdateData` for the stored user.
    void SetProfile();
    /// Requests the profile and its pictures, and yields the reply's code. It writes no settings key.
    Async<int> UpdateData(QString id, QString token);
    Task DownloadProfileImage(QString fileName = Configuration::GetProfilePic());
    Task GetBannerImage(QString name);
    Task PostUserSetting(QString url);

    // Each downloads one picture after another and replaces its list in one go, with all that arrived.
    Task downloadBanners(std::vector<AppBanner> banners);
    Task downloadAvatars(std::vector<QString> names);

    /// Forgets everything that is the signed-in user's own.
    void forgetUser();

private:
    void onCreate() override;
    void onStart() override;

    Task refreshStoredUser();

    // Refreshes overlap; these keep an older one from replacing the banners of a newer.
    int lastBannerRun_ = 0;
    int shownBannerRun_ = 0;
};
