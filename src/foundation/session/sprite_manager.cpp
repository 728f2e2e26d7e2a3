#include "foundation/session/sprite_manager.h"

#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/platform/internet_monitor.h"
#include "foundation/scenes/loader_util.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/ui/common_util.h"

namespace {

/// Downloads files in turn and hands `keep` those that arrived, also when one of them fails.
Task downloadInTurn(QString folder, std::vector<QString> names,
                    std::function<void(std::vector<Sprite>)> keep) {
    std::vector<Sprite> pictures;
    try {
        for (const QString& name : names) {
            Log::info("RES_Check + getting images");
            pictures.push_back(co_await ImageUtil::Instance().GetSpriteFromURLAsync(folder + name));
        }
    } catch (const Failure&) {
        keep(std::move(pictures));
        throw;
    }
    keep(std::move(pictures));
}

} // namespace

Form profileForm(const QString& id, const QString& token) {
    return {{"fcm", Configuration::getFCMToken()}, {"app_version", "1"}, {"id", id}, {"token", token}};
}

void SpriteManager::onCreate() {
    claimInstance();
    if (Configuration::GetId().isEmpty())
        CommonUtil::CheckLog("New User!");
    else
        Instance().SetProfile();
}

void SpriteManager::onStart() {
    InternetMonitor::OnInternetLost.add(this, [] { CommonUtil::ShowToast("No Internet Connection!"); });
    InternetMonitor::OnInternetRestored.add(this, [] { CommonUtil::ShowToast("Back To Online!"); });
}

void SpriteManager::SetProfile() {
    startStep(refreshStoredUser());
}

Task SpriteManager::refreshStoredUser() {
    co_await UpdateData(Configuration::GetId(), Configuration::GetToken());
}

Async<int> SpriteManager::UpdateData(QString id, QString token) {
    const SignIn signIn;
    LogInOutput = {};
    const auto reply = co_await APIManager::Instance().Post<newLogInOutputs>(Configuration::profile(),
                                                                             profileForm(id, token));
    if (!signIn.isCurrent())
        co_return reply.code;
    LogInOutput = reply;

    if (reply.code == ReplyCode::Ok) {
        co_await DownloadProfileImage();
        co_await GetBannerImage(reply.notification_image);
        startStep(PostUserSetting(Configuration::Usersetting()));
    } else if (reply.code == ReplyCode::SignedInElsewhere) {
        CommonUtil::CheckLog("Already Login Somewhere Devices");
        LoaderUtil::instance().LoadScene(SceneName::login);
    }
    co_return reply.code;
}

Task SpriteManager::DownloadProfileImage(QString fileName) {
    const SignIn signIn;
    const Sprite picture =
        co_await ImageUtil::Instance().GetSpriteFromURLAsync(Configuration::ProfileImage() + fileName);
    if (signIn.isCurrent())
        profile_image = picture;
}

Task SpriteManager::GetBannerImage(QString name) {
    welcome_app_banner =
        co_await ImageUtil::Instance().GetSpriteFromURLAsync(Configuration::NotificationBannerImage() + name);
}

Task SpriteManager::PostUserSetting(QString url) {
    const auto reply = co_await APIManager::Instance().Post<UserSettingOutPuts>(url, signedInForm());
    Log::info(
        QStringLiteral("RES+Message: %1\nRES+Code: %2").arg(reply.message, QString::number(reply.code)));
    co_await downloadBanners(reply.app_banner);
}

Task SpriteManager::downloadBanners(std::vector<AppBanner> banners) {
    const int run = ++lastBannerRun_;
    std::vector<QString> names;
    std::ranges::transform(banners, std::back_inserter(names), &AppBanner::banner);

    co_await downloadInTurn(Configuration::BannerImage(), names, [&](std::vector<Sprite> pictures) {
        if (run < shownBannerRun_)
            return;
        shownBannerRun_ = run;
        app_banner_name = QStringList(names.begin(), names.begin() + std::ssize(pictures));
        app_banner = std::move(pictures);
    });
}

Task SpriteManager::downloadAvatars(std::vector<QString> names) {
    return downloadInTurn(Configuration::ProfileImage(), std::move(names),
                          [this](std::vector<Sprite> pictures) { avatar = std::move(pictures); });
}

void SpriteManager::forgetUser() {
    for (Sprite* picture : {&profile_image, &passbook_image, &crypto_image, &aadhar_image, &pan_image})
        *picture = {};
    for (QString* text :
         {&base64forimgrofile, &base64forimgticket, &base64forimgpassbook, &base64forimgcrypto,
          &base64forimgpan, &base64forimgaadhar, &base64forimgmanualss, &base64forimgeforusdt})
        text->clear();
    LogInOutput = {};
}
