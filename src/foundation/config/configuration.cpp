/*
 * Holds the build's settings for the run and guards two of the stored values: the token is sealed
 * on its way in and opened on its way out, and SetWallet writes only text that parses as money. A
 * wallet refresh runs as a step of APIManager and drops its reply if the signed-in id has changed.
 */
#include "foundation/config/configuration.h"

#include "engine/store/secret_box.h"
#include "foundation/net/api_manager.h"
#include "foundation/net/records.h"
#include "foundation/text/money.h"

namespace {

BuildSettings buildSettings;

Task refreshWallet(QPointer<QObject> owner, std::function<void()> done) {
    const SignIn signIn;
    const auto reply = co_await APIManager::Instance().Post<Wallet>(Configuration::wallet(), signedInForm());
    // Somebody else may have signed in while the request was under way.
    if (!signIn.isCurrent())
        co_return;

    if (reply.code == ReplyCode::Ok) {
        Configuration::SetWallet(reply.wallet);
        store().flush();
    } else {
        Log::info("Error_new:" + reply.message);
    }
    Log::info("RES+Message" + reply.message);
    Log::info("RES+Code" + QString::number(reply.code));
    // owner is a QPointer, so it is null once the object is gone. Without an owner, done never
    // runs. A refused reply also gets here, with the old wallet kept.
    if (owner && done)
        done();
}

} // namespace

void Configuration::useBuild(BuildSettings settings) {
    buildSettings = std::move(settings);
}

const BuildSettings& Configuration::build() {
    return buildSettings;
}

QString Configuration::GetToken() {
    return SecretBox::instance().open(store().text(Key::token));
}

void Configuration::SetToken(const QString& token) {
    store().setText(Key::token, SecretBox::instance().seal(token));
}

// Returns false and keeps the stored amount when the text is not money.
bool Configuration::SetWallet(const QString& wallet) {
    const bool isAmount = Money::parse(wallet).has_value();
    if (isAmount)
        store().setText(Key::wallet, wallet);
    return isAmount;
}

void Configuration::GetProfileWallet(QObject* owner, std::function<void()> done) {
    APIManager::Instance().startStep(refreshWallet(owner, std::move(done)));
}
