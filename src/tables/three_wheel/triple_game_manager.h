#pragma once

#include "engine/scene/single_instance.h"
#include "engine/scene/state_animator.h"
#include "engine/time/tween.h"
#include "tables/roulette/roulette_records.h"
#include "tables/roulette/wheel_table.h"
#include "tables/three_wheel/new_wheel_manager.h"
#include "tables/three_wheel/three_wheel_records.h"
#include "tables/three_wheel/triple_box_controller.h"

#include <QQmlComponent>

/// The three-wheel table. It follows the server's draws (triple_game_manager.cpp), keeps the board and its
/// bet list (triple_board.cpp), makes the requests (triple_requests.cpp), shows each draw on the wheels
/// (triple_draws.cpp) and fills the history panels (triple_history.cpp).
class TripleGameManager : public WheelTable, private SingleInstance<TripleGameManager> {
    Q_OBJECT
    QML_ELEMENT
    friend class SingleInstance<TripleGameManager>;

    SCENE_VALUE_AS(QString, CustomNamespace, customNamespace, "/tripple_zest")
    SCENE_REF(Label, timertext)
    /// The balance.
    SCENE_REF(Label, scoreText)
    SCENE_REF(Label, totalBetText)
    SCENE_REF_AS(Label, Roundstext, roundsText)
    SCENE_REF_AS(Label, TripleNnumber, tripleNumber)

    /// Holds the boxes.
    SCENE_REF(Node, board)
    /// Each is named by its value.
    SCENE_LIST(Button, coinButtons)
    SCENE_VALUE_AS(QStringList, BetColors, betColors, {})
    SCENE_REF(StateAnimator, singleChartAnim)
    SCENE_REF(StateAnimator, doubleChartAnim)
    OBSERVABLE(int, betValue, setBetValue, 0)
    /// A tap on a box takes its bet back.
    OBSERVABLE(bool, clickSpecificCancleBet, setClickSpecificCancleBet, false)

    SCENE_REF_AS(NewWheelManager, WheelManager, wheelManager)
    /// One of each for each wheel.
    SCENE_LIST(Label, hWinning)
    SCENE_LIST(Node, highlitobject)
    SCENE_REF(Picture, pinImage)
    SCENE_VALUE(QStringList, pinSprites, {})

    /// Holds the labels of the latest digits, newest first.
    SCENE_REF(Node, strip)
    /// Holds the rows of the history panel.
    SCENE_REF(Node, history)
    /// The larger panel, which is made when it is first opened.
    SCENE_REF(QQmlComponent, bigHistoryTemplate)

public:
    static TripleGameManager& instance() { return Instance(); }

    Q_INVOKABLE void ClickOnCoinBtn(int coin);
    Q_INVOKABLE void ClickOnCancelSpecificBtn() { setClickSpecificCancleBet(true); }
    Q_INVOKABLE void ClickOnCancleBetBtn();
    Q_INVOKABLE void ClickOnExitBtn() { leave(); }
    Q_INVOKABLE void openBigHistory();
    Q_INVOKABLE void closeBigHistory();

    /// A tap on a box.
    void PlceBet(TripleBoxController& box);
    void ResetHistory();

private:
    using Draw = TrippleZestGameDatum;
    enum ChartMove { SingleBack, SingleForward, DoubleForward, DoubleBack };

    void onCreate() override;
    void onEnable() override;
    void onStart() override;

    // Draws
    void TimerResponse(const QString& text);
    void StatusResponse(const QString& text);
    void followDraw(const Draw& draw);
    void openBetting(DrawPlace place);
    void endDraw();
    void stopPulse();

    // The board
    void UpdateChartAnim(int chartIndex);
    bool CheckInsufficientBalance(int requiredAmount) const;
    void SetBetDataTOTheList(const QString& betnum);
    void RemoveSpecificBet(const QString& betnum);
    void UpdateTotalBet(int betAmout);
    void showTotals();
    Money unsentStake() const;
    void ClickCancleBet();
    void ThreeDigitCancleBet();
    void SingleDigitCancleBet();
    void clearSpentBoxes();
    Ref<TripleBoxController> boxNamed(const QString& number) const;

    // Requests
    void ClickOnOkBet();
    Task PutBet();
    void GetRoundResult(const Draw& draw);
    Task GetResult(int drawId);
    Task UpdateWallet();
    void SetBalance();

    // The wheels
    void showDraw(const Draw& draw);
    Task RotateWheelOf(Draw draw, QString randomWinNum);
    void showPana(const QString& randomWinNum);
    void BlinkWinningNumber(const QString& num);
    Task HighlighWinner(Ref<Node> obj);
    Task SwapSprites();

    // History
    void ShowHistoryPrediction();
    void ThreeHistorySet();
    void SetBigHistoryText();

    TrippleZestRoot TrippleZestData;
    /// The draw that the list and the flags below belong to.
    std::optional<Draw> draw_;
    std::optional<int> shownDrawId_;
    /// Betting has closed for this draw.
    bool Onetime = false;
    bool IsTrippleDigitBet = false;
    /// The list has gone out, so only the server can say what became of its stakes.
    bool listWasSent_ = false;
    bool listWasRefused_ = false;
    bool BetSuccess = false;
    int listsSent_ = 0;
    /// The wallet may have changed since the server last gave its figure; the next result asks for it.
    bool walletInDoubt_ = false;
    /// These boxes show stakes that have been decided, or that the server never took.
    bool digitsAreSpent_ = false;
    bool panasAreSpent_ = false;

    std::vector<TripleBetData> m_myBetData;
    Money localCoins;
    int totalBet = 0;
    QColor SelectedColor;
    RefList<TripleBoxController> allBetButtons;
    bool isSingleZoom = false;
    bool isDoubleZoom = false;

    Tween pulse_;
    TaskHandle digitBlink_;
    Ref<Node> blinkingDigit_;
    Ref<Node> bigHistory_;
};
