#include "account/auth_manager.h"

#include "engine/device/device.h"
#include "engine/scene/input_gate.h"
#include "engine/scene/scene_manager.h"
#include "engine/time/tween.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/session/sprite_manager.h"
#include "foundation/ui/common_util.h"

#include <QScopeGuard>
#include <QUuid>

namespace Nimbora {
namespace {

constexpr int shortestLoginMobile = 5;
constexpr Seconds popInTime = 0.5s;
/// How long the profile may keep a player who has just logged in from the lobby.
constexpr Seconds longestProfileWait = 20s;

/// A shared link ends with this mark and the sharer's code.
void captureReferralCode() {
    static const QString mark = "777-";
    if (store().has(Key::capturedReferral))
        return;
    const QString clipboard = Device::instance().clipboardText();
    if (const qsizetype at = clipboard.lastIndexOf(mark); at >= 0)
        store().setText(Key::capturedReferral, clipboard.mid(at + mark.size()));
}

/// A player who is found signed in elsewhere comes here with no sign-out, so their details are still stored.
void forgetPreviousUser() {
    for (const QString& key :
         {Key::name, Key::profilePic, Key::mobile, Key::email, Key::myEmail, Key::wallet, Key::bonus,
          Key::winning, Key::unutilized, Key::referralCode, Key::passbookPic, Key::aadhaarPic, Key::panPic})
        store().remove(key);
    SpriteManager::Instance().forgetUser();
}

} // namespace

void AuthManager::onCreate() {
    Device::instance().routeVolumeKeysToMusic();
    captureReferralCode();
}

void AuthManager::onEnable() {
    for (const Ref<Input>& input : node()->findAll<Input>()) {
        input->setTextColor(data->inputcolor);
        input->setPlaceholderColor(data->placeholdercolor);
    }
}

void AuthManager::onStart() {
    Device::instance().keepScreenAwake(true);
    isOpen = false;
    SignUpDetail->ReferralCodeInputfield->setText(store().text(Key::capturedReferral));
}

void AuthManager::OnClickLogIn() {
    AudioManager::_instance().ButtonClick();
    const QString password = LogInDetail->PasswordInputfield->text();
    const QString mobile = LogInDetail->MobileInputfield->text();
    if (passes({{mobile.isEmpty(), "Please Enter Your Mobile Number"},
                {mobile.size() < shortestLoginMobile, "Please Enter Valid Mobile Number"},
                {password.isEmpty(), "Please Enter Your Password"},
                {!logintoggle->isOn(), "Please agree with our terms & conditions to continue"}}))
        startStep(LogInId(password, mobile));
}

Task AuthManager::LogInId(QString password, QString mobile) {
    if (std::exchange(isprossesing, true))
        co_return;
    const auto idleAgain = qScopeGuard([this] { isprossesing = false; });

    const auto reply = co_await APIManager::Instance().Post<newLogInOutputs>(
        Configuration::APIUrl() + "User/login", {{"mobile", mobile}, {"password", password}});
    if (reply.code != ReplyCode::Ok) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }

    const UserDatum& user = reply.user_data.at(0);
    storeIdentity(user.id, user.token);
    store().setText(Key::wallet, user.wallet);
    store().setText(Key::profilePic, user.profile_pic);
    store().setText(Key::name, user.name);
    store().setText(Key::myEmail, user.email);
    store().flush();

    LogInDetail->LogInPnl->setActive(false);
    OnClickClearDatainLogin();
    startStep(GetProfileImage());
}

Task AuthManager::GetProfileImage() {
    signingIn->setActive(true);
    // A request has no limit of its own, so a silent server would keep the player here. The lobby opens
    // anyway and fetches the profile itself; this request runs on until it ends with this screen.
    TaskHandle patience = startStep(after(longestProfileWait, [this] { openLobby(); }));
    try {
        const int code =
            co_await SpriteManager::Instance().UpdateData(Configuration::GetId(), Configuration::GetToken());
        // The refresh has loaded this screen afresh.
        if (code == ReplyCode::SignedInElsewhere) {
            patience.stop();
            co_return;
        }
    } catch (const Failure& failure) {
        // The player is signed in, and the lobby refreshes the profile again.
        CommonUtil::LogError(failure.what());
    }
    openLobby();
}

void AuthManager::openLobby() {
    if (!std::exchange(isLobbyOpening, true))
        SceneLoader::Instance().LoadScene(SceneName::home);
}

void AuthManager::OnClickGuest() {
    startStep(GuestLogin());
}

Task AuthManager::GuestLogin() {
    const auto reply = co_await APIManager::Instance().Post<Guest>(
        Configuration::APIUrl() + "user/guest_register",
        {{"unique_token", QUuid::createUuid().toString(QUuid::WithoutBraces)}});
    if (reply.code != ReplyCode::Ok) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    ImageUtil::Instance().isGuest = true;
    storeIdentity(reply.user_id, reply.token);
    SceneLoader::Instance().LoadScene(SceneName::home);
}

void AuthManager::storeIdentity(const QString& id, const QString& token) {
    if (id != Configuration::GetId())
        forgetPreviousUser();
    store().setText(Key::id, id);
    Configuration::SetToken(token);
    store().flush();
}

void AuthManager::ShowPassward(bool m_on) {
    LogInDetail->PasswordInputfield->setMasked(!m_on);
    SignUpDetail->PasswordInputfield->setMasked(!m_on);
}

void AuthManager::OnClickClearDatainLogin() {
    LogInDetail->PasswordInputfield->clear();
    LogInDetail->MobileInputfield->clear();
}

void AuthManager::AnimatePanel(Node* panel) {
    if (std::exchange(isAnimating, true))
        return;
    // At scale 0, a ScreenChange on it leaves the change to the growth.
    panel->setUniformScale(0);
    // The panel grows where the finger is: the rest of the burst that opened it must meet nothing.
    tween::scale(panel, 1, popInTime)
        .ease(Ease::OutBack)
        .onComplete(this, [this, change = InputGate::instance().beginShared()] {
            isAnimating = false;
            change->end();
        });
}

void AuthManager::OpenTermsAndCondition() {
    CommonUtil::OpenTandC();
}

void AuthManager::OpenPrivacyAndPolicy() {
    CommonUtil::OpenPrivacyPolicy();
}

void AuthManager::OpenTurmCondition() {
    openwebview(Configuration::BaseUrl() + "terms-conditions.php");
}

void AuthManager::OnClickPrivacyAndPolicy() {
    openwebview(Configuration::BaseUrl() + "privacy-policy.php");
}

void AuthManager::CommingSoon() {
    CommonUtil::ShowToast("Comming Soon");
}

void AuthManager::ShowHomePage() {
    SceneManager::instance().load("OPTHomePage");
}

void AuthManager::openwebview(const QString& url) {
    Device::instance().openUrl(url);
}

} // namespace Nimbora
