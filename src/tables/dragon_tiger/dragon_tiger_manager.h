#pragma once

#include "engine/net/socket_io.h"
#include "engine/ui/slider.h"
#include "tables/common/deck.h"
#include "tables/dragon_tiger/bots_user.h"
#include "tables/dragon_tiger/dragon_tiger_records.h"
#include "tables/dragon_tiger/game_bet_util.h"

/// The Dragon Tiger table: it follows the server's timer and status, takes bets, and shows each result.
class DragonTigerManager : public Component {
    Q_OBJECT
    QML_ELEMENT

    SCENE_VALUE_AS(QString, CustomNamespace, customNamespace, "/dragon_tiger")
    SCENE_REF_AS(Node, Reconn_Canvas, reconn_Canvas)
    SCENE_REF(Label, timertext)
    /// The banners that open and close the betting.
    SCENE_REF(Node, show)
    SCENE_REF(Node, stop)

    // The header
    SCENE_REF_AS(Label, UserNameText, userNameText)
    SCENE_REF_AS(Label, UserWalletText, userWalletText)
    SCENE_REF_AS(Picture, UserProfilePic, userProfilePic)
    SCENE_REF(Toggle, musicToggle)
    SCENE_REF(Toggle, soundToggle)

    // The chips in ascending order, and the effect and the coins of each
    SCENE_LIST(Button, buttons)
    SCENE_LIST(Node, btns)
    SCENE_LIST(StateAnimator, particleSystems)
    SCENE_LIST(ObjectPoolUtil, coins)
    SCENE_REF(Button, buttonclicked)
    /// "0" when no chip can be afforded.
    SCENE_VALUE(QString, betamount, "0")

    // Where coins land on Dragon, Tiger and Tie, everybody's totals there, and the player's own
    SCENE_LIST(Node, m_ColliderList)
    SCENE_LIST(Label, m_collidertext)
    SCENE_REF(Label, dragonamount)
    SCENE_REF(Label, tigeramount)
    SCENE_REF(Label, tieamount)

    // Where the coins of the player and of the bots start and end, the bots' seats, and the anonymous crowd
    SCENE_REF_AS(Node, Userprofile, userprofile)
    SCENE_LIST(Node, profiles)
    SCENE_LIST(BotsUser, m_Bots)
    SCENE_REF(StateAnimator, onlineuser)

    // The result
    SCENE_REF_AS(Node, Dragoncard, dragoncard)
    SCENE_REF_AS(Node, TigerCard, tigerCard)
    SCENE_REF(Node, dragonwin)
    SCENE_REF(Node, tigerwin)
    SCENE_REF(Node, tieWin)
    SCENE_REF_AS(Node, DraginHighlitLine, draginHighlitLine)
    SCENE_REF_AS(Node, TigerHighlitLine, tigerHighlitLine)
    SCENE_REF_AS(Node, TieHighlitLine, tieHighlitLine)

    // The history strip and the statistics
    /// The art for Dragon, Tiger and Tie.
    SCENE_VALUE(QStringList, lastwinningsprite, {})
    SCENE_LIST(Picture, lastwinningimagestoshow)
    SCENE_REF(Node, historyprediction)
    SCENE_LIST(Picture, lastwinningpredictionimagestoshow)
    SCENE_REF(Label, dragonamounttext)
    SCENE_REF(Label, tigeramounttext)
    SCENE_REF(Label, tieamounttext)
    SCENE_REF(Label, dragonpredictiontext)
    SCENE_REF(Label, tigerpredictiontext)
    SCENE_REF(Label, tiepredictiontext)
    SCENE_REF_AS(Slider, DTpredictionslider, dtpredictionslider)
    SCENE_REF_AS(Slider, Tiepredictionslider, tiepredictionslider)

public:
    Q_INVOKABLE void ClickedDragon();
    Q_INVOKABLE void ClickedTiger();
    Q_INVOKABLE void ClickedTie();

    // A tap on a chip calls all four.
    Q_INVOKABLE void buttonclick(int amount);
    Q_INVOKABLE void clickedbutton(Button* button);
    Q_INVOKABLE void coininstantate(int index) { num = index; }
    Q_INVOKABLE void OnButtonClickPartical(int buttonIndex);

    Q_INVOKABLE void ShowHistoryPrediction();
    Q_INVOKABLE void Disconnect();

private:
    /// All that a result sequence needs of its game, because the next one may open before it is over.
    struct DecidedGame {
        QString id;
        QString winning;
        std::vector<DTGameCard> cards;
        int dragonStake;
        int tigerStake;
    };

    void onEnable() override;
    void onStart() override;

    // Following the server
    void OnConnected();
    static void OnDisconnected();
    void GetTimer();
    void OnDragonTiger_TimerResponse(const QString& text);
    void OnDragonTiger_statusResponse(const QString& text);
    void Stopshowwait();
    void openBetting(const DTGameData& game);
    void closeBetting(const DTGameData& game);
    /// Fails while there is none.
    const DTSocketResponse& lastStatus() const;
    const std::vector<DTLastWinning>& lastWinnings() const;
    /// Whether no later game has opened.
    static bool isLatestGame(const QString& id);

    // Betting
    void tapArea(const QString& bet);
    Task PlaceBet(QString gameId, QString bet, QString amount, Ref<Node> coin);
    void addStake(const QString& bet, int amount);
    void showStakes();
    void evaluateChips();
    Task updatedata();
    void showWallet();

    // The result
    Task EndGame(DecidedGame game);
    Task GetResult(DecidedGame game);
    void FetchFinalCards(const std::vector<DTGameCard>& cards);
    void turnFaceUp(Node& card, const Sprite& face);
    Task animateandshowbackcards();
    void HandleWinningState(const QString& winning);
    void ResetWinningStates();

    // The seats and the history
    void showHeader();
    Task displayprofiles(std::vector<DTBotUser> bots);
    void ShowLast10Win();
    void showOutcomes(const RefList<Picture>& cells, const std::vector<DTLastWinning>& games);
    void showStatistics();
    static void showtoastmessage(const QString& message);

    std::unique_ptr<SocketManager> Manager;
    std::optional<DTSocketResponse> DragonTigerData;
    bool firstHistory = false;
    /// The game-start display has run for this game.
    bool gamestart = false;
    /// The table is in its betting phase, with the crowds running.
    bool online = false;
    std::optional<QString> lastDecidedGameId_;

    // The player's accepted stakes in this game
    int dragonint = 0;
    int tigerint = 0;
    int tieint = 0;

    /// The index of the chosen chip.
    int num = 0;
    /// A chip has been chosen on this visit.
    bool click = false;
    Ref<StateAnimator> currentParticle;
    /// Every coin on the table, in the order of placing.
    RefList<Node> m_DummyObjects;

    const std::vector<Sprite> allcards = Deck::faces();
    const Sprite backcard = Deck::back();
    QHash<QString, Sprite> cardDictionary;
};
