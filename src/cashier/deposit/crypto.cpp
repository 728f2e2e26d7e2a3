#include "cashier/deposit/crypto.h"

#include "cashier/cashier_common.h"
#include "cashier/cashier_records.h"
#include "engine/device/device.h"
#include "foundation/net/api_manager.h"
#include "foundation/pictures/qr_code_helper.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

namespace {

constexpr int pixelsPerModule = 20;
/// Where a value that does not end is rounded.
constexpr int dollarDecimals = 8;

/// Worked out on the typed digits themselves, since the amount typed may be larger than a binary real holds.
QString dollarText(const QString& rupees) {
    const QString rate = Configuration::getdollar();
    const bool hasRate = NumberText::parseReal(rate).value_or(0) > 0;
    return (hasRate ? NumberText::quotient(rupees, rate, dollarDecimals) : std::nullopt).value_or(noFigure);
}

} // namespace

void Crypto::onCreate() {
    connect(amounttext, &Input::edited, this, &Crypto::reset);
}

void Crypto::reset() {
    // An order that is still under way was for another amount than the one now shown.
    stopSequences();
    accepted_.reset();
    qrCodeImage->setSource(defaultss);
    loading->setActive(false);
    copy->setActive(false);
    addresstext->setActive(false);
    HandleInputValueChanged(amounttext->text());
}

void Crypto::HandleInputValueChanged(const QString& value) {
    if (NumberText::parseReal(value))
        paynowtext->setText(dollarText(value));
    else
        Log::warning("Invalid input, please enter a valid number.");
}

void Crypto::OnRedeem() {
    if (!passes({{!NumberText::parseReal(amounttext->text()), "Please enter a valid amount"}}))
        return;
    if (const QString dollars = dollarText(amounttext->text()); dollars != noFigure)
        startSequence(PostRedeem(dollars, amounttext->text()));
}

Task Crypto::PostRedeem(QString dollars, QString coin) {
    // Each accepted order would open a payment of its own. An edit of the amount stops this sequence, and
    // with it gives the turn back.
    const auto turn = order_.take();
    if (!turn)
        co_return;
    loading->setActive(true);
    const HttpResponse response =
        co_await postWebForm(Configuration::APIUrl() + "Plan/Place_Order_NowPayment",
                             signedInForm({{"amount", dollars}, {"coin", coin}}));
    loading->setActive(false);
    if (!response.succeeded()) {
        Log::error("Error: " + response.error);
        co_return;
    }

    const auto order = parseRecord<PaymentData>(response.body);
    if (order.code != ReplyCode::Ok) {
        CommonUtil::ShowToast(order.message);
        co_return;
    }
    // The code first: if it cannot be drawn, an earlier order's code must not stand beside the new address.
    GenerateAndDisplayQRCode(order.pay_address);
    addresstext->setText(order.pay_address);
    addresstext->setActive(true);
    copy->setActive(true);
    paynowtext->setText("Pay now " + NumberText::shortest(order.pay_amount) + ' ' + order.coin_type);
    // The address stands for this amount: another order would change it under the player.
    accepted_ = turn;
}

void Crypto::GenerateAndDisplayQRCode(const QString& text) {
    qrCodeImage->setSprite(
        Sprite(QRCodeHelper::GetQRCodeAsTexture2D(QRCodeHelper::encode(text), pixelsPerModule)));
}

void Crypto::copytext() {
    Device::instance().setClipboardText(addresstext->text());
    CommonUtil::ShowToast("Address Copied");
}
