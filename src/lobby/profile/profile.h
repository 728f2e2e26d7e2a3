#pragma once

#include "engine/scene/state_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "foundation/session/sprite_manager.h"
#include "lobby/home/banner_manager.h"
#include "lobby/home/game_selection.h"
#include "lobby/lobby_records.h"

/// The lobby's controller. The header, the refresh and the tabs are in profile.cpp, the profile and password
/// forms in profile_account_forms.cpp, and the bank, crypto-wallet and KYC forms in profile_payout_forms.cpp.
class Profile : public Component {
    Q_OBJECT
    QML_ELEMENT

    // The player, in the header, the settings panel and the profile pop-up
    SCENE_REF(Picture, profilepic)
    SCENE_REF(Picture, profilesettingpic)
    SCENE_REF(Picture, profilesettingpic2)
    SCENE_REF(Label, wallet)
    SCENE_REF(Label, name)
    SCENE_REF_AS(Label, id, idLabel)
    SCENE_REF(Label, profilewallet)
    SCENE_REF(Label, profilename)
    SCENE_REF(Label, profileid)
    SCENE_REF_AS(StateAnimator, RefreshWallet, refreshWallet)

    // Games
    SCENE_REF(GameSelection, selection)
    SCENE_REF(BannerManager, banner)
    SCENE_LIST(Node, allgames)
    SCENE_LIST(Node, rummygames)
    SCENE_LIST(Node, smallgames)
    SCENE_LIST(Node, roulettegames)
    SCENE_LIST(Node, coingames)
    SCENE_LIST_AS(Node, Slotgames, slotgames)
    /// The tiles' Grid.
    SCENE_REF(QQuickItem, gridlayoutgroup)
    SCENE_REF(Node, gamecontent)
    /// The history screen's buttons, each named by its game key.
    SCENE_LIST(Node, allhistory)

    // The profile pop-up
    SCENE_REF_AS(Node, ProfilePopup, profilePopup)
    SCENE_REF(Input, entername)
    SCENE_REF_AS(Input, EmailAddressInputField, emailAddressInputField)
    SCENE_REF(Input, phonenumber)
    SCENE_REF(Input, oldpassword)
    SCENE_REF(Input, newpassword)
    /// The template of a tile of the avatar chooser: a button with a picture.
    SCENE_REF(QQmlComponent, avatar)
    SCENE_REF(QQuickItem, content)

    // The bank and crypto-wallet pop-up. Each picture's parent is its frame, and its "logo" the upload hint.
    SCENE_REF(Node, bankPopup)
    SCENE_REF(Node, bank_panel)
    SCENE_REF(Node, bank_selected)
    SCENE_REF(Input, bank_name)
    SCENE_REF(Input, account_number)
    SCENE_REF(Input, account_holder_name)
    SCENE_REF_AS(Input, IFSCCode, ifscCode)
    SCENE_REF(Picture, passbook_img)
    SCENE_REF(Node, passbook_logo_img)
    SCENE_REF(Node, crypto_panel)
    SCENE_REF(Node, crypto_selected)
    SCENE_REF(Input, crypto_address)
    SCENE_REF(Input, crypto_wallet_type)
    SCENE_REF(Picture, crypto_img)
    SCENE_REF(Node, crypto_logo_img)

    // The KYC pop-up
    SCENE_REF(Node, kycPopup)
    SCENE_REF(Input, aadhar_no)
    SCENE_REF(Picture, aadhar_img)
    SCENE_REF(Node, aadhar_logo_img)
    SCENE_REF(Input, pan_no)
    SCENE_REF(Picture, pan_img)
    SCENE_REF(Node, pan_logo_img)

public:
    /// Tabs 0 to 5.
    Q_INVOKABLE void ShowGames(int selected);
    Q_INVOKABLE void UpdateWalletButton();
    /// Refreshes the stored balances and the header. The caller starts it on a component of its choice.
    Task UpdateWallet();
    static Task GetProfileImage(const QString& profile_pic);
    Q_INVOKABLE void logout();
    Q_INVOKABLE void LogoutFromGame() { logout(); }
    Q_INVOKABLE void PopUpPanelOpen(Node* obj);
    Q_INVOKABLE void PopUpPanelClose(Node* obj);
    Q_INVOKABLE void OpenTermsAndCondition();
    Q_INVOKABLE void OpenPrivacyAndPolicy();

    Q_INVOKABLE void UpdateProfileDetails();
    Q_INVOKABLE void OnUpdatePassword();
    Q_INVOKABLE void ResetFieldUpdatePassword();
    Q_INVOKABLE void OnUpdateProfileImageButtonClick(const QString& target);
    Q_INVOKABLE void OnClickAvatar();
    Q_INVOKABLE void confirm();

    /// 0 shows the bank tab, and anything else the crypto tab.
    Q_INVOKABLE void SwitchBankAndCrypto(int i);
    Q_INVOKABLE void OnUpdatePassbookImageButtonClick(const QString& target);
    Q_INVOKABLE void OnUpdateCryptoImageButtonClick(const QString& target);
    Q_INVOKABLE void OnUpdateAadharImageButtonClick(const QString& target);
    Q_INVOKABLE void OnUpdatePanImageButtonClick(const QString& target);
    Q_INVOKABLE void UpdateAadharImage(const QString& target);
    Q_INVOKABLE void UpdatePanImage(const QString& target);
    Q_INVOKABLE void OnUpdateBankDetails();
    Q_INVOKABLE void OnUpdateCryptoDetails();
    Q_INVOKABLE void OnUpdate_kyc();

private:
    /// What a save changes ahead of the server's answer, kept so that a refusal can undo it.
    struct Identity {
        QString name;
        QString pictureName;
        Sprite picture;
    };

    void onEnable() override;

    Task UpdateData(QString id, QString token);
    Task GetRandomNotifications();
    Task InitializeGamesAsync();
    Async<QStringList> FetchGameSettingsAsync();
    Task PostUserSetting(QString url);
    void SetUserProfileDetails();
    void UpdateUI();

    /// The profile picture as it was before a photo was picked in the pop-up and not yet saved.
    struct PictureBeforePick {
        Sprite picture;
        QString base64;
    };

    Identity currentIdentity() const;
    QString enteredEmail() const;
    Task SetProfileDetails(QString email, Identity before);
    Task changePassword();
    void ShowAvatars();
    void avataringname(Node& tile);
    void forgetUnsavedPhoto();

    void SetBankDetails();
    void SetCryptoDetails();
    void SetKYCDetails();
    Task submitForm(QString path, Form form, Ref<Node> popup);

    newLogInOutputs LogInOutput;
    QStringList activegamenames;
    RefList<Button> AvatarReset;
    Sprite selectedavatar;
    std::optional<PictureBeforePick> pictureBeforePick;
};
