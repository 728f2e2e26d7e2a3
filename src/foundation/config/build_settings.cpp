/*
 * Gathers the per-build values and checks their form. fromEnvironment only collects them; problem
 * applies the rules and reports the first one broken, in the order of its tests.
 */
#include "foundation/config/build_settings.h"

#include "build_defaults.h"

#include <QRegularExpression>
#include <QUrl>

namespace {

// A query or fragment is refused because paths are appended to this text: after a "?" or "#" they
// would no longer count as part of the path.
bool isWebRoot(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty() &&
           !url.hasQuery() && !url.hasFragment();
}

} // namespace

BuildSettings BuildSettings::fromEnvironment() {
    // The default applies only when the variable is unset. One that is set to empty text replaces
    // the default, and problem() then reports it.
    return {.baseUrl = qEnvironmentVariable("PARLOUR_API_URL", BuildDefaults::baseUrl),
            .baseSocketUrl = qEnvironmentVariable("PARLOUR_SOCKET_URL", BuildDefaults::baseSocketUrl),
            .applicationKey = qEnvironmentVariable("PARLOUR_APP_KEY", BuildDefaults::applicationKey),
            .productName = BuildDefaults::productName,
            .whatsAppShareUrl = BuildDefaults::whatsAppShareUrl,
            .telegramShareUrl = BuildDefaults::telegramShareUrl,
            .telegramPackage = BuildDefaults::telegramPackage,
            .version = BuildDefaults::version};
}

QString BuildSettings::problem() const {
    // Unlike "$", "\z" does not let a trailing newline through.
    static const QRegularExpression keyForm(R"(\A[0-9a-f]{128}\z)");
    // The slash rules differ because the appended paths do: "api/" goes after baseUrl, but
    // "/api/tripplezest/place_bet" after baseSocketUrl.
    if (!isWebRoot(baseUrl) || !baseUrl.endsWith('/'))
        return "BaseUrl (PARLOUR_API_URL) must be an http or https address that ends with \"/\"";
    if (!isWebRoot(baseSocketUrl) || baseSocketUrl.endsWith('/'))
        return "BaseSocketUrl (PARLOUR_SOCKET_URL) must be an http or https address with no \"/\" at the end";
    if (!keyForm.match(applicationKey).hasMatch())
        return "TokenLoginHeader (PARLOUR_APP_KEY) must be 128 lower-case hexadecimal digits";
    if (productName.isEmpty())
        return "ProductName must not be empty";
    if (!isWebRoot(whatsAppShareUrl) || !isWebRoot(telegramShareUrl))
        return "WhatsAppShareUrl and TelegramShareUrl must be web addresses";
    return {};
}
