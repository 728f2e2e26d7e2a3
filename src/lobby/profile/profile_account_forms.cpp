#include "lobby/profile/profile.h"

#include "engine/scene/world.h"
#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/ui/common_util.h"
#include "lobby/profile/masks.h"

namespace {

constexpr double pickedAvatarOpacity = 0.5;

/// False also for a prefill that was edited but still has stars of its mask in it.
bool isWholeAddress(const QString& email) {
    return IsEmailValid(email) && (!email.contains('*') || email == Configuration::getemail());
}

} // namespace

void Profile::UpdateProfileDetails() {
    if (!passes({{entername->text().trimmed().isEmpty(), "Please Enter Name"},
                 {EmailAddressInputField->text().trimmed().isEmpty(), "Please Enter Email Id"},
                 {!isWholeAddress(enteredEmail()), "Please enter a valid email address"}}))
        return;
    const Identity before = currentIdentity();
    store().setText(Key::name, entername->text());
    startStep(SetProfileDetails(enteredEmail(), before));
}

Profile::Identity Profile::currentIdentity() const {
    // The header, because the store's name is already the new one while an earlier save is under way.
    return {name->text(), Configuration::GetProfilePic(), profilepic->sprite()};
}

QString Profile::enteredEmail() const {
    const QString stored = Configuration::getemail();
    return EmailAddressInputField->text() == MaskEmail(stored) ? stored : EmailAddressInputField->text();
}

Task Profile::SetProfileDetails(QString email, Identity before) {
    // A picked photo goes out with this save, so closing the pop-up meanwhile no longer takes it back; a save
    // that fails does.
    const std::optional<PictureBeforePick> unsaved = std::exchange(pictureBeforePick, std::nullopt);
    const SignIn signIn;
    SpriteManager& pictures = SpriteManager::Instance();
    const QString sentName = Configuration::GetName();
    UpdateProfileOutputs reply;
    bool answered = true;
    try {
        reply = co_await APIManager::Instance().Post<UpdateProfileOutputs>(
            Configuration::APIUrl() + "user/update_profile",
            signedInForm(
                {{"email", email}, {"name", sentName}, {"profile_pic", pictures.base64forimgrofile}}));
    } catch (const Failure& failure) {
        reply.message = failure.what();
        answered = false;
    }
    if (!signIn.isCurrent())
        co_return;

    if (reply.code == ReplyCode::Ok) {
        EmailAddressInputField->setText(MaskEmail(email));
        // An earlier save that failed meanwhile has put the name box back.
        entername->setText(sentName);
        store().setText(Key::name, sentName);
        store().setText(Key::email, email);
        store().setText(Key::myEmail, MaskEmail(email));
        PopUpPanelClose(ProfilePopup);
        ResetFieldUpdatePassword();
        CommonUtil::ShowToast("Profile Updated Successfully");
    } else {
        CommonUtil::CheckLog("Profile not saved: " + reply.message + ' ' + QString::number(reply.code));
        store().setText(Key::name, before.name);
        store().setText(Key::profilePic, before.pictureName);
        pictures.profile_image = before.picture;
        pictures.base64forimgrofile = unsaved ? unsaved->base64 : QString();
        entername->setText(before.name);
        // A refusal may say why in the server's words; a failed request has none for the player.
        CommonUtil::ShowToast(answered && !reply.message.isEmpty()
                                  ? reply.message
                                  : "Your profile could not be saved. Please try again.");
    }
    UpdateUI();
}

void Profile::OnUpdatePassword() {
    if (passes({{oldpassword->text().isEmpty(), "Please fill old password details"},
                {newpassword->text().isEmpty(), "Please fill new password details"}}))
        startStep(changePassword());
}

Task Profile::changePassword() {
    const Form form{{"old_password", oldpassword->text()},
                    {"new_password", newpassword->text()},
                    {"user_id", Configuration::GetId()},
                    {"token", Configuration::GetToken()}};
    const auto reply = co_await APIManager::Instance().Post<BankOutputs>(
        Configuration::APIUrl() + "user/change_password", form);
    if (reply.code == ReplyCode::Ok) {
        PopUpPanelClose(ProfilePopup);
        ResetFieldUpdatePassword();
    }
    if (reply.code == ReplyCode::Ok || reply.code == ReplyCode::Refused)
        CommonUtil::ShowToast(reply.message);
}

void Profile::ResetFieldUpdatePassword() {
    oldpassword->clear();
    newpassword->clear();
}

void Profile::OnUpdateProfileImageButtonClick(const QString& target) {
    const SpriteManager& pictures = SpriteManager::Instance();
    if (!pictureBeforePick)
        pictureBeforePick = {pictures.profile_image, pictures.base64forimgrofile};
    ImageUtil::Instance().OpenGallery(target, profilesettingpic2, nullptr);
}

/// A photo picked in the profile pop-up is the player's only once it is saved.
void Profile::forgetUnsavedPhoto() {
    if (!pictureBeforePick)
        return;
    SpriteManager& pictures = SpriteManager::Instance();
    pictures.profile_image = pictureBeforePick->picture;
    pictures.base64forimgrofile = pictureBeforePick->base64;
    pictureBeforePick.reset();
    UpdateUI();
}

void Profile::OnClickAvatar() {
    guarded([this] { ShowAvatars(); });
}

void Profile::ShowAvatars() {
    destroyAll(AvatarReset);
    // The new tiles show no pick, so an earlier one must not be confirmed unseen.
    selectedavatar = {};

    const SpriteManager& pictures = SpriteManager::Instance();
    for (qsizetype i = 0; i < std::ssize(pictures.avatar); ++i) {
        if (i >= pictures.avatar_name.size())
            throw Failure("An avatar has no name");
        const Ref<Button> tile =
            instantiate<Button>(*avatar, *content, {{"objectName", pictures.avatar_name[i]}});
        AvatarReset.push_back(tile);
        tile->find<Picture>()->setSprite(pictures.avatar[i]);
        tile->onTap(this, [this, tile] { avataringname(*tile); });
    }
}

void Profile::avataringname(Node& tile) {
    for (const Ref<Button>& other : AvatarReset)
        other->find<Picture>()->setOpacity(other == &tile ? pickedAvatarOpacity : 1);
    selectedavatar = tile.find<Picture>()->sprite();
}

void Profile::confirm() {
    if (!selectedavatar) {
        Log::error("Original texture is null.");
        return;
    }
    const Identity before = currentIdentity();
    const QString base64 =
        encodePng(selectedavatar.toImage().convertToFormat(QImage::Format_RGBA8888)).toBase64();
    store().setText(Key::profilePic, base64);
    store().flush();
    SpriteManager::Instance().base64forimgrofile = base64;
    SpriteManager::Instance().profile_image = selectedavatar;
    UpdateUI();

    // No check has run, and a half-typed address must not replace the real one.
    startStep(SetProfileDetails(isWholeAddress(enteredEmail()) ? enteredEmail() : Configuration::getemail(),
                                before));
}
