/*
 * Drives the cashier from the lobby through each way of paying in: the UPI gateway, a QR code with
 * a manual proof, a USDT transfer and the crypto gateway. Tests on the fixture tap and type by the
 * names of items, then check both what is on screen and what the sandbox server received. Replies
 * can be scripted, held or dropped for a path, which is how late, lost and doubled requests are
 * made. A payment is followed to its end by moving the server's clock past the approval time and
 * then reading the purchases, the wallet and the statement. Expected balances build on an opening
 * 10000.00.
 */
#include "tests/support/lobby_test.h"

#include "cashier/deposit/payment_manager.h"
#include "engine/ui/picture.h"
#include "sandbox/cashier.h"

using testing::_;

namespace {

class Deposit : public LobbyTest {
protected:
    void SetUp() override { openLobby(); }

    // Must start in the lobby, and leaves the ways to pay open so that the caller's next tap picks
    // one. Chips are named by the plan's price, not by its id.
    void choosePlan(const QString& price) {
        tap("Add Cash");
        tap("plan " + price);
        tapAndWait("Pay Now");
    }

    // Must start in the cashier with exactly one purchase on the account, since the list is
    // matched whole. The server's clock has to pass the approval time before the purchases and the
    // wallet are asked for, or the row would not yet read Success. It ends with the statement
    // open, which a caller has to close before going on.
    void expectCreditedInTheLobby(const QString& wallet, const QString& amount) {
        server.clock.advance(sandbox::Cashier::approvalTime);
        // The form of the proof has just closed.
        advance(0.4s);
        tap("Purchases");
        EXPECT_THAT(rows("purchases"), ElementsAre(ElementsAre("1", _, _, "Success")));
        snapshot("cashier-purchases");
        tap("back");
        tap("refresh wallet");
        EXPECT_EQ(text("wallet"), wallet);
        tapAndWait("Statement");
        EXPECT_THAT(rows("statement").first(), ElementsAre("1", "Deposit", "1", wallet, amount, _));
    }

    const QString gatewayPath = "/api/Plan/Place_Order_Upi_Gateway";
    // The QR form and the USDT panel both send their proofs here, each with its own order of
    // fields, so a count of requests on this path takes in both.
    const QString proofPath = "/api/Plan/addcash";
    const QString cryptoPath = "/api/Plan/Place_Order_NowPayment";
};

TEST_F(Deposit, ByPlanThroughTheGateway) {
    tap("Add Cash");
    snapshot("cashier-plans");
    tap("plan 500");
    // The middle of a chip's face as drawn, inside the ring that marks the chosen one.
    const auto face = [this](const QString& chip) {
        // Mapping the picture's own bounds to the scene finds the chip wherever the layout has put
        // it.
        const QQuickItem& art = *item(chip).findChild<Picture*>();
        const QRectF drawn = art.mapRectToScene(art.boundingRect());
        return screenshot().copy(QRectF(drawn.center() - QPointF(50, 50), QSizeF(100, 100)).toRect());
    };
    // Plan 500 is the chosen one at this moment, so this records plan 2000 unchosen. The crop
    // taken after the tap must equal it pixel for pixel.
    const QImage unchosen = face("plan 2000");
    tap("plan 2000");
    EXPECT_TRUE(face("plan 2000") == unchosen) << "the chosen chip is drawn as brightly as the others";
    // The badge is the bonus as a share of the price: 300 on 2000 is 15%. Plan 100 credits just
    // its price, so it has no badge.
    EXPECT_EQ(text("plan 2000 badge"), "15%");
    EXPECT_FALSE(shown("plan 100 badge"));
    EXPECT_EQ(text("You pay"), "2000");
    EXPECT_EQ(text("Bonus"), "300");
    EXPECT_EQ(text("You get"), "2300");
    EXPECT_EQ(item("plan 2000").property("coinText").value<QObject*>()->property("text"), "2000");
    // Plan 500 was tapped first, so this also proves that choosing a plan lets go of the one
    // before.
    for (const QString price : {"100", "500", "2000"})
        EXPECT_EQ(item("plan " + price).property("chosen").toBool(), price == "2000") << price.toStdString();
    snapshot("cashier-plan-chosen");
    tapAndWait("Pay Now");
    snapshot("cashier-ways-to-pay");
    tapAndWait("UPI App");

    // ElementsAre fixes the order of the fields as well as their names, so a reordered form fails
    // here too.
    EXPECT_THAT(lastRequest(gatewayPath).fieldNames(), ElementsAre("user_id", "token", "plan_id", "amount"));
    EXPECT_THAT(phone.viewedUrls, ElementsAre(Configuration::BaseUrl() + "pay/1"));
    expectCreditedInTheLobby("12300.00", "(+2300)");
}

// Alpha is the last pair of digits, whereas QColor's own parser takes it first and would read
// #FF000080 as an opaque dark blue. In decimal 5A is 90 and 80 is 128. A missing alpha pair, a
// missing # and a digit beyond F each give white.
TEST(PlanColours, ReadRedGreenBlueAndAlphaAndOtherwiseGiveWhite) {
    for (const auto& [text, colour] : {std::pair<QString, QColor>("#5A5A5AFF", QColor(90, 90, 90)),
                                       {"#FF000080", QColor(255, 0, 0, 128)},
                                       {"#ff8800", Qt::white},
                                       {"5A5A5AFF", Qt::white},
                                       {"#5A5A5AFG", Qt::white}})
        EXPECT_EQ(PaymentManager::HexToColor(text), colour) << text.toStdString();
}

TEST_F(Deposit, PlansAreSortedAndOddOnesAreHandled) {
    // Plans 1 and 4 both give 90 coins, and only the later one, priced 120, gets a chip. Plan 2
    // gets none, as its coins are no number. Plan 3 is priced 0, which leaves nothing to take a
    // percentage of, so it stays without a badge. Plan 4 gives fewer coins than it costs: (90 -
    // 120) / 120 is -25%.
    reply("/api/plan",
          R"({"PlanDetails":[{"id":"1","coin":"90","price":"100"},{"id":"2","coin":"x","price":"7"},
                                          {"id":"3","coin":"20","price":"0"},{"id":"4","coin":"90","price":"120"}]})");
    tap("Add Cash");
    render();
    EXPECT_FALSE(shown("plan 7"));
    EXPECT_FALSE(shown("plan 100"));
    EXPECT_FALSE(shown("plan 0 badge"));
    EXPECT_EQ(text("plan 120 badge"), "-25%");
    EXPECT_LT(item("plan 0").x(), item("plan 120").x());

    // A plan priced 0 can be chosen and taken as far as the ways to pay; it is the gateway that
    // refuses it, before a request goes out.
    tap("plan 0");
    tapAndWait("Pay Now");
    expectToast("UPI App", "Please Enter Amount Greater than 0");
    EXPECT_THAT(requests(gatewayPath), IsEmpty());
}

TEST_F(Deposit, ACustomAmountIsCheckedAgainWhenItIsOrdered) {
    tap("Add Cash");
    // Text that is no whole number and a number below 1 get different messages. 99999999999 is
    // made of digits only, but it is beyond the 2147483647 of a 32-bit int and is answered like
    // unreadable text.
    const std::pair<QString, QString> refusals[] = {{"", "Please enter a valid amount"},
                                                    {"-5", "Please enter a number greater than 0"},
                                                    {"0", "Please enter a number greater than 0"},
                                                    {"2.5", "Please enter a valid amount"},
                                                    {"99999999999", "Please enter a valid amount"}};
    // The field takes digits only, so these come as the app's own text.
    for (const auto& [text, message] : refusals) {
        item("custom amount").setProperty("text", text);
        expectToast("Continue", message);
    }

    type("custom amount", "250");
    tapAndWait("Continue");
    // With the keyboard still on the field, this key would turn 250 into 2500 behind the ways to
    // pay.
    press(Qt::Key_0);
    EXPECT_EQ(text("custom amount"), "250") << "the covered field must not keep the keyboard";
    // The amount has already passed the check at Continue. Changing it now shows that the gateway
    // reads the field again rather than trusting that check.
    item("custom amount").setProperty("text", "250x");
    tapAndWait("UPI App");
    EXPECT_THAT(requests(gatewayPath), IsEmpty());

    // The phone will refuse to open the payment page. The order is placed before that, so the
    // request is still there to be examined and the failure ends in the log.
    phone.intentError = "android.content.ActivityNotFoundException: none";
    type("custom amount", "250");
    tapAndWait("Continue");
    tap("UPI App");
    EXPECT_EQ(lastRequest(gatewayPath).field("amount"), "250");
    // The gateway tells a custom amount from a plan by the empty plan_id.
    EXPECT_EQ(lastRequest(gatewayPath).field("plan_id"), "");
    EXPECT_TRUE(logged("No application can handle this intent."));
}

TEST_F(Deposit, AProofForACustomAmountIsForThatAmountWhateverPlanWasChosenBefore) {
    tap("Add Cash");
    // Chosen only to leave a price of 500 behind, which the proof must not pick up.
    tap("plan 500");
    type("custom amount", "750");
    tapAndWait("Continue");
    tapAndWait("Scan QR");
    type("UTR", "402900000003");
    pickPicture("Payment screenshot");
    tap("Send Proof");
    EXPECT_EQ(lastRequest(proofPath).field("price"), "750");
}

TEST_F(Deposit, ByQrCodeWithOneProofAtATime) {
    choosePlan("500");
    tapAndWait("Scan QR");
    EXPECT_FALSE(scanQrCode(screenshot()).isEmpty());
    // The form asks for the UTR first and for the picture second, so each message needs the field
    // before it to be filled.
    expectToast("Send Proof", "Please enter UTR Address");
    // The field keeps digits only: the letters, the space and the dashes go, which leaves the
    // 402912345678 checked below.
    type("UTR", "UTR 4029-1234-5678");
    expectToast("Send Proof", "Please upload the Screen Shot of your payment");
    snapshot("cashier-manual");
    const QString screenshot = pickPicture("Payment screenshot");

    // The first reply is lost, and the form has to allow another try. Of the next two taps the
    // second falls while the first is still unanswered and must send nothing. That makes two
    // requests: the lost one and one more.
    server.web.script(proofPath, sandbox::Response::drop());
    tap("Send Proof");
    server.web.hold(proofPath);
    tap("Send Proof");
    tap("Send Proof");
    server.web.release(proofPath);
    settle();
    EXPECT_THAT(requests(proofPath), SizeIs(2));
    EXPECT_THAT(lastRequest(proofPath).fieldNames(),
                ElementsAre("user_id", "token", "utr", "price", "ss_image", "type"));
    EXPECT_EQ(lastRequest(proofPath).field("ss_image"), screenshot);
    EXPECT_EQ(lastRequest(proofPath).field("utr"), "402912345678");
    // Plan 500 carries a bonus of 50, so 550 is credited. The one row of purchases also shows that
    // the lost try was not booked as a second payment.
    expectCreditedInTheLobby("10550.00", "(+550)");
}

TEST_F(Deposit, AManualProofIsKeptWhenRefusedAndForgottenWhenAccepted) {
    choosePlan("200");
    tapAndWait("Scan QR");
    type("UTR", "402900000001");
    const QString screenshot = pickPicture("Payment screenshot");
    // A scripted reply serves one request. The next proof is answered by the sandbox itself and is
    // accepted.
    reply(proofPath, R"({"code":406,"message":"Try again later"})");
    tapAndWait("Send Proof");
    EXPECT_EQ(toast(), "Try again later");
    EXPECT_FALSE(shown("UTR"));

    // Nothing is typed or picked again before sending, so the UTR and the picture in the second
    // request can only be those kept from the refused one.
    tapAndWait("Pay Now");
    tapAndWait("Scan QR");
    tapAndWait("Send Proof");
    EXPECT_EQ(toast(), "Your proof has been received");
    EXPECT_THAT(requests(proofPath), SizeIs(2));
    EXPECT_EQ(lastRequest(proofPath).field("utr"), "402900000001");
    EXPECT_EQ(lastRequest(proofPath).field("ss_image"), screenshot);
    EXPECT_EQ(lastRequest(proofPath).field("price"), "200");

    tapAndWait("Pay Now");
    tapAndWait("Scan QR");
    EXPECT_EQ(text("UTR"), "");
    // With a fresh UTR in place, the picture is the only thing the form can still miss, so the
    // message proves that the old one was forgotten.
    type("UTR", "402900000002");
    expectToast("Send Proof", "Please upload the Screen Shot of your payment");
    EXPECT_THAT(requests(proofPath), SizeIs(2));

    pickPicture("Payment screenshot");
    // The function passed in is the way back to the form: close it, then go through Pay Now and
    // Scan QR again.
    expectAnUnansweredRequestToHoldOnlyUntilShownAgain(proofPath, "Send Proof", [this] {
        tapAndWait("close");
        tapAndWait("Pay Now");
        tapAndWait("Scan QR");
    });
}

TEST_F(Deposit, EachShowingStartsAfresh) {
    tap("Add Cash");
    tap("Purchases");
    EXPECT_TRUE(shown("no purchases"));
    tap("back");
    choosePlan("500");
    tapAndWait("Scan QR");
    type("UTR", "402900000001");
    pickPicture("Payment screenshot");
    tapAndWait("close");
    // Leaves an amount typed and the Purchases page open, so that the next showing has both to
    // undo.
    type("custom amount", "750");
    tap("Purchases");
    tap("back");

    tap("Add Cash");
    EXPECT_TRUE(shown("plan 500"));
    EXPECT_EQ(text("custom amount"), "");
    tap("plan 500");
    tapAndWait("Pay Now");
    tapAndWait("Scan QR");
    EXPECT_EQ(text("UTR"), "");
    // The same UTR is typed again so that the check goes on to the picture, which must be gone as
    // well.
    type("UTR", "402900000001");
    expectToast("Send Proof", "Please upload the Screen Shot of your payment");
    EXPECT_THAT(requests(proofPath), IsEmpty());
}

TEST_F(Deposit, EachPurchaseListHasItsOwnStatusWords) {
    // The rows cover each status and each kind of date: afternoon, just after midnight, unreadable
    // and absent. 14:07 becomes 02:07 PM and 00:15 becomes 12:15 AM, while "yesterday" is shown as
    // it came and an absent date as nothing.
    const QByteArray purchases = R"({"code":200,"purchase_history":[
        {"id":"7","price":"100","status":"0","utr":"a","added_date":"2024-03-05 14:07:00"},
        {"id":"8","price":"200","status":"1","utr":"b","added_date":"2024-03-05 00:15:00"},
        {"id":"9","price":"300","status":"2","utr":"c","added_date":"yesterday"},
        {"id":"10","price":"400","status":"","utr":"d"}]})";
    reply("/api/User/purchase_history", purchases);
    tap("Add Cash");
    tap("Purchases");
    EXPECT_THAT(rows("purchases"), ElementsAre(ElementsAre("7", "100", "05-Mar-24\n02:07 PM", "Pending"),
                                               ElementsAre("8", "200", "05-Mar-24\n12:15 AM", "Success"),
                                               ElementsAre("9", "300", "yesterday", "Rejected"),
                                               ElementsAre("10", "400", "", "Rejected")));
    reply("/api/User/purchase_history", R"({"code":200,"purchase_history":[]})");
    tap("Choose Amount");
    tap("Purchases");
    EXPECT_THAT(rows("purchases"), SizeIs(4)) << "an empty list leaves the rows that were shown";

    tap("Choose Amount");
    tap("plan 100");
    tapAndWait("Pay Now");
    tapAndWait("USDT");
    // The last reply scripted for this path was the empty list, so the full one is set again for
    // the second page.
    reply("/api/User/purchase_history", purchases);
    tap("My Deposits");
    EXPECT_THAT(lastRequest("/api/User/purchase_history").fieldNames(), ElementsAre("user_id"));
    // This list numbers its rows from 1 instead of showing the ids, leaves dates as they came, and
    // shows an empty status as nothing where the other list says Rejected.
    EXPECT_THAT(rows("deposits"),
                ElementsAre(ElementsAre("1", "a", "100", "2024-03-05 14:07:00", "Pending"),
                            ElementsAre("2", "b", "200", "2024-03-05 00:15:00", "Successfull"),
                            ElementsAre("3", "c", "300", "yesterday", "Rejected"),
                            ElementsAre("4", "d", "400", "", "")));
}

TEST_F(Deposit, ByUsdtTransfer) {
    choosePlan("100");
    tapAndWait("USDT");
    // 100 rupees at 80 to the dollar are 1.25, and the whole part is padded to two digits.
    EXPECT_EQ(text("USDT amount"), "Please Pay 01.25");
    snapshot("cashier-usdt");
    expectToast("copy", "Address Copied");
    EXPECT_EQ(phone.clipboard, "SANDBOX-PLAY-MONEY-NOT-A-REAL-ADDRESS");
    // The code on screen must carry the very address that the copy button gives, or the two ways
    // of paying would lead to different places.
    EXPECT_EQ(scanQrCode(screenshot()), phone.clipboard);

    type("reference", "0xfeed");
    pickPicture("Transfer screenshot");
    server.web.hold(proofPath);
    tap("Send Proof");
    tap("Send Proof");
    // The proof has reached the server and only its reply is held, so the list already has the
    // deposit as Pending.
    tap("My Deposits");
    EXPECT_THAT(rows("deposits"), ElementsAre(ElementsAre("1", "0xfeed", "100.00", _, "Pending")));
    snapshot("cashier-usdt-deposits");
    // The panel is closed before the reply comes; the message about the proof must appear all the
    // same.
    tap("close");
    server.web.release(proofPath);
    advance(3.5s);
    EXPECT_TRUE(toast().endsWith("our team will shortly add your amount into your wallet."));
    EXPECT_THAT(requests(proofPath), SizeIs(1));
    EXPECT_THAT(lastRequest(proofPath).fieldNames(),
                ElementsAre("utr", "user_id", "price", "ss_image", "token", "type"));
    expectCreditedInTheLobby("10100.00", "(+100)");

    // The next showing keeps nothing of the proof that was sent.
    tapAndWait("close");
    choosePlan("100");
    tapAndWait("USDT");
    EXPECT_EQ(text("reference"), "");
    type("reference", "0xbeef");
    tap("Send Proof");
    // This panel sends a proof without asking for a picture, unlike the QR form, so the empty
    // ss_image is what shows that the old picture was dropped.
    EXPECT_THAT(requests(proofPath), SizeIs(2));
    EXPECT_EQ(lastRequest(proofPath).field("ss_image"), "");
}

TEST_F(Deposit, TheUsdtPanelNeverReopensOnAnOldList) {
    choosePlan("100");
    tapAndWait("USDT");
    server.web.hold(proofPath);
    tap("Send Proof");
    // Leaves the panel on its list when the reply arrives. The accepted proof closes it, and the
    // next showing must open on the form instead.
    tap("My Deposits");
    server.web.release(proofPath);
    settle();
    advance(0.4s);

    tapAndWait("Pay Now");
    tapAndWait("USDT");
    EXPECT_TRUE(shown("reference"));
    EXPECT_FALSE(shown("deposits"));
}

TEST_F(Deposit, ByCryptoGatewayWithACodeThatScans) {
    tap("Add Cash");
    tapAndWait("Crypto Gateway");
    snapshot("cashier-crypto-entry");
    type("amount", "ten");
    expectToast("Get Pay Address", "Please enter a valid amount");
    type("amount", "1000");
    EXPECT_EQ(text("dollar value"), "12.5");
    advance(3.2s);

    // The amount has eleven decimals. It must be shown digit for digit, neither in exponent form
    // nor rounded to the eight decimals kept for the dollar value.
    reply(cryptoPath, R"({"code":200,"pay_address":"first","pay_amount":0.00012345678,"coin_type":"btc"})");
    tap("Get Pay Address");
    EXPECT_EQ(text("dollar value"), "Pay now 0.00012345678 btc");
    tap("Get Pay Address");
    EXPECT_THAT(requests(cryptoPath), SizeIs(1)) << "the address shown stands for the amount";
    // Typing the same amount still counts as an edit: it drops the address, so the next tap places
    // a new order.
    type("amount", "1000");
    server.web.hold(cryptoPath);
    tap("Get Pay Address");
    EXPECT_TRUE(shown("waiting"));
    snapshot("cashier-crypto-waiting");
    server.web.release(cryptoPath);
    settle();
    EXPECT_FALSE(shown("waiting"));
    EXPECT_EQ(lastRequest(cryptoPath).field("amount"), "12.5");
    EXPECT_THAT(lastRequest(cryptoPath).fieldNames(), ElementsAre("user_id", "token", "amount", "coin"));
    EXPECT_EQ(scanQrCode(screenshot()), "SANDBOX-PLAY-MONEY-NOT-A-REAL-ADDRESS-1");
    EXPECT_EQ(text("address"), "SANDBOX-PLAY-MONEY-NOT-A-REAL-ADDRESS-1");
    snapshot("cashier-crypto");
    expectToast("copy", "Address Copied");
    EXPECT_EQ(phone.clipboard, "SANDBOX-PLAY-MONEY-NOT-A-REAL-ADDRESS-1");

    // An address belongs to the amount it was ordered for. Once that is edited, the address, its
    // copy button and its code must all go, or someone could pay for the wrong amount.
    type("amount", "2000");
    EXPECT_FALSE(shown("address"));
    EXPECT_FALSE(shown("copy"));
    EXPECT_EQ(scanQrCode(screenshot()), "");

    // An edit while an order is awaited ends the wait too.
    reply(cryptoPath, R"({"code":406,"message":"Try again later"})");
    server.web.hold(cryptoPath);
    tap("Get Pay Address");
    EXPECT_TRUE(shown("waiting"));
    type("amount", "3000");
    EXPECT_FALSE(shown("waiting"));
    server.web.release(cryptoPath);
    settle();
    // The abandoned order has used up the refusal scripted for it, so this order needs one of its
    // own.
    reply(cryptoPath, R"({"code":406,"message":"Try again later"})");
    expectToast("Get Pay Address", "Try again later");
    EXPECT_FALSE(shown("address"));
    tap("close");
    // Of the orders sent here only the one that the sandbox answered itself is credited, 1000 for
    // the 1000 rupees typed.
    expectCreditedInTheLobby("11000.00", "(+1000)");
}

TEST_F(Deposit, ABurstOfTapsOnAGatewayAsksForOneOrder) {
    choosePlan("500");
    tapInABurst("UPI App", gatewayPath);
    EXPECT_THAT(requests(gatewayPath), SizeIs(1));
    EXPECT_THAT(phone.viewedUrls, SizeIs(1));

    // An order that is never answered holds the gateway only until the ways to pay are shown again.
    advance(0.3s);
    server.web.hold(gatewayPath);
    tapAndWait("Pay Now");
    tap("UPI App");
    advance(0.3s);
    tapAndWait("Pay Now");
    tap("UPI App");
    // One order from the burst and one from each of the two showings, although the first of those
    // was still unanswered.
    EXPECT_THAT(requests(gatewayPath), SizeIs(3));
    server.web.release(gatewayPath);
    settle();
    advance(0.3s);

    tapAndWait("Crypto Gateway");
    type("amount", "1000");
    server.web.hold(cryptoPath);
    tap("Get Pay Address");
    tap("Get Pay Address");
    EXPECT_THAT(requests(cryptoPath), SizeIs(1));
    server.web.release(cryptoPath);
    settle();
    tap("Get Pay Address");
    EXPECT_THAT(requests(cryptoPath), SizeIs(1)) << "the address stands until the amount is edited";
    tapAndWait("close");
    tapAndWait("Crypto Gateway");
    // The amount is not typed again, so it outlives the closing of the panel while the address
    // does not.
    tap("Get Pay Address");
    EXPECT_THAT(requests(cryptoPath), SizeIs(2)) << "or the gateway is shown again";
}

TEST_F(Deposit, TheCryptoGatewaysDollarValueLosesNoDigit) {
    tap("Add Cash");
    tapAndWait("Crypto Gateway");
    type("amount", "123456789");
    EXPECT_EQ(text("dollar value"), "1543209.8625");
    tap("Get Pay Address");
    EXPECT_EQ(lastRequest(cryptoPath).field("amount"), "1543209.8625");
    // A double carries about 17 significant digits and this quotient has 21, so the division has
    // to be done in exact decimals.
    type("amount", "12345678901234567890");
    EXPECT_EQ(text("dollar value"), "154320986265432098.625");
    // The field cuts the amount to two decimals, 1000.55, and a divisor of 80 gives 12.506875. The
    // uncut amount would have given 12.5069375.
    type("amount", "1000.555");
    EXPECT_EQ(text("dollar value"), "12.506875");
}

// The rate is in rupees to the dollar. The figures are kept as text because padding and trailing
// zeros are part of what is compared.
struct RateCase {
    const char* rate;
    const char* rupees;
    const char* usdt;
    const char* dollars;
};

// Deposit is a plain fixture, so WithParamInterface is what adds GetParam() to it.
class DollarRate : public Deposit, public testing::WithParamInterface<RateCase> {};

// The USDT amount is rounded to cents, a half cent up; the gateway's dollar value keeps eight decimals.
TEST_P(DollarRate, GivesEveryDollarFigure) {
    const auto& [rate, rupees, usdt, dollars] = GetParam();
    // The rate is stored before the cashier opens, so that the figures below are worked out from
    // it.
    store().setText(Key::dollarRate, rate);
    tap("Add Cash");
    type("custom amount", rupees);
    tapAndWait("Continue");
    tapAndWait("USDT");
    EXPECT_EQ(text("USDT amount"), QString("Please Pay ") + usdt);
    tapAndWait("close");
    tapAndWait("Crypto Gateway");
    type("amount", rupees);
    EXPECT_EQ(text("dollar value"), dollars);
    tap("Get Pay Address");
    EXPECT_EQ(lastRequest(cryptoPath).field("amount"), dollars);
    EXPECT_EQ(lastRequest(cryptoPath).field("coin"), rupees);
}

// 150 / 80 is 1.875, whose half cent goes up to 01.88. 500 / 83.25 is 6.006006006..., which rounds
// to 6.00600601 at eight decimals. 333 / 83.25 is exactly 4, shown without trailing zeros as the
// dollar value but as 04.00 in USDT.
INSTANTIATE_TEST_SUITE_P(Rates, DollarRate,
                         testing::Values(RateCase{"80", "150", "01.88", "1.875"},
                                         RateCase{"83.25", "150", "01.80", "1.8018018"},
                                         RateCase{"83.25", "500", "06.01", "6.00600601"},
                                         RateCase{"83.25", "333", "04.00", "4"},
                                         RateCase{"83.25", "10000", "120.12", "120.12012012"}),
                         [](const testing::TestParamInfo<RateCase>& info) {
                             std::string name = std::string(info.param.rupees) + "At" + info.param.rate;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so 150At83.25 becomes 150At83_25. The rate is part of the
                             // name because 150 is tried at two rates and names must differ.
                             std::ranges::replace(name, '.', '_');
                             return name;
                         });

TEST_F(Deposit, WithoutARateNoFigureIsShownAndNothingIsOrdered) {
    // Nothing can be divided by a rate of 0, so dashes stand in for both figures and the gateway
    // has no amount to order.
    store().setText(Key::dollarRate, "0");
    choosePlan("100");
    tapAndWait("USDT");
    EXPECT_EQ(text("USDT amount"), "Please Pay --");
    tapAndWait("close");
    tapAndWait("Crypto Gateway");
    type("amount", "1000");
    tap("Get Pay Address");
    EXPECT_EQ(text("dollar value"), "--");
    EXPECT_THAT(requests(cryptoPath), IsEmpty());
}

} // namespace
