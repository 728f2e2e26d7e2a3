#include "lobby/profile/profile.h"

#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/platform/loom_main_thread_dispatcher.h"
#include "foundation/ui/common_util.h"

namespace {

constexpr int shortestAccountNumber = 9;
const QString bankDetailsPath = "user/update_bank_details";

void pickPicture(const QString& target, Picture& image, Node* hint) {
    ImageUtil::Instance().OpenGallery(target, &image, hint);
    image.parentNode()->setActive(true);
}

void queuePick(const QString& target, const Ref<Picture>& image, const Ref<Node>& hint) {
    LoomMainThreadDispatcher::Enqueue([=] { ImageUtil::Instance().OpenGallery(target, image, hint); });
}

/// Shows a picture that the server holds. It is for display only: sending the form again needs a new pick.
Task showStoredPicture(QString fileName, Sprite SpriteManager::* slot, Ref<Picture> image, Ref<Node> hint) {
    if (fileName.isEmpty())
        co_return;
    const SignIn signIn;
    const Sprite picture =
        co_await ImageUtil::Instance().GetSpriteFromURLAsync(Configuration::ProfileImage() + fileName);
    if (!signIn.isCurrent())
        co_return;
    SpriteManager::Instance().*slot = picture;
    image->parentNode()->setActive(true);
    image->setSprite(picture);
    hint->setActive(false);
}

} // namespace

void Profile::SwitchBankAndCrypto(int i) {
    const bool bank = i == 0;
    // The chosen tab is shown first, so that the change it marks begins while the keyboard is still in a
    // field of the other, and the word being composed there goes in before that field is hidden.
    for (const Ref<Node>& object : {bank ? bank_panel : crypto_panel, bank ? bank_selected : crypto_selected})
        object->setActive(true);
    for (const Ref<Node>& object : {bank ? crypto_panel : bank_panel, bank ? crypto_selected : bank_selected})
        object->setActive(false);
}

void Profile::OnUpdatePassbookImageButtonClick(const QString&) {
    pickPicture("passbook", *passbook_img, passbook_logo_img);
}

void Profile::OnUpdateCryptoImageButtonClick(const QString& target) {
    pickPicture(target, *crypto_img, crypto_logo_img);
}

void Profile::OnUpdateAadharImageButtonClick(const QString& target) {
    pickPicture(target, *aadhar_img, aadhar_logo_img);
}

void Profile::OnUpdatePanImageButtonClick(const QString& target) {
    pickPicture(target, *pan_img, pan_logo_img);
}

void Profile::UpdateAadharImage(const QString& target) {
    queuePick(target, aadhar_img, aadhar_logo_img);
}

void Profile::UpdatePanImage(const QString& target) {
    queuePick(target, pan_img, pan_logo_img);
}

void Profile::OnUpdateBankDetails() {
    const QString passbook = SpriteManager::Instance().base64forimgpassbook;
    if (!passes(
            {{bank_name->text().isEmpty(), "Please fill bank details"},
             {account_number->text().isEmpty(), "Please fill account number"},
             {account_holder_name->text().isEmpty(), "Please fill account holder name"},
             {IFSCCode->text().isEmpty(), "Please fill IFSC Code"},
             {passbook.isEmpty(), "Please upload passbook image"},
             {account_number->text().size() < shortestAccountNumber, "Please Enter valid Account Number"}}))
        return;
    const Form form{{"ifsc_code", IFSCCode->text()},     {"acc_holder_name", account_holder_name->text()},
                    {"bank_name", bank_name->text()},    {"acc_no", account_number->text()},
                    {"user_id", Configuration::GetId()}, {"token", Configuration::GetToken()},
                    {"passbook_img", passbook}};
    startStep(submitForm(bankDetailsPath, form, bankPopup));
}

void Profile::OnUpdateCryptoDetails() {
    const QString qrPicture = SpriteManager::Instance().base64forimgcrypto;
    if (!passes({{crypto_address->text().isEmpty(), "Please fill crypto address"},
                 {crypto_wallet_type->text().isEmpty(), "Please fill crypto wallet"},
                 {qrPicture.isEmpty(), "Please upload crypto image"}}))
        return;
    const Form form{{"crypto_address", crypto_address->text()},
                    {"crypto_wallet_type", crypto_wallet_type->text()},
                    {"user_id", Configuration::GetId()},
                    {"token", Configuration::GetToken()},
                    {"crypto_qr", qrPicture}};
    startStep(submitForm(bankDetailsPath, form, bankPopup));
}

void Profile::OnUpdate_kyc() {
    const SpriteManager& pictures = SpriteManager::Instance();
    if (!passes({{aadhar_no->text().isEmpty(), "Please fill your aadhar number"},
                 {pictures.base64forimgaadhar.isEmpty(), "Please upload your aadhar photo"},
                 {pan_no->text().isEmpty(), "Please fill your pan number"},
                 {pictures.base64forimgpan.isEmpty(), "Please upload your pan image"}}))
        return;
    const Form form{{"aadhar_no", aadhar_no->text()},      {"aadhar_img", pictures.base64forimgaadhar},
                    {"pan_img", pictures.base64forimgpan}, {"pan_no", pan_no->text()},
                    {"user_id", Configuration::GetId()},   {"token", Configuration::GetToken()}};
    startStep(submitForm("user/update_kyc", form, kycPopup));
}

Task Profile::submitForm(QString path, Form form, Ref<Node> popup) {
    const auto reply =
        co_await APIManager::Instance().Post<BankOutputs>(Configuration::APIUrl() + path, form);
    if (reply.code != ReplyCode::Ok)
        co_return;
    PopUpPanelClose(popup);
    CommonUtil::ShowToast(reply.message);
}

void Profile::SetBankDetails() {
    if (LogInOutput.user_bank_details.size() != 1)
        return;
    const UserBankDetail& row = LogInOutput.user_bank_details.front();
    IFSCCode->setText(row.ifsc_code);
    account_holder_name->setText(row.acc_holder_name);
    account_number->setText(row.acc_no);
    bank_name->setText(row.bank_name);
    startStep(
        showStoredPicture(row.passbook_img, &SpriteManager::passbook_image, passbook_img, passbook_logo_img));
}

void Profile::SetCryptoDetails() {
    if (LogInOutput.user_bank_details.size() != 1)
        return;
    const UserBankDetail& row = LogInOutput.user_bank_details.front();
    crypto_address->setText(row.crypto_address);
    crypto_wallet_type->setText(row.crypto_wallet_type);
    startStep(showStoredPicture(row.crypto_qr, &SpriteManager::crypto_image, crypto_img, crypto_logo_img));
}

void Profile::SetKYCDetails() {
    if (LogInOutput.user_kyc.size() != 1)
        return;
    const UserKyc& row = LogInOutput.user_kyc.front();
    aadhar_no->setText(row.aadhar_no);
    pan_no->setText(row.pan_no);
    startStep(showStoredPicture(row.pan_img, &SpriteManager::pan_image, pan_img, pan_logo_img));
    startStep(showStoredPicture(row.aadhar_img, &SpriteManager::aadhar_image, aadhar_img, aadhar_logo_img));
}
