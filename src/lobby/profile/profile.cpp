#include "lobby/profile/profile.h"

#include "foundation/net/api_manager.h"
#include "foundation/scenes/scene_names.h"
#include "foundation/text/money.h"
#include "foundation/ui/common_util.h"
#include "foundation/ui/pop_up_util.h"
#include "lobby/profile/masks.h"

namespace {

int gridCountFor(std::size_t tiles) {
    return tiles == 12 ? 6 : tiles == 28 ? 14 : 4;
}

void storeProfile(const newLogInOutputs& reply) {
    const UserDatum& user = reply.user_data.at(0);
    store().setText(Key::id, user.id);
    store().setText(Key::mobile, user.mobile);
    Configuration::SetToken(user.token);
    Configuration::SetWallet(user.wallet);
    store().setText(Key::profilePic, user.profile_pic);
    store().setText(Key::name, user.name);
    store().setText(Key::email, user.email);
    store().setText(Key::bonus, user.bonus_wallet);
    store().setText(Key::winning, user.winning_wallet);
    store().setText(Key::unutilized, user.unutilized_wallet);
    store().setText(Key::shareText, reply.setting.share_text);
    store().setText(Key::referralCode, user.referral_code);
    store().setText(Key::referralLink, reply.setting.referral_link);
    store().setText(Key::dollarRate, reply.setting.dollar);
    if (!reply.user_bank_details.empty())
        store().setText(Key::passbookPic, reply.user_bank_details.front().passbook_img);
    if (!reply.user_kyc.empty()) {
        store().setText(Key::aadhaarPic, reply.user_kyc.front().aadhar_img);
        store().setText(Key::panPic, reply.user_kyc.front().pan_img);
    }
    store().flush();
}

} // namespace

void Profile::onEnable() {
    SetUserProfileDetails();
    startStep(UpdateData(Configuration::GetId(), Configuration::GetToken()));
}

void Profile::SetUserProfileDetails() {
    for (const Ref<Label>& label : {wallet, profilewallet})
        label->setText(Configuration::GetWallet());
    for (const Ref<Label>& label : {id, profileid})
        label->setText("ID :" + Configuration::GetId());
    UpdateUI();
    entername->setText(Configuration::GetName());
    EmailAddressInputField->setText(MaskEmail(Configuration::getemail()));
    phonenumber->setText(MaskMobile(Configuration::GetMobile()));
}

void Profile::UpdateUI() {
    for (const Ref<Label>& label : {name, profilename})
        label->setText(Configuration::GetName());
    for (const Ref<Picture>& picture : {profilepic, profilesettingpic, profilesettingpic2})
        picture->setSprite(SpriteManager::Instance().profile_image);
}

Task Profile::UpdateData(QString id, QString token) {
    const SignIn signIn;
    LogInOutput = {};
    const auto reply = co_await APIManager::Instance().Post<newLogInOutputs>(Configuration::UserProfile(),
                                                                             profileForm(id, token));
    if (!signIn.isCurrent())
        co_return;
    LogInOutput = reply;

    if (reply.code == ReplyCode::SignedInElsewhere)
        logout();
    if (reply.code != ReplyCode::Ok) {
        CommonUtil::ShowToast(reply.message);
        co_return;
    }
    storeProfile(reply);
    startStep(GetRandomNotifications());
    SetUserProfileDetails();
    startStep(PostUserSetting(Configuration::Usersetting()));
}

Task Profile::GetRandomNotifications() {
    const auto reply = co_await APIManager::Instance().Post<notificationUserList>(
        Configuration::GameNotificcations(), {{"user_id", ""}, {"token", ""}});
    CommonUtil::CheckLog("Bot users: " + reply.message + ' ' + QString::number(reply.code));
    co_await InitializeGamesAsync();
}

Task Profile::InitializeGamesAsync() {
    activegamenames = co_await FetchGameSettingsAsync();
    for (const Ref<Node>& entry : allhistory)
        entry->setActive(activegamenames.contains(entry->name()));
}

Async<QStringList> Profile::FetchGameSettingsAsync() {
    const auto reply = co_await APIManager::Instance().Post<GameRootObject>(
        Configuration::APIUrl() + "user/game_on_off",
        {{"id", Configuration::GetId()}, {"token", Configuration::GetToken()}});
    if (reply.code != ReplyCode::Ok)
        co_return QStringList();
    if (!reply.game_setting)
        Log::error("GameSetting is null.");
    co_return reply.game_setting.value_or(GameSetting()).switchedOn;
}

Task Profile::PostUserSetting(QString url) {
    const SignIn signIn;
    SpriteManager& pictures = SpriteManager::Instance();
    const auto reply = co_await APIManager::Instance().Post<UserSettingOutPuts>(url, signedInForm());
    if (!signIn.isCurrent())
        co_return;

    co_await pictures.downloadBanners(reply.app_banner);
    co_await pictures.GetBannerImage(reply.notification_image);
    banner->setEnabled(signIn.isCurrent());
    co_await pictures.DownloadProfileImage();
    co_await pictures.downloadAvatars(reply.avatar);
    if (!signIn.isCurrent())
        co_return;

    SetUserProfileDetails();
    SetBankDetails();
    SetCryptoDetails();
    SetKYCDetails();
}

Task Profile::GetProfileImage(const QString& profile_pic) {
    return SpriteManager::Instance().DownloadProfileImage(profile_pic);
}

void Profile::ShowGames(int selected) {
    const std::array tabs{&allgames, &rummygames, &smallgames, &roulettegames, &coingames, &Slotgames};
    if (selected < 0 || selected >= std::ssize(tabs)) {
        Log::error("Invalid selection. (Parameter 'selected')");
        return;
    }
    const RefList<Node>& chosen = *tabs[selected];
    gamecontent->setActive(false);
    for (const Ref<Node>& tile : allgames)
        tile->setActive(std::ranges::count(chosen, tile.get(), &Ref<Node>::get) > 0);
    gridlayoutgroup->setProperty("columns", gridCountFor(chosen.size()));
    gamecontent->setActive(true);
}

void Profile::UpdateWalletButton() {
    RefreshWallet->play("Refreshwallet");
    startSequence(UpdateWallet());
}

Task Profile::UpdateWallet() {
    const SignIn signIn;
    const HttpResponse response = co_await postWebForm(Configuration::wallet(), signedInForm());
    if (!response.succeeded() || !signIn.isCurrent())
        co_return;

    const auto reply = parseRecord<Wallet>(response.body);
    if (reply.code != ReplyCode::Ok) {
        CommonUtil::CheckLog("Wallet refresh refused: " + reply.message);
        co_return;
    }
    Configuration::SetWallet(reply.wallet);
    store().setText(Key::winning, reply.winning_wallet);
    store().setText(Key::bonus, reply.bonus_wallet);
    // Like the wallet, an unutilized balance that is not an amount leaves the stored one as it was.
    if (Money::parse(reply.unutilized_wallet))
        store().setText(Key::unutilized, reply.unutilized_wallet);
    store().flush();
    SetUserProfileDetails();
}

void Profile::logout() {
    store().clear();
    store().flush();
    SpriteManager::Instance().forgetUser();
    selection->loaddynamicscenebyname(SceneName::login);
}

void Profile::PopUpPanelOpen(Node* obj) {
    if (obj->name() == "Profile")
        profilesettingpic2->setSprite(profilepic->sprite());
    PopUpUtil::ButtonClick(*obj);
}

void Profile::PopUpPanelClose(Node* obj) {
    if (obj == ProfilePopup.get())
        forgetUnsavedPhoto();
    PopUpUtil::ButtonCancel(*obj);
}

void Profile::OpenTermsAndCondition() {
    CommonUtil::OpenTandC();
}

void Profile::OpenPrivacyAndPolicy() {
    CommonUtil::OpenPrivacyPolicy();
}
