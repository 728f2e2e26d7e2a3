import QtQuick
import Parlour.Engine
import Parlour.Foundation
import Parlour.Lobby

// The home screen with its own pop-ups. Other features' screens are added as children: pages lie under the
// dimming backdrop, and pop-ups (with z: 1) over it.
Node {
    id: root
    property alias profile: controller
    property alias addCashButton: header.addCashButton
    property alias withdrawButton: withdraw
    property alias statementButton: statement
    property alias historyButton: history

    GameSelection { id: games }
    Profile {
        id: controller
        profilepic: header.picture
        profilesettingpic: settings.picture
        profilesettingpic2: profileCard.picture
        wallet: header.walletLabel
        name: header.nameLabel
        idLabel: header.idLabel
        profilewallet: profileCard.walletLabel
        profilename: profileCard.nameLabel
        profileid: profileCard.idLabel
        refreshWallet: header.refreshAnimator

        selection: games
        banner: banners
        allgames: shelf.allGames
        rummygames: shelf.rummyGames
        smallgames: shelf.smallGames
        roulettegames: shelf.rouletteGames
        coingames: shelf.coinGames
        slotgames: shelf.slotGames
        gridlayoutgroup: shelf.grid
        gamecontent: shelf.content

        profilePopup: profileCard
        entername: profileCard.nameInput
        emailAddressInputField: profileCard.emailInput
        phonenumber: profileCard.phoneInput
        oldpassword: profileCard.oldPasswordInput
        newpassword: profileCard.newPasswordInput
        avatar: profileCard.avatarTile
        content: profileCard.avatarGrid

        bankPopup: bank
        bank_panel: bank.bankForm
        bank_selected: bank.bankMarker
        bank_name: bank.bankName
        account_number: bank.accountNumber
        account_holder_name: bank.accountHolder
        ifscCode: bank.ifsc
        passbook_img: bank.passbook.picture
        passbook_logo_img: bank.passbook.hint
        crypto_panel: bank.cryptoForm
        crypto_selected: bank.cryptoMarker
        crypto_address: bank.walletAddress
        crypto_wallet_type: bank.walletType
        crypto_img: bank.walletQr.picture
        crypto_logo_img: bank.walletQr.hint

        kycPopup: kyc
        aadhar_no: kyc.aadhaarNumber
        aadhar_img: kyc.aadhaarCard.picture
        aadhar_logo_img: kyc.aadhaarCard.hint
        pan_no: kyc.panNumber
        pan_img: kyc.panCard.picture
        pan_logo_img: kyc.panCard.hint
    }
    SettingManager {
        musicToggle: settings.musicToggle
        soundToggle: settings.soundToggle
        privacyButton: settings.privacyButton
        turmsConditionButton: settings.termsButton
        allHomeScreenButtons: [header.profileButton, header.refreshButton, header.addCashButton, header.notificationsButton,
                               header.settingsButton].concat(shelf.tabs, shelf.allGames, Array.from(menu.children))
    }
    BannerManager {
        id: banners
        enabled: false
        banner_obj: welcome
        banner_img: welcome.picture
        bannerparent: bannerColumn
        scrollView: bannerView
        bannerTemplate: Picture { objectName: "banner"; width: 290; height: 160; radius: 18; fit: Picture.Cover }
    }
    DailyRewards { id: rewards; profile: controller; dailyrewardpanel: bonus; dailyrewardlist: bonus.days }

    Backdrop {}
    LobbyHeader {
        id: header
        x: 24
        width: root.width - 48
        profileButton.onTapped: controller.PopUpPanelOpen(profileCard)
        refreshButton.onTapped: controller.UpdateWalletButton()
        notificationsButton.onTapped: controller.PopUpPanelOpen(notifications)
        settingsButton.onTapped: controller.PopUpPanelOpen(settings)
    }
    ScrollView {
        id: bannerView
        x: 24
        y: 102
        width: 300
        height: 514
        Column { id: bannerColumn; spacing: 17 }
    }
    GameShelf { id: shelf; x: 336; y: 102; width: 920; height: 526; profile: controller; selection: games }
    Well {
        x: 24
        y: 634
        width: menu.width
        height: menu.height
        radius: 22
        color: "#f00a1330"
        border.color: Theme.goldDark
        Row {
            id: menu
            MenuButton { text: "Bonus"; icon: "gift"; onTapped: rewards.DailyRewardButton() }
            MenuButton { text: "Invite"; icon: "users"; onTapped: controller.PopUpPanelOpen(invite) }
            MenuButton { id: withdraw; text: "Withdraw"; icon: "withdraw" }
            MenuButton { id: statement; text: "Statement"; icon: "statement" }
            MenuButton { id: history; text: "History"; icon: "history" }
            MenuButton { text: "Bank"; icon: "bank"; onTapped: controller.PopUpPanelOpen(bank) }
            MenuButton { text: "KYC"; icon: "shield"; onTapped: controller.PopUpPanelOpen(kyc) }
            MenuButton { text: "Support"; icon: "support"; onTapped: controller.PopUpPanelOpen(support) }
        }
    }

    Shade { objectName: "Blackin"; z: 0.5 }
    Node {
        anchors.fill: parent
        z: 1
        SettingsPopup { id: settings; onCloseTapped: controller.PopUpPanelClose(this); onLogOutTapped: controller.logout() }
        ProfilePopup { id: profileCard; profile: controller; onCloseTapped: { controller.ResetFieldUpdatePassword(); controller.PopUpPanelClose(this) } }
        BankPopup { id: bank; profile: controller; onCloseTapped: controller.PopUpPanelClose(this) }
        KycPopup { id: kyc; profile: controller; onCloseTapped: controller.PopUpPanelClose(this) }
        NotificationsPopup { id: notifications; onCloseTapped: controller.PopUpPanelClose(this) }
        SupportPopup { id: support; onCloseTapped: controller.PopUpPanelClose(this) }
        InvitePopup { id: invite; onCloseTapped: controller.PopUpPanelClose(this) }
        BonusPopup { id: bonus; onCloseTapped: controller.PopUpPanelClose(this); onCollectTapped: rewards.Collect() }
    }
    PicturePopup { id: welcome; objectName: "welcome"; z: 2; title: "Welcome"; icon: "gift"; onCloseTapped: controller.PopUpPanelClose(this) }
}
