/*
 * Thin static helpers that pass a prefixed text to the log, a message to the toast, an amount to
 * `Money` and a configured address to the device, plus `passes`, which reports a form's first
 * failed check.
 */
#include "foundation/ui/common_util.h"

#include "engine/device/device.h"
#include "engine/ui/toast.h"
#include "foundation/config/configuration.h"
#include "foundation/text/money.h"

void CommonUtil::CheckLog(const QString& text) {
    Log::info("RES_Check " + text);
}

void CommonUtil::ValueLog(const QString& text) {
    Log::info("RES_Value " + text);
}

void CommonUtil::LogError(const QString& text) {
    Log::error("RES_Error " + text);
}

void CommonUtil::ShowToast(const QString& text, Seconds duration) {
    Toast::instance().show(text, duration);
}

QString CommonUtil::GetFormattedWallet(const QString& wallet) {
    return Money::parse(wallet.isEmpty() ? Configuration::GetWallet() : wallet).value_or(Money()).text();
}

void CommonUtil::OpenTandC() {
    Device::instance().openUrl(Configuration::TermsAndCondititon());
}

void CommonUtil::OpenPrivacyPolicy() {
    Device::instance().openUrl(Configuration::PrivacyAndpolicy());
}

bool passes(std::initializer_list<FormCheck> checks) {
    // The caller works out every condition before this runs, so a later check cannot rely on an
    // earlier one having held. Order decides only which toast is shown, and an empty list passes.
    const auto* failed = std::ranges::find(checks, true, &FormCheck::fails);
    if (failed != checks.end())
        CommonUtil::ShowToast(failed->toast);
    return failed == checks.end();
}
