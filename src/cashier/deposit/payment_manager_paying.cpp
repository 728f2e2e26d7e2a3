/*
 * Carries out two ways of paying. The gateway way places an order and opens the link in its reply;
 * the manual way shows a QR code and then posts a UTR with a screenshot. Both posting coroutines
 * take a turn first and leave without one, so a repeated tap does not send a second request
 * meanwhile. The screenshot travels as text in SpriteManager, where submission checks and reads it
 * and resetManualForm clears it.
 */
#include "cashier/deposit/payment_manager.h"

#include "engine/device/device.h"
#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/session/sprite_manager.h"
#include "foundation/ui/common_util.h"
#include "foundation/ui/pop_up_util.h"

namespace {

const QString manualUpiType = "0";

/// A failure is logged, and the player is not told: the order stands, and its payment can be made otherwise.
void viewLogged(const QString& url) {
    try {
        Device::instance().viewUrl(url);
    } catch (const Failure& failure) {
        // The kind of failure is known only from the message text, so a missing app is recognised
        // by the exception's name within it.
        const QString message = failure.what();
        Log::error(message.contains("ActivityNotFoundException")
                       ? "No application can handle this intent. URL: " + url
                       : "Failed to launch intent: " + message);
    }
}

} // namespace

Task PaymentManager::PlaceOrderAPI(QString plan_id, QString amount) {
    // Each accepted order would open a payment of its own.
    const auto turn = order_.take();
    // The turn is a local of the coroutine, so it stays held across the wait for the reply and is
    // dropped on each way out.
    if (!turn)
        co_return;
    // A plan priced "0" can get this far: ShowChips accepts it, and only typed amounts are checked
    // earlier.
    if (!passes({{amount == "0", "Please Enter Amount Greater than 0"}}))
        co_return;
    const auto order = co_await APIManager::Instance().Post<OrderDetails>(
        Configuration::APIUrl() + "Plan/Place_Order_Upi_Gateway",
        signedInForm({{"plan_id", plan_id}, {"amount", amount}}));
    if (order.code == ReplyCode::Ok)
        OpenURLInBrowser(order.intentData);
    else
        CommonUtil::ShowToast(order.message);
}

void PaymentManager::OpenURLInBrowser(const QString& url) {
    // Both branches end in viewLogged; the second one also writes an info line.
    if (Device::instance().isHandheld())
        OpenURLInAndroid(url);
    else
        OpenURLInWeb(url);
}

void PaymentManager::OpenURLInAndroid(const QString& url) {
    viewLogged(url);
}

void PaymentManager::OpenURLInWeb(const QString& url) {
    Log::info("Open URL Online");
    viewLogged(url);
}

Task PaymentManager::showManualForm() {
    // The panel is shown only after the reply with the QR details. `proof_` is reset only if the
    // panel is hidden, so opening the form again while it is up does not disturb a proof being
    // sent.
    co_await QR_API();
    if (!manual_panel->isActive())
        proof_.reset();
    manual_panel->setActive(true);
}

Task PaymentManager::QR_API() {
    const auto reply = co_await APIManager::Instance().Post<GetQRApiResponse>(
        Configuration::APIUrl() + "Plan/get_qr", signedInForm());
    CommonUtil::CheckLog(reply.message);
    // Started on its own and not awaited, so showManualForm can go on to open the panel while the
    // picture is still loading.
    startSequence(DownloadQR(reply.qr_image));
}

Task PaymentManager::DownloadQR(QString qrImageUrl) {
    if (co_await downloadQrCode(qrImageUrl, qr_code_image, "Error downloading QR image: "))
        Log::info("QR code updated successfully.");
}

void PaymentManager::OnUpdateScreenShotButtonClick(const QString& target) {
    ImageUtil::Instance().OpenGallery(target, manual_ss_img, manual_ss_logo);
}

void PaymentManager::SubmitManualPayment() {
    // Both proofs are checked before the coroutine starts, so an incomplete form takes no turn and
    // sends nothing.
    if (passes({{utr_inputfield->text().isEmpty(), "Please enter UTR Address"},
                {SpriteManager::Instance().base64forimgmanualss.isEmpty(),
                 "Please upload the Screen Shot of your payment"}}))
        startStep(Manual_Payment_API());
}

Task PaymentManager::Manual_Payment_API() {
    const auto turn = proof_.take();
    if (!turn)
        co_return;
    // The price is the amount last set through selectAmount; the form itself has no field for it.
    const auto reply = co_await APIManager::Instance().Post<UPISuccessResponse>(
        Configuration::APIUrl() + "Plan/addcash",
        signedInForm({{"utr", utr_inputfield->text()},
                      {"price", QString::number(manual_amount())},
                      {"ss_image", SpriteManager::Instance().base64forimgmanualss},
                      {"type", manualUpiType}}));
    CommonUtil::ShowToast(reply.message);
    // The panel closes whatever the reply code. After a refusal the UTR and screenshot are kept,
    // and OpenManual brings them back; after success they are cleared, so the next payment starts
    // empty.
    manual_panel->setActive(false);
    if (reply.code == ReplyCode::Ok)
        resetManualForm();
}

// The picture and its stored text must go together: the player sees the one, while
// SubmitManualPayment tests the other.
void PaymentManager::resetManualForm() {
    utr_inputfield->clear();
    manual_ss_img->setSprite({});
    manual_ss_logo->setActive(true);
    SpriteManager::Instance().base64forimgmanualss.clear();
}
