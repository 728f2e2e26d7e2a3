/*
 * Turns server values into what the cashier's panels show: a status into a coloured word, rupees
 * into dollars, an image URL into a sprite.
 */
#include "cashier/cashier_common.h"

#include "foundation/config/configuration.h"
#include "foundation/pictures/image_util.h"
#include "foundation/text/number_text.h"

#include <cmath>

Cell StatusWords::cellFor(const QString& status) const {
    if (status == "0")
        return {pending, QColor(0xffe9a3)};
    if (status == "1")
        return {approved, QColor(0x5fe0a8)};
    // "2" and every unlisted status share this colour; only the word differs.
    return {status == "2" ? rejected : unknown, QColor(0xff8f95)};
}

std::optional<double> inDollars(double rupees) {
    const double rate = NumberText::parseReal(Configuration::getdollar()).value_or(0);
    // At a rate of 80, 100 rupees give 1.25. The rate is tested first, so nothing is divided by
    // zero, and a quotient that overflows also yields none.
    return rate > 0 && std::isfinite(rupees / rate) ? std::optional(rupees / rate) : std::nullopt;
}

Async<bool> downloadQrCode(QString url, Ref<Picture> target, QString errorPrefix) {
    try {
        const Sprite code = co_await ImageUtil::Instance().GetSpriteFromURLAsync(url);
        target->setSprite(code);
        co_return true;
    } catch (const Failure& failure) {
        Log::error(errorPrefix + failure.what());
        co_return false;
    }
}

void switchTab(const RefList<Node>& from, const RefList<Node>& to) {
    // Hiding comes first, so an object listed in both tabs ends up shown.
    for (const Ref<Node>& object : from)
        object->setActive(false);
    for (const Ref<Node>& object : to)
        object->setActive(true);
}
