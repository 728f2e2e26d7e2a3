/*
 * Drives the add-cash screen from the choice of an amount to the order summary, and lists past
 * purchases. A plan chip and a typed amount lead to the same two effects: selectAmount passes the
 * sum to both manual ways of paying, and `gatewayAction_` is replaced by the order that the
 * gateway button should place. Chips outlive a visit: they are found again by coin and refreshed
 * from each plan reply.
 */
#include "cashier/deposit/payment_manager.h"

#include "engine/scene/world.h"
#include "foundation/net/api_manager.h"
#include "foundation/text/date_text.h"
#include "foundation/text/number_text.h"
#include "foundation/ui/common_util.h"
#include "foundation/ui/pop_up_util.h"

#include <QRegularExpression>

using NumberText::parseWhole;
using NumberText::whole;

void PaymentManager::onCreate() {
    // Connected once. The lambda looks up `gatewayAction_` at the tap, so a new selection only has
    // to replace that function.
    automatic_button->onTap(this, [this] { gatewayAction_(); });
}

Task PaymentManager::showScreen() {
    purchases_.reset();
    co_await AvailableChips();
    DefaultSet();
}

void PaymentManager::DefaultSet() {
    ClickAddCashButton();
    resetManualForm();
    custom->clear();
}

Task PaymentManager::AvailableChips() {
    ShowChips(co_await APIManager::Instance().Post<PlanDetailsWrapper>(Configuration::APIUrl() + "plan",
                                                                       signedInForm()));
}

void PaymentManager::ShowChips(const PlanDetailsWrapper& details) {
    // Sorted by number, so new chips are made with 9 before 10, which sorting as text would
    // reverse. Plans with equal coins keep the order of the reply.
    std::multimap<int, PlanDetailchip> byCoin;
    for (const PlanDetailchip& plan : details.PlanDetails) {
        // A plan with an unreadable coin or price gets no chip, so the conversions below work on
        // text that has already parsed.
        if (parseWhole(plan.coin) && parseWhole(plan.price))
            byCoin.emplace(whole(plan.coin), plan);
    }

    for (const auto& [coin, plan] : byCoin) {
        // Plans with the same coin text share one chip, and the last of them fills it.
        ChipUI& chip =
            spawned_objects.contains(plan.coin) ? *spawned_objects[plan.coin] : CreateNewChip(plan);
        chip.plan = plan;
        chip.setObjectName("plan " + plan.price);
        chip.coinText->setText(plan.price);

        // A price of 0 gets no badge, because the percentage divides by the price.
        const bool hasBadge = plan.coin != plan.price && whole(plan.price) != 0;
        chip.percentageobj->setActive(hasBadge);
        if (hasBadge)
            chip.percentage->setText(NumberText::shortest(CalculatePercentage(coin, whole(plan.price))) +
                                     '%');
    }
}

ChipUI& PaymentManager::CreateNewChip(const PlanDetailchip& coin) {
    // The index is the map's size before this chip is entered, so the first chip gets 0.
    const Ref<ChipUI> chip =
        instantiate<ChipUI>(*prefab, *content, {{"index", static_cast<int>(spawned_objects.size())}});
    // Captures the chip and not its plan: ShowChips may put a newer plan into the same chip, and
    // the tap must order that one.
    chip->onTap(this, [this, chip] {
        PlaceOrder(chip->plan.id, chip->plan.price, chip->plan.coin);
        changebuttonui(*chip);
    });
    spawned_objects[coin.coin] = chip;
    return *chip;
}

// The extra coins as a share of the price: 115 coins for 100 give 15, and 90 for 100 give -10. The
// price must not be 0.
float PaymentManager::CalculatePercentage(int coin, int price) {
    // Rounded to a float only at the end, or 15 % would read 15.000001.
    const auto percentage = static_cast<float>((static_cast<double>(coin) - price) / price * 100);
    Log::info("Percentage: " + NumberText::shortest(percentage));
    return percentage;
}

void PaymentManager::changebuttonui(const ChipUI& btn) {
    // Visits every chip, so marking one also clears the mark of the one chosen before.
    for (const auto& [coin, chip] : spawned_objects)
        chip->setChosen(chip == &btn);
}

QColor PaymentManager::HexToColor(const QString& hex) {
    static const QRegularExpression rgba(R"(\A#([[:xdigit:]]{6})([[:xdigit:]]{2})\z)");
    const auto match = rgba.match(hex);
    // Qt reads eight digits with alpha first, so the last pair moves to the front: "#11223380"
    // becomes "#80112233".
    return match.hasMatch() ? QColor('#' + match.captured(2) + match.captured(1)) : QColor(Qt::white);
}

void PaymentManager::PlaceOrder(const QString& id, const QString& amount, const QString& coin) {
    // The id and amount are captured by value, because the button may be tapped long after this
    // call has returned.
    gatewayAction_ = [=, this] { startStep(PlaceOrderAPI(id, amount)); };
    selectAmount(whole(amount));
    ShowNewUI(amount, coin);
}

void PaymentManager::ShowNewUI(const QString& amount, const QString& coin) {
    finalpanel->setActive(true);
    principal->setText(amount);
    // 110 coins for 100 show a bonus of 10; 90 for 100 show 0 and not -10. The subtraction is done
    // in 64 bits so that it cannot overflow an int.
    bonus->setText(QString::number(std::max<qint64>(qint64{whole(coin)} - whole(amount), 0)));
    newamount->setText(coin);
}

void PaymentManager::selectAmount(int amount) {
    setManualAmount(amount);
    uSDTManual->amount = amount;
}

void PaymentManager::OpenPopUP() {
    // Reset only while the dialogue is hidden, so calling this with it already open leaves the
    // state of a running order alone.
    if (!dialogue->isActive())
        order_.reset();
    PopUpUtil::ButtonClick(*dialogue);
}

void PaymentManager::CustomPayment() {
    const std::optional<int> amount = checkedCustomAmount();
    if (!amount)
        return;
    // The field can be edited between this call and the tap, so the tap checks it again and orders
    // the text it then holds.
    gatewayAction_ = [this] {
        if (checkedCustomAmount())
            startStep(PlaceOrderAPI("", custom->text()));
    };
    selectAmount(*amount);
    OpenPopUP();
}

std::optional<int> PaymentManager::checkedCustomAmount() const {
    const std::optional<int> amount = parseWhole(custom->text());
    // An empty optional also compares as less than 0, so both rules hold for text that is no
    // number; the one that names the real problem stands first.
    const bool isSound = passes(
        {{!amount, "Please enter a valid amount"}, {amount <= 0, "Please enter a number greater than 0"}});
    return isSound ? amount : std::nullopt;
}

void PaymentManager::ClickPurchaseTransactionsButton() {
    // The tab changes before the request starts, so the player does not wait for the reply to see
    // it.
    switchTab(add_cash_panel_obj, transaction_panel_obj);
    startStep(PurchaseHistoryAPI());
}

Task PaymentManager::PurchaseHistoryAPI() {
    // While the list is on its way, a tap would only ask for it again.
    const auto turn = purchases_.take();
    if (!turn)
        co_return;
    const auto reply = co_await APIManager::Instance().Post<PurchaseHistoryData>(
        Configuration::APIUrl() + "User/purchase_history", signedInForm());
    if (reply.code == ReplyCode::Ok)
        ShowTransactions(reply);
    else
        CommonUtil::CheckLog("No purchase history: " + reply.message + ' ' + QString::number(reply.code));
}

void PaymentManager::ShowTransactions(const PurchaseHistoryData& data) {
    static const StatusWords words{"Pending", "Success", "Rejected"};
    std::vector<Row> rows;
    rows.reserve(data.purchase_history.size());
    for (const PurchaseHistoryEntry& entry : data.purchase_history)
        rows.push_back(
            {entry.id, entry.price, DateText::displayOrSent(entry.added_date), words.cellFor(entry.status)});
    // An empty reply leaves earlier rows standing, and the notice below goes by the rows on show
    // rather than by the reply.
    if (!rows.empty())
        transaction_parent->setRows(std::move(rows));
    no_transactions->setActive(transaction_parent->rows().empty());
}
