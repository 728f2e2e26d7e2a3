/*
 * Takes the player's taps on chips and bet areas and sends the bets to the server. A tapped chip
 * sets the amount, the marker and the place from which coins start. `tapArea` turns the area's
 * name into a bet code, throws a coin without waiting for the server and starts `PlaceBet`, which
 * takes the coin back on a refusal or stores the new wallet. Taps have no effect while `StartGame`
 * is false.
 */
#include "tables/andar_bahar_plus/andar_bahar_plus_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/net/api_manager.h"
#include "foundation/text/money.h"
#include "foundation/text/number_text.h"
#include "tables/common/coin_flight.h"

namespace {

constexpr double chosenChipScale = 1.1;
constexpr QVector3D coinFlightScale{24, 24, 24};
constexpr QVector3D coinRestScale{23, 23, 23};

const QHash<QString, int> betCodes{{"anadr-btn", 0}, {"bahar-btn", 1}, {"j", 11},         {"q", 12},
                                   {"k", 13},        {"a", 14},        {"red-cards", 15}, {"black-cards", 16},
                                   {"heart", 17},    {"spade", 18},    {"diamond", 19},   {"club", 20},
                                   {"ato6", 21},     {"7ranks", 22},   {"8tok", 23}};

} // namespace

int AndarBaharPlusManager::GetCardValue(const QString& card) {
    Log::info("ClickObjectName::" + card);
    if (const std::optional<int> number = NumberText::parseWhole(card))
        return *number;
    // Reading a missing key from a const `QHash` gives 0, the code of `anadr-btn`, so an unknown
    // name would pass as that bet. Of the valid names, `j` gives 11, while the text 7 has already
    // returned 7 above.
    if (!betCodes.contains(card))
        throw Failure("Invalid card value");
    return betCodes[card];
}

void AndarBaharPlusManager::tapChip(Button& chip) {
    if (!StartGame)
        return;
    OnCoinSelected(chip.name(), chip);
    Log::info("Coin Selected::" + betamount + " == Button Name == " + chip.name());
}

void AndarBaharPlusManager::OnCoinSelected(const QString& buttonName, Button& button) {
    if (!StartGame)
        return;
    HandleButtonClick(button);
    betamount = buttonName;
    m_SpawnInitialPosition = &button;
    // The chip's place in `coin_btn` also serves as the index into `m_buttonAnimator` and
    // `m_coins`, so the three lists must keep the same order.
    ButtonSelect(
        static_cast<int>(std::ranges::find(coin_btn, &button, &Ref<Button>::get) - coin_btn.begin()));
}

void AndarBaharPlusManager::HandleButtonClick(const Button& btn) {
    for (const Ref<Button>& chip : coin_btn)
        chip->setUniformScale(chip == &btn ? chosenChipScale : 1);
}

void AndarBaharPlusManager::ButtonSelect(int ba) {
    // The amount cannot change while betting is closed, so neither may the marker and the coin that show it.
    if (!StartGame)
        return;
    guarded([&] {
        for (const Ref<StateAnimator>& marker : m_buttonAnimator)
            marker->setEnabled(false);
        m_buttonAnimator.at(ba)->setEnabled(true);
        buttonIndex = ba;
    });
}

void AndarBaharPlusManager::tapArea(const Button& area, const QString& name) {
    if (!StartGame)
        return;
    // Comes before the coin, so a name that `GetCardValue` rejects throws before anything is drawn
    // or sent.
    const QString bet = QString::number(GetCardValue(name));
    const Form form =
        signedInForm({{"game_id", abp.game_data.at(0).id}, {"bet", bet}, {"amount", betamount}});
    AudioManager::_instance().PlayCoinDrop();
    Log::info("Index Number::" + bet + "Clicked Button Name::" + name);

    const Ref<Node> collider = area.findChild<Node*>("collider");
    const Ref<Node> coin =
        m_DummyObjects.emplace_back(m_coins.at(buttonIndex)->GetObject(*m_SpawnInitialPosition));
    throwCoin(*coin, *collider, coinFlightScale, coinRestScale);
    startSequence(PlaceBet(form, coin));
}

// `form` and `coin` are taken by value because the coroutine outlives the call in `tapArea`, whose
// own variables are gone when the reply arrives.
Task AndarBaharPlusManager::PlaceBet(Form form, Ref<Node> coin) {
    const HttpResponse response = co_await postWebForm(apiUrl("place_bet"), form);
    if (!response.succeeded())
        co_return Log::error("Error: " + response.error);

    const auto reply = parseRecord<JsonResponse>(response.body);
    if (reply.isRefusal())
        removeCoin(m_DummyObjects, coin);
    if (reply.code == ReplyCode::Refused) {
        showtoastmessage(reply.message);
    } else if (const std::optional<Money> wallet = Money::parse(reply.wallet)) {
        store().setText(Key::wallet, wallet->text());
        showWallet();
        store().flush();
    }
}
