#pragma once

#include "engine/store/key_value_store.h"
#include "foundation/config/build_settings.h"
#include "foundation/config/settings_keys.h"

/// The build's settings, the server paths that several screens share, and typed access to the settings store.
class Configuration {
public:
    Configuration() = delete;

    /// Called once, before the first scene.
    static void useBuild(BuildSettings settings);
    static const BuildSettings& build();

    static QString BaseUrl() { return build().baseUrl; }
    static QString BaseSocketUrl() { return build().baseSocketUrl; }
    static QString TokenLoginHeader() { return build().applicationKey; }

    static QString APIUrl() { return BaseUrl() + "api/"; }
    static QString ProfileImage() { return BaseUrl() + "data/post/"; }
    static QString BannerImage() { return BaseUrl() + "uploads/banner/"; }
    static QString NotificationBannerImage() { return BaseUrl() + "uploads/images/"; }
    static QString PrivacyAndpolicy() { return BaseUrl() + "privacy-policy"; }
    static QString TermsAndCondititon() { return BaseUrl() + "terms-conditions"; }

    static QString profile() { return APIUrl() + "User/profile"; }
    static QString UserProfile() { return profile(); }
    static QString wallet() { return APIUrl() + "User/wallet"; }
    static QString Usersetting() { return APIUrl() + "user/setting"; }
    static QString GameNotificcations() { return APIUrl() + "User/randomBoatUsers"; }

    // The two slashes before "api" are part of the roulette paths.
    static QString RoulettePlaceBet() { return BaseUrl() + "/api/Roulette/place_bet"; }
    static QString RouletteCancelBet() { return BaseUrl() + "/api/Roulette/cancel_bet"; }
    static QString rouletteresult() { return BaseUrl() + "/api/roulette/get_result"; }
    static QString triplezestPlaceBet() { return BaseSocketUrl() + "/api/tripplezest/place_bet"; }
    static QString triplezestResult() { return BaseSocketUrl() + "/api/tripplezest/get_result"; }

    static QString GetId() { return store().text(Key::id); }
    static QString GetWallet() { return store().text(Key::wallet); }
    static QString GetName() { return store().text(Key::name); }
    static QString GetProfilePic() { return store().text(Key::profilePic); }
    static QString GetMobile() { return store().text(Key::mobile); }
    static QString getmobile() { return GetMobile(); }
    static QString getemail() { return store().text(Key::email); }
    static QString GetMusic() { return store().text(Key::music); }
    static QString GetSound() { return store().text(Key::sound); }
    static QString GetBonus() { return store().text(Key::bonus); }
    static QString GetWinning() { return store().text(Key::winning); }
    static QString GetUnutilized() { return store().text(Key::unutilized); }
    static QString getdollar() { return store().text(Key::dollarRate); }
    static QString getFCMToken() { return store().text(Key::fcmToken); }

    static bool isMusicOn() { return GetMusic() == Key::switchedOn; }
    static bool isSoundOn() { return GetSound() == Key::switchedOn; }

    /// "" when there is none, or when it does not decrypt.
    static QString GetToken();
    static void SetToken(const QString& token);

    /// Starts a refresh of the stored "wallet" that outlives the caller's scene. `done` is called once the
    /// reply is in, if `owner` still lives.
    static void GetProfileWallet(QObject* owner = nullptr, std::function<void()> done = {});
};
