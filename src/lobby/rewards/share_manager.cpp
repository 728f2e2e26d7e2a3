/*
 * Builds one referral message from texts in the store and hands it to another app as part of a
 * URL. The message is built afresh for each share, so it carries the code stored at that moment.
 */
#include "lobby/rewards/share_manager.h"

#include "engine/device/device.h"
#include "engine/net/form.h"
#include "foundation/config/configuration.h"

void ShareManager::onEnable() {
    codeLabel->setText(store().text(Key::referralCode));
}

QString ShareManager::BuildShareMessage() {
    const QString code = store().text(Key::referralCode);
    // With the code AB12 the link ends in "?ref=777-AB12".
    return store().text(Key::shareText) + " Use Refer code: " + code + "\n Download the app from: \n" +
           store().text(Key::referralLink) + "?ref=777-" + code;
}

bool ShareManager::IsAppInstalled(const QString& package) {
    return Device::instance().isPackageInstalled(package);
}

void ShareManager::ShareLinkViaWhatsApp() {
    // The message holds spaces, line breaks and a link with its own query, which would break the
    // outer URL if they were not escaped.
    Device::instance().openUrl(Configuration::build().whatsAppShareUrl +
                               "/send?text=" + escapeUrl(BuildShareMessage()));
}

void ShareManager::ShareLinkViaTelegram() {
    const QString message = escapeUrl(BuildShareMessage());
    // The tg: scheme opens only where an app handles it, so without the app the same escaped
    // message goes to the web page.
    if (IsAppInstalled(Configuration::build().telegramPackage)) {
        Device::instance().openUrl("tg://msg?text=" + message);
    } else {
        Log::info("Telegram app not found. Opening web URL.");
        Device::instance().openUrl(Configuration::build().telegramShareUrl + "/share/url?url=" + message);
    }
}

void ShareManager::ShareLinkViaEmail() {
    // Mail apps show a plus sign as it stands.
    const auto escape = [](const QString& text) { return escapeUrl(text).replace('+', "%20"); };
    Device::instance().openUrl("mailto:?subject=" + escape("Check out this app!") +
                               "&body=" + escape(BuildShareMessage()));
}
