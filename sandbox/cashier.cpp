/*
 * Plays the cashier for play money: it offers plans and payout amounts, records purchases and
 * withdrawals, and shows the ledger as a statement. The purchase handlers end in addPurchase and
 * both withdrawal requests in withdraw; each stores a pending row and sets a timer on the
 * sandbox's clock that approves it after approvalTime. The money moves at opposite ends: a
 * purchase is credited on approval, while a withdrawal is debited when it is requested. The
 * constructor sets the timers again for rows that are still pending in the database.
 */
#include "sandbox/cashier.h"

#include "sandbox/pictures.h"

#include <QBuffer>
#include <QPainter>

#include <qrcodegen/qrcodegen.hpp>

namespace sandbox {
namespace {

// Both are whole rupees: what the player pays, and what the wallet receives.
struct Plan {
    int price;
    int coin;
};
// A plan's id is its place in this list, counted from 1, so inserting or reordering plans changes
// what an id buys. Prices must differ from each other, as takeProof finds the plan by its price.
constexpr std::array<Plan, 8> plans{{{100, 100},
                                     {200, 210},
                                     {500, 550},
                                     {1000, 1120},
                                     {2000, 2300},
                                     {5000, 6000},
                                     {10000, 12500},
                                     {20000, 26000}}};
// Whole rupees, again with the place in the list as the id. An entry below smallestWithdrawal
// would be offered and then refused.
constexpr std::array withdrawalOptions{10000, 7500, 5000, 3000, 2000, 1500, 1000, 750, 500, 300, 200, 100};
constexpr Paise smallestWithdrawal = rupees(100);

// These values are stored in the rows, and the constructor searches for the pending one, so
// changing them would strand rows saved earlier.
const QString pending = "0";
const QString approved = "1";
const QString notAnAddress = "SANDBOX-PLAY-MONEY-NOT-A-REAL-ADDRESS";

/// The entry of a list that a 1-based id names, or none.
template <class List>
const typename List::value_type* entryWithId(const List& list, const QString& id) {
    // Text that is not a number becomes 0 and fails the range check. For the eight plans, "8"
    // gives the last one and "9" gives none.
    const int index = id.toInt();
    return index >= 1 && index <= std::ssize(list) ? &list[index - 1] : nullptr;
}

Response qrPicture(const QString& text) {
    constexpr int module = 10;
    constexpr int margin = 50;
    const auto code =
        qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
    // A code of 25 modules makes a picture of 25 * 10 + 2 * 50 = 350 pixels a side. It is drawn
    // only 25 pixels from the top and so ends at 275, clear of the caption, which has the bottom
    // 50 pixels from 300 on.
    const int side = code.getSize() * module + 2 * margin;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);

    QPainter painter(&image);
    for (int y = 0; y < code.getSize(); ++y) {
        for (int x = 0; x < code.getSize(); ++x) {
            if (code.getModule(x, y))
                painter.fillRect(margin + x * module, margin / 2 + y * module, module, module, Qt::black);
        }
    }
    QFont font("Inter", -1, QFont::Bold);
    font.setPixelSize(22);
    painter.setFont(font);
    painter.setPen(QColor(0xc4243a));
    painter.drawText(QRect(0, side - margin, side, margin), Qt::AlignCenter, "SANDBOX: PLAY MONEY ONLY");

    // Needs no opening here, as the image writer opens a closed device itself.
    QBuffer png;
    image.save(&png, "png");
    return {.contentType = "image/png", .body = png.data()};
}

} // namespace

Cashier::Cashier(Sandbox& sandbox) : sandbox_(sandbox) {
    serveDeposits();
    servePaymentPages();
    serveWithdrawals();
    serveStatement();

    // The wait starts afresh, so a row that was almost due when the sandbox stopped takes the full
    // time again.
    for (Row* purchase : sandbox.db.where("purchases", {{"status", pending}}))
        approvePurchaseSoon(*purchase);
    for (Row* withdrawal : sandbox.db.where("withdrawals", {{"status", pending}}))
        approveWithdrawalSoon(*withdrawal);
}

void Cashier::serveDeposits() {
    sandbox_.postSignedIn("/api/plan", [](Row&, const Request&) {
        QJsonArray list;
        for (const Plan& plan : plans) {
            // The size is read before the entry is appended, so the ids start at 1, as entryWithId
            // expects.
            list.append(QJsonObject{{"id", QString::number(list.size() + 1)},
                                    {"coin", QString::number(plan.coin)},
                                    {"price", QString::number(plan.price)}});
        }
        return accepted({{"PlanDetails", list}});
    });

    sandbox_.postSignedIn("/api/Plan/Place_Order_Upi_Gateway", [this](Row& user, const Request& request) {
        // An id that names no plan is not an error: the amount is then a free choice and is
        // credited one to one.
        const Plan* plan = entryWithId(plans, request.field("plan_id"));
        const auto price = readAmount(request.field("amount"));
        // With a plan, the amount must be that plan's price. Plan 3 with 500 is credited as 550,
        // and 500 without a plan as 500.
        if (!price || (plan && rupees(plan->price) != *price))
            return refused("That amount cannot be ordered");
        const Row& order = addPurchase(user, *price, plan ? rupees(plan->coin) : *price, "UPI gateway");
        return accepted({{"order_id", order.number("id")},
                         {"intentData", sandbox_.web.address() + "/pay/" + order.id()}});
    });

    sandbox_.postSignedIn("/api/Plan/Place_Order_NowPayment", [this](Row& user, const Request& request) {
        const auto coin = readAmount(request.field("coin"));
        // Text that is not a number reads as 0 and is refused below. The dollars are only sent
        // back as the amount to pay; the wallet is credited from `coin`.
        const double dollars = request.field("amount").toDouble();
        if (!coin || dollars <= 0)
            return refused("That amount cannot be ordered");
        const Row& order = addPurchase(user, *coin, *coin, "Crypto gateway");
        return accepted({{"order_id", order.number("id")},
                         {"pay_address", notAnAddress + '-' + order.id()},
                         {"pay_amount", dollars},
                         {"coin_type", "play USDT"}});
    });

    sandbox_.postSignedIn("/api/Plan/addcash", std::bind_front(&Cashier::takeProof, this));

    // The USDT panel asks for this list without a token.
    sandbox_.post("/api/User/purchase_history", [this](const Request& request) {
        const QString id = request.field("user_id");
        if (request.fieldNames().contains("token") &&
            !sandbox_.db.find("users", {{"id", id}, {"token", request.field("token")}}))
            return refused("You are signed in on another device", 411);
        return accepted({{"purchase_history", toJson(sandbox_.db.where("purchases", {{"user_id", id}}))}});
    });
}

void Cashier::servePaymentPages() {
    sandbox_.postSignedIn("/api/Plan/get_qr", [this](Row&, const Request&) {
        return accepted({{"qr_image", sandbox_.web.address() + "/uploads/qr/upi.png"}});
    });
    sandbox_.postSignedIn("/api/Plan/get_usdt_qr", [this](Row&, const Request&) {
        return accepted(
            {{"qr_image", sandbox_.web.address() + "/uploads/qr/usdt.png"}, {"usdt_address", notAnAddress}});
    });
    sandbox_.get("/uploads/qr/upi.png",
                 [](const Request&) { return qrPicture("Play money only: there is nothing to pay"); });
    sandbox_.get("/uploads/qr/usdt.png", [](const Request&) { return qrPicture(notAnAddress); });
    // Stands behind the intentData address of every UPI order. Opening the page changes nothing,
    // since approval depends on the clock alone.
    sandbox_.get("/pay/*", [](const Request&) {
        return Response::html("Nothing to pay", "<p>Your order approves itself in a few seconds. "
                                                "Go back to the lobby and refresh your wallet.");
    });
}

void Cashier::serveWithdrawals() {
    sandbox_.postSignedIn("/api/Redeem/list", [](Row&, const Request&) {
        QJsonArray list;
        for (const int amount : withdrawalOptions)
            list.append(
                QJsonObject{{"id", QString::number(list.size() + 1)}, {"amount", QString::number(amount)}});
        return accepted({{"List", list}});
    });
    sandbox_.postSignedIn("/api/Redeem/Withdraw", [this](Row& user, const Request& request) {
        const int* amount = entryWithId(withdrawalOptions, request.field("redeem_id"));
        // An unknown id is passed on as no amount, so that withdraw gives the refusal for both
        // kinds of request.
        return withdraw(user, amount ? std::optional(rupees(*amount)) : std::nullopt);
    });
    sandbox_.postSignedIn("/api/Redeem/Withdraw_custom", [this](Row& user, const Request& request) {
        return withdraw(user, readAmount(request.field("amount")));
    });
    sandbox_.postSignedIn("/api/User/withdrawal_log", [this](Row& user, const Request&) {
        return accepted({{"data", toJson(sandbox_.db.where("withdrawals", {{"user_id", user.id()}}))}});
    });
}

void Cashier::serveStatement() {
    sandbox_.postSignedIn("/api/User/getStatement", [this](Row& user, const Request&) {
        QJsonArray entries;
        for (const Row* entry : sandbox_.db.where("ledger", {{"user_id", user.id()}})) {
            // The ledger counts in paise and the app expects rupees, so a copy is altered for the
            // reply: an amount of -15000 is shown as -150.00.
            Row shown = *entry;
            shown.update({{"amount", amountText(entry->number("amount"))},
                          {"current_wallet", amountText(entry->number("balance"))}});
            entries.append(shown.toJson());
        }
        return accepted({{"statement", entries}});
    });
}

QJsonObject Cashier::takeProof(const Row& user, const Request& request) {
    const auto price = readAmount(request.field("price"));
    if (!price)
        return refused("Choose an amount first");
    // The upload is tried only when there is a reference. Its result serves as a check that the
    // picture was accepted and is not kept with the purchase.
    if (request.field("utr").isEmpty() ||
        sandbox_.service<Pictures>().upload(request.field("ss_image")).isEmpty())
        return refused("The reference and the screenshot are both needed");
    // Keeps one payment from being credited twice under the same reference.
    if (sandbox_.db.find("purchases", {{"utr", request.field("utr")}}))
        return refused("This reference has been used before");

    // This request is matched by price, not by plan id: 2000 is credited as 2300, while 2001
    // matches no plan and is credited as 2001.
    const auto* plan =
        std::ranges::find(plans, *price, [](const Plan& candidate) { return rupees(candidate.price); });
    addPurchase(user, *price, plan == plans.end() ? *price : rupees(plan->coin), request.field("utr"));
    return accepted({{"Utr", request.field("utr")}}, "Your proof has been received");
}

QJsonObject Cashier::withdraw(Row& user, std::optional<Paise> amount) {
    // No amount at all, whether from an unknown id or from unreadable text, gets the same answer
    // as one that is too small.
    if (!amount || *amount < smallestWithdrawal)
        return refused("The smallest withdrawal is " + amountText(smallestWithdrawal));
    if (*amount > Books::balance(user))
        return refused("Your balance is too low");

    // The row comes before the debit because the ledger entry carries its id. The debit cannot
    // fail, as the balance has just been checked.
    Row& withdrawal = sandbox_.db.add("withdrawals", {{"user_id", user.id()},
                                                      {"coin", amountText(*amount)},
                                                      {"status", pending},
                                                      {"created_date", sandbox_.clock.stamp()}});
    sandbox_.books.move(user, -*amount, "Withdrawal", withdrawal.id());
    approveWithdrawalSoon(withdrawal);
    return accepted({}, "Your withdrawal has been requested");
}

// `coin` is what approval will credit. It is stored as text that readAmount can read back, so the
// purchase can still be approved after a restart.
Row& Cashier::addPurchase(const Row& user, Paise price, Paise coin, const QString& reference) {
    Row& purchase = sandbox_.db.add("purchases", {{"user_id", user.id()},
                                                  {"price", amountText(price)},
                                                  {"coin", amountText(coin)},
                                                  {"utr", reference},
                                                  {"status", pending}});
    approvePurchaseSoon(purchase);
    return purchase;
}

void Cashier::approvePurchaseSoon(Row& purchase) {
    // The callback holds a reference to the row, so the row must stay at the same place in memory
    // until the timer fires, however many rows are added meanwhile.
    sandbox_.clock.after(approvalTime, [this, &purchase] {
        // Once approved, the row is no longer picked up by the constructor, so a restart does not
        // credit it again.
        purchase.set("status", approved);
        // The result is used without a check, so a user with a pending purchase must not be
        // removed.
        Row& user = *sandbox_.db.find("users", {{"id", purchase["user_id"]}});
        sandbox_.books.move(user, readAmount(purchase["coin"]).value_or(0), "Deposit", purchase.id());
    });
}

void Cashier::approveWithdrawalSoon(Row& withdrawal) {
    // Only the status changes, since withdraw has already taken the money.
    sandbox_.clock.after(approvalTime, [&withdrawal] { withdrawal.set("status", approved); });
}

} // namespace sandbox
