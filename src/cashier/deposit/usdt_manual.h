#pragma once

#include "cashier/cashier_common.h"
#include "cashier/cashier_records.h"
#include "engine/scene/component.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

/// The USDT deposit by hand: shows where and how much to pay, and sends the proof of the transfer.
class USDTManual : public Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Node, panel)
    SCENE_REF(Picture, qrCodeImage)
    SCENE_REF_AS(Label, UPI_ID_text, addressText)
    SCENE_REF_AS(Label, AmountTxt, amountText)
    SCENE_REF_AS(Input, UTRinputfield, referenceInput)
    SCENE_REF_AS(Picture, SS_IMG, screenshot)
    SCENE_REF_AS(Node, Ss_logo, screenshotHint)
    SCENE_REF(Node, historypanel)
    SCENE_REF(RowList, purchases)

public:
    /// In rupees, as chosen on the add-cash screen.
    int amount = 0;

    Q_INVOKABLE void addcashbutton() { startSequence(API_AddCash()); }
    Q_INVOKABLE void purchaehistorybutton() { startSequence(API_PurchaseHistory()); }
    Q_INVOKABLE void CopyToClipboard();
    Q_INVOKABLE void UploadScreenShort();

private:
    void onEnable() override;

    Task API_GETQR();
    Task API_AddCash();
    Task API_PurchaseHistory();
    static void showtoastmessage(const QString& text);

    OneAtATime proof_;
};
