#pragma once

#include "engine/scene/single_instance.h"
#include "tables/roulette/color_holder.h"
#include "tables/roulette/rotate_ball.h"
#include "tables/roulette/roulette_records.h"
#include "tables/roulette/wheel_table.h"

#include <QQmlComponent>

/// The roulette table. It follows the server's rounds (roulette_2d_manager.cpp), keeps the board
/// (roulette_board.cpp), and sends bets and keeps the wallet (roulette_requests.cpp).
class Roulette2DManager : public WheelTable, private SingleInstance<Roulette2DManager> {
    Q_OBJECT
    QML_ELEMENT
    friend class SingleInstance<Roulette2DManager>;

    SCENE_VALUE(QString, custom_namespace, "/roulette")
    SCENE_REF_AS(Label, UserWalletText, userWalletText)
    SCENE_REF(Label, timertext)
    SCENE_REF(Node, timerImage)
    /// The status line.
    SCENE_REF(Label, bottomText)
    SCENE_REF(Label, winningText)
    SCENE_REF(Label, total_text)
    /// Holds the labels of the past results, newest first.
    SCENE_REF(Node, strip)
    SCENE_REF(RotateRoulette, wheel)
    SCENE_REF(RotateBall, ball)
    /// Holds the cells.
    SCENE_REF(Node, board)
    SCENE_REF(StateAnimator, mainBoardAnim)
    /// Each is named by its value.
    SCENE_LIST(Button, coin_button)
    SCENE_REF(QQmlComponent, newCoinPrefab)
    OBSERVABLE(int, selectedCoinValue, setSelectedCoinValue, 0)

public:
    static Roulette2DManager& instance() { return Instance(); }

    Q_INVOKABLE void SelectCoin(Button* selected);
    Q_INVOKABLE void Cancel_Bet();
    Q_INVOKABLE void ExitGame() { leave(); }
    // These two pay stacks back on the device alone, while the server keeps the stakes: bind them to no
    // button.
    Q_INVOKABLE void ClickOnCancelSpecificBtn();
    Q_INVOKABLE void ClickOnCancelBtn();

    // For the cells
    bool takesBets() const;
    static bool CheckInsufficientBalance(const QString& walletString, int requiredAmount);
    void ClickOnPlaceBetBox(Color_Holder& color_Holder);
    Ref<ChipsController> makeChip(Node& place, double scale);

    // For the wheel
    bool isWheelRolling = false;
    int winningNumber() const { return winningNumber_; }

    void UpdateBottomMsg(const QString& message) { bottomText->setText(message); }
    static void showtoastmessage(const QString& message);
    /// Moves the stored wallet, never below 0.
    void UpdateBalance(Money amount);
    /// "2.5k" from 1,000 on.
    static QString FormatNumber(const QString& text);

private:
    /// The traffic behind the chips that are on the board. Clearing the board begins a new one.
    struct Slip {
        QString gameId;
        int unansweredBets = 0;
        bool isCancelling = false;
        /// Replies can overtake each other, but bets only ever lower the wallet: the lowest is the latest.
        std::optional<Money> lowestWallet;
    };

    void onCreate() override;

    // Rounds
    void Onroulette_TimerResponse(const QString& text);
    void OnrouletteStatus_statusResponse(const QString& text);
    const RouletteGameData& game() const { return RouletteData.game_data.at(0); }
    Task TimerImageAnim();
    void ChangeAnimationAsNormale();
    void CheckForGameOver();
    Task ShowWinner(RouletteGameData finished);
    Task ReStart(RouletteGameData finished);
    void ShowHistoryPrediction();
    Ref<Node> GetNumRange(int num) const;
    Task HighlighWinner(Ref<Node> obj);
    void ResetWinningText();

    // The board
    void enableChips(bool enabled);
    void zoomIn();
    void zoomOut();
    void DisableAnimator();
    void SetTotalBet(int removeAmount);
    void takeOff(Color_Holder& cell, int amount);
    void payBack(Color_Holder& cell);
    void ClearCoins();
    /// Makes the board the current game's, clearing off what an earlier one has left.
    void beginSlip();

    // Requests
    void PlceBet(Color_Holder& cell, int amount);
    Task PutBet(Ref<Color_Holder> cell, int amount);
    Task CancelBet();
    Task GetResult(QString gameId);
    void creditWin(const RouletteBetResult& result);
    void takeServerWallet(Money wallet);

    RouletteRootObject RouletteData;
    bool history_shown = false;
    /// The chips have been enabled for this game.
    bool show = false;
    bool can_bet = false;
    bool isStopBet = false;
    bool isZoom = false;
    TaskHandle timerBlink_;
    std::optional<QString> finishedGameId_;
    int winningNumber_ = 0;

    RefList<Color_Holder> allBoxForBet;
    Ref<Color_Holder> lastBetPlace;
    RefList<Node> instantiated_coins;
    int total_Bet = 0;

    std::shared_ptr<Slip> slip_ = std::make_shared<Slip>();
    /// The game whose stakes the server has taken back, while nothing has been bet on it since.
    std::optional<QString> cancelledGameId_;
    /// Counts the times that the server's figure has replaced the stored wallet.
    int serverWallets_ = 0;
    /// The stored wallet was read from the server after the finished game was settled.
    bool walletHoldsWin_ = false;
};
