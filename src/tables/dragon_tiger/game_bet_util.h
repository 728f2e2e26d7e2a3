#pragma once

#include "engine/scene/state_animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "tables/common/coin_flight.h"
#include "tables/common/object_pool_util.h"

/// The Dragon Tiger table's routines for chips and coins: the simulated crowd, which chips can be afforded,
/// and the payout animation. Lists and fields that are passed by reference belong to the table's controller,
/// which lives as long as the coins do.
class GameBetUtil {
public:
    GameBetUtil() = delete;

    /// Of a coin in flight, and of one that has landed.
    static constexpr QVector3D initialScale{0.4F, 0.4F, 0.4F};
    static constexpr QVector3D targetScale{0.3F, 0.3F, 0.3F};

    struct Crowd {
        RefList<ObjectPoolUtil> coins;
        RefList<Node> colliderList;
        /// The coin spots of the bots' seats.
        RefList<Node> profiles;
        Ref<StateAnimator> onlineUser;
        RefList<Node>& dummyObjects;
        RefList<Label> colliderTexts;
    };
    /// Places coins until `StopBet`: from the seats when `isAI`, otherwise from the anonymous crowd.
    static Task StartBet(Crowd crowd, bool isAI);
    static void StopBet() { isBetting = false; }

    static QPointF GetRandomPositionInCollider(const Node& collider2D) { return randomPointIn(collider2D); }
    /// The text's digits as one number; the largest `int` when they do not fit.
    static int GetIntegerFromString(const QString& input);
    /// Adds to the whole number that a text shows.
    static void addToTotal(Label& total, int amount);

    struct Chips {
        /// In ascending order, each named by its value.
        const RefList<Button>& buttons;
        const RefList<StateAnimator>& particleSystems;
        Ref<Button>& buttonClicked;
        Ref<StateAnimator>& currentParticle;
        QString& betAmount;
        std::function<void(int amount)> buttonClick;
        std::function<void(Button*)> clickedButton;
        std::function<void(int index)> coinInstantiate;
    };
    /// Enables the chips that the wallet covers, and drops the choice to a lower chip when it must.
    static void UpdateButtonInteractability(const QString& walletAmountStr, const Chips& chips,
                                            bool gameStart);
    /// Stops the chip's effect when it is the one playing, and otherwise plays it in place of that one.
    static void OnButtonClickParticle(int buttonIndex, const RefList<StateAnimator>& particleSystems,
                                      Ref<StateAnimator>& currentParticle);
    static void stopEffects(const RefList<StateAnimator>& particleSystems);
    static void disableChips(const RefList<Button>& buttons, const RefList<StateAnimator>& particleSystems);

    struct Payout {
        RefList<Node>& dummyObjects;
        Ref<Node> firstMovePosition;
        RefList<Node> colliderList;
        QString winning;
        /// The player's stakes on Dragon and on Tiger.
        int andarAmountInt;
        int baharAmountInt;
        /// The coin spots of the player and of the bots.
        Ref<Node> userProfile;
        RefList<Node> profiles;
        /// Called for each coin that lands on a seat.
        std::function<void()> updateData;
    };
    /// Starts sweeping the coins to the dealer, on to the winning area and out to the seats.
    static void MoveAllCoinsIntoTop(const Payout& payout);

private:
    static inline bool isBetting = false;
};
