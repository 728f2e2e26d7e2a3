/*
 * Runs the panel for paying USDT by hand. Each time it is shown it drops the old screenshot,
 * requests the address and QR code, and states the dollar value of `amount`, which
 * PaymentManager::selectAmount sets. Submission posts that rupee amount with the typed UTR and the
 * screenshot text. The screenshot has its own string in SpriteManager, apart from the UPI form's,
 * so clearing one form leaves the other's proof in place.
 */
#include "cashier/deposit/usdt_manual.h"

#include "engine/device/device.h"
#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/session/sprite_manager.h"
#include "foundation/text/money.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"

namespace {

constexpr Seconds toastTime = 4s;

/// With two digits on each side of the point at least: "01.11".
QString dollarText(int rupees) {
    // At a rate of 90, 100 rupees are 1.111..., which is cut to 1.11 and padded to "01.11".
    const auto dollars = inDollars(rupees);
    const auto rounded = dollars ? Money::parse(NumberText::shortest(*dollars)) : std::nullopt;
    // Padding only lengthens: "123.45" already has more than five characters and stays whole. A
    // missing rate or a figure that does not parse gives the placeholder, unpadded.
    return rounded ? rounded->text().rightJustified(5, '0') : noFigure;
}

} // namespace

void USDTManual::onEnable() {
    historypanel->setActive(false);
    SS_IMG->setSprite({});
    Ss_logo->setActive(true);
    SpriteManager::Instance().base64forimgeforusdt.clear();
    // The amount line does not wait for this request, as it needs only the stored rate.
    startSequence(API_GETQR());
    AmountTxt->setText("Please Pay " + dollarText(amount));
}

Task USDTManual::API_GETQR() {
    const HttpResponse response =
        co_await postWebForm(Configuration::APIUrl() + "Plan/get_usdt_qr", signedInForm());
    if (!response.succeeded())
        co_return;
    const auto qrresponse = parseRecord<GetQRApiResponse_USDT>(response.body);
    // Set before the picture is awaited, so the address can be copied while the code loads, or if
    // its download fails. That failure is already logged, so the result is not used.
    UPI_ID_text->setText(qrresponse.usdt_address);
    co_await downloadQrCode(qrresponse.qr_image, qrCodeImage, "Error downloading image: ");
}

Task USDTManual::API_AddCash() {
    // Hiding the panel stops this sequence, which gives the turn back.
    const auto turn = proof_.take();
    if (!turn)
        co_return;
    // Filled before the wait, so a later edit does not change what is sent. The UPI form posts to
    // the same path with another `type`.
    const Form form{
        {"utr", UTRinputfield->text()},       {"user_id", Configuration::GetId()},
        {"price", QString::number(amount)},   {"ss_image", SpriteManager::Instance().base64forimgeforusdt},
        {"token", Configuration::GetToken()}, {"type", "USDT"}};
    const HttpResponse response = co_await postWebForm(Configuration::APIUrl() + "Plan/addcash", form);
    // Without a usable response the panel stays open with its fields as they were, so the player
    // can submit again.
    if (!response.succeeded())
        co_return;

    const auto upiresponse = parseRecord<UPISuccessResponse_USDT>(response.body);
    const QString thanks =
        ", Thank you for the purchase, our team will shortly add your amount into your wallet.";
    showtoastmessage(upiresponse.code == ReplyCode::Ok ? upiresponse.message + thanks : upiresponse.message);
    UTRinputfield->clear();
    // This must stay last: hiding the panel stops this very sequence, so a step placed after it
    // might not run. It closes after a refusal too.
    panel->setActive(false);
}

Task USDTManual::API_PurchaseHistory() {
    const HttpResponse response = co_await postWebForm(Configuration::APIUrl() + "User/purchase_history",
                                                       {{"user_id", Configuration::GetId()}});
    if (!response.succeeded())
        co_return;

    const auto historyResponse = parseRecord<PurchaseHistoryResponse_USDT>(response.body);
    // Opened only once a reply is in; onEnable hides it again the next time the panel is shown.
    historypanel->setActive(true);
    purchases->setRows(numberedRows(historyResponse.purchase_history, [](const PurchaseHistoryItem& item) {
        // The fourth word is given because it would otherwise repeat the third, and an unlisted
        // status would read as "Rejected".
        static const StatusWords words{"Pending", "Successfull", "Rejected", ""};
        return Row{item.utr, item.price, item.added_date, words.cellFor(item.status)};
    }));
}

void USDTManual::CopyToClipboard() {
    Device::instance().setClipboardText(UPI_ID_text->text());
    showtoastmessage("Address Copied");
}

void USDTManual::UploadScreenShort() {
    ImageUtil::Instance().OpenGallery("usdt_screenshort", SS_IMG, Ss_logo);
}

void USDTManual::showtoastmessage(const QString& text) {
    CommonUtil::ShowToast(text, toastTime);
}
