#pragma once

#include "engine/time/seconds.h"

#include <QString>

/// Log lines with their prefixes, the toast, the balance text, and the two legal pages.
class CommonUtil {
public:
    CommonUtil() = delete;

    static constexpr Seconds toastTime = 3s;

    static void CheckLog(const QString& text);
    static void ValueLog(const QString& text);
    static void LogError(const QString& text);

    static void ShowToast(const QString& text, Seconds duration = toastTime);
    static void ShowToastDebug(const QString& text) { ShowToast(text); }

    /// An amount with two decimals, "0.00" when it is no number. An empty text stands for the stored wallet.
    static QString GetFormattedWallet(const QString& wallet = {});

    static void OpenTandC();
    static void OpenPrivacyPolicy();
};

/// One test of a form, and what to tell the player when it fails.
struct FormCheck {
    bool fails;
    const char* toast;
};

/// Shows the toast of the first check that fails, if one does.
bool passes(std::initializer_list<FormCheck> checks);
