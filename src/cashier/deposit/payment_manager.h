#pragma once

#include "cashier/deposit/usdt_manual.h"
#include "engine/ui/button.h"

#include <QQmlComponent>

#include <map>

/// The chip of one purchase plan. Its look is PlanChip.qml.
class ChipUI : public Button {
    Q_OBJECT
    QML_ELEMENT
    /// The plan picked last. Its ring marks it; a darker face would read as a disabled control.
    OBSERVABLE(bool, chosen, setChosen, false)

public:
    SCENE_REF(Label, coinText)
    SCENE_REF(Label, percentage)
    /// The badge that holds `percentage`.
    SCENE_REF(Node, percentageobj)

    PlanDetailchip plan;
};

/// The add-cash screen: an amount is chosen by plan or typed, and paid through the UPI gateway or by hand.
class PaymentManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    /// The objects of each tab, its marker among them.
    SCENE_LIST(Node, add_cash_panel_obj)
    SCENE_LIST(Node, transaction_panel_obj)

    SCENE_REF(QQuickItem, content)
    SCENE_REF(QQmlComponent, prefab)
    SCENE_REF(Input, custom)

    /// The order summary: paid, bonus, credited.
    SCENE_REF(Node, finalpanel)
    SCENE_REF(Label, principal)
    SCENE_REF(Label, bonus)
    SCENE_REF(Label, newamount)

    /// Offers the ways to pay.
    SCENE_REF(Node, dialogue)
    SCENE_REF(Button, automatic_button)
    SCENE_REF(USDTManual, uSDTManual)

    SCENE_REF(Node, manual_panel)
    SCENE_REF(Picture, qr_code_image)
    SCENE_REF(Input, utr_inputfield)
    SCENE_REF(Picture, manual_ss_img)
    SCENE_REF(Node, manual_ss_logo)

    SCENE_REF(RowList, transaction_parent)
    SCENE_REF(Node, no_transactions)

    /// The amount of the current selection.
    OBSERVABLE(int, manual_amount, setManualAmount, 0)

public:
    Q_INVOKABLE void ClickAddCashButton() { switchTab(transaction_panel_obj, add_cash_panel_obj); }
    Q_INVOKABLE void ClickPurchaseTransactionsButton();
    Q_INVOKABLE void OpenPopUP();
    Q_INVOKABLE void CustomPayment();
    Q_INVOKABLE void OpenManual() { startStep(showManualForm()); }
    Q_INVOKABLE void OnUpdateScreenShotButtonClick(const QString& target);
    Q_INVOKABLE void SubmitManualPayment();

    static float CalculatePercentage(int coin, int price);
    /// Reads "#RRGGBBAA"; anything else gives white.
    static QColor HexToColor(const QString& hex);

private:
    void onCreate() override;
    void onEnable() override { startStep(showScreen()); }

    Task showScreen();
    void DefaultSet();

    Task AvailableChips();
    void ShowChips(const PlanDetailsWrapper& details);
    ChipUI& CreateNewChip(const PlanDetailchip& coin);
    void changebuttonui(const ChipUI& btn);
    void PlaceOrder(const QString& id, const QString& amount, const QString& coin);
    void ShowNewUI(const QString& amount, const QString& coin);
    void selectAmount(int amount);
    std::optional<int> checkedCustomAmount() const;

    Task PlaceOrderAPI(QString plan_id, QString amount);
    static void OpenURLInBrowser(const QString& url);
    static void OpenURLInAndroid(const QString& url);
    static void OpenURLInWeb(const QString& url);

    Task showManualForm();
    Task QR_API();
    Task DownloadQR(QString qrImageUrl);
    Task Manual_Payment_API();
    void resetManualForm();

    Task PurchaseHistoryAPI();
    void ShowTransactions(const PurchaseHistoryData& data);

    /// By the plan's `coin`. A chip, once made, stays.
    std::map<QString, Ref<ChipUI>> spawned_objects;
    /// What the gateway button does for the current selection.
    std::function<void()> gatewayAction_ = [] {};
    OneAtATime order_;
    OneAtATime proof_;
    OneAtATime purchases_;
};
