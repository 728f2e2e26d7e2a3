#pragma once

#include "engine/net/socket_io.h"
#include "engine/scene/state_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "tables/andar_bahar_plus/andar_bahar_plus_records.h"
#include "tables/andar_bahar_plus/cards_animate.h"
#include "tables/andar_bahar_plus/timer_fill_controller.h"
#include "tables/common/deck.h"
#include "tables/common/object_pool_util.h"

/// The Andar Bahar Plus table: it follows the server's timer and status, takes bets on 24 areas, reveals the
/// three cards and shows each result.
class AndarBaharPlusManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_VALUE_AS(QString, CustomNamespace, customNamespace, "/ander_bahar_plus")
    SCENE_REF(Label, timer_text)
    SCENE_REF(TimerFillController, timerFillController)
    /// Shown from the end of a game until the next betting.
    SCENE_REF(Node, showwaitanim)
    /// The banner that opens and closes the betting.
    SCENE_REF(Node, showstop)
    SCENE_REF(Label, stoptext)

    // The header. A toggle that is on mutes.
    SCENE_REF(Label, userName)
    SCENE_REF(Picture, userPicture)
    SCENE_REF_AS(Label, UserWallet, userWallet)
    SCENE_REF_AS(Label, UserWinAmount, userWinAmount)
    SCENE_REF(Toggle, soundToggle)
    SCENE_REF(Toggle, musicToggle)

    // The chips, each named by its amount, and the marker and the coins of each
    SCENE_LIST(Button, coin_btn)
    SCENE_LIST(StateAnimator, m_buttonAnimator)
    SCENE_LIST(ObjectPoolUtil, m_coins)

    /// Each is named as `GetCardValue` knows it, and holds a node named "collider" where its coins land.
    SCENE_LIST(Button, m_BetButton)
    /// Each is named after a value of the result fields.
    SCENE_LIST(Node, m_AllHightlights)
    /// The rank board. Each is named by its rank, and holds a node named "glow".
    SCENE_LIST(Picture, highlight_card)
    SCENE_LIST(Picture, history_images)

    SCENE_REF(CardsAnimate, middle_card)
    SCENE_REF(CardsAnimate, andar_animate_card)
    SCENE_REF(CardsAnimate, bahar_animate_card)
    /// Its node is shown while the Andar and Bahar cards are dealt.
    SCENE_REF(StateAnimator, modelAnimation)

public:
    Q_INVOKABLE void ButtonSelect(int ba);
    Q_INVOKABLE void PlaceBetPopup();
    Q_INVOKABLE void Disconnect();

    /// The bet code of an area's name. Fails for a name that has none.
    static int GetCardValue(const QString& card);

private:
    /// All that a result sequence needs of its game, because the next one may open before it is over.
    struct DecidedGame {
        GameData data;
        /// "" when the status had none.
        QString lastCard;
        RefList<Node> coins;
    };

    void onEnable() override;
    void onStart() override;

    // Following the server
    void OnConnected();
    void GetTimer();
    void Onandar_bahar_plus_timerResponse(const QString& text);
    void Onander_bahar_plus_statusResponse(const QString& text);
    void Stopshowwait();
    void Showplacebet();
    void closeBetting(const GameData& game);
    void ShowLast10Win();
    static void changesound(bool ison);
    void showWallet();
    static QString apiUrl(const QString& request);
    static void showtoastmessage(const QString& message);

    // Betting
    void tapChip(Button& chip);
    void OnCoinSelected(const QString& buttonName, Button& button);
    void HandleButtonClick(const Button& btn);
    void tapArea(const Button& area, const QString& name);
    Task PlaceBet(Form form, Ref<Node> coin);

    // The cards and the result
    Sprite GetCard(const QString& card_name) const;
    void revealMainCard(const GameData& game);
    void AnimateCards();
    void SetAndarBaharCard();
    void showDealtCard(CardsAnimate& reel, std::size_t fromEnd);
    void StopBet() { showstop->setActive(false); }
    Task ShowCardWinner(DecidedGame game);
    RefList<Node> winningLights(const DecidedGame& game) const;
    Task GetResult(QString gameId);
    void showResult(const AndarBaharBetResult& result);

    std::unique_ptr<SocketManager> Manager;
    /// The last status.
    Root abp;
    /// Betting is open.
    bool StartGame = false;
    /// The main card of this game has been revealed.
    bool middle_card_animate = false;
    /// `PlaceBetPopup` has run in this game.
    bool belPlacePopUp = false;
    std::optional<QString> lastDecidedGameId_;
    std::optional<QString> lastGameId_;
    /// The newest cards of the game that was revealed last.
    std::vector<ABPGameCard> revealedCards_;

    QString betamount;
    int buttonIndex = 0;
    Ref<Node> m_SpawnInitialPosition;
    /// The player's coins in the game that is open.
    RefList<Node> m_DummyObjects;

    const std::vector<Sprite> all_cards = Deck::faces();
};
