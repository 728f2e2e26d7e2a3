#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

/// What the live games share: round after round of a betting countdown, a draw, the settling of the bets and
/// a pause. The namespace is "/<channel>". "<channel>_status" goes out when a round opens and when it is
/// decided, and "<channel>_timer" once a second while betting is open.
class LiveTable : public Service {
public:
    struct Rules {
        /// The game's name in the books.
        QString title;
        QString channel;
        int bettingSeconds = 15;
        Seconds resultPause = 10s;
        /// The client asks for the state by emitting. Otherwise it gets the state on joining.
        bool clientAsks = false;
        std::size_t historyLength = 20;
    };

    struct Round {
        QString id;
        /// What was drawn, in the game's own notation; "" while betting is open.
        QString outcome;
    };

    const Round& round() const { return round_; }
    bool isOpen() const { return round_.outcome.isEmpty(); }
    int secondsLeft() const { return secondsLeft_; }
    /// Decided rounds, newest first. It is full from the start.
    const std::deque<Round>& history() const { return history_; }

    /// Queues an outcome, which the next draw takes in place of a random one.
    void fixNextOutcome(const QString& outcome) { fixedOutcomes_.push_back(outcome); }
    /// Ends the countdown now.
    void closeBetting();
    /// Stops the table's clock and its answers to joining clients, so that a test can send events of its own.
    /// Bets are still taken, and `closeBetting` and `openRound` still work.
    void pause() { paused_ = true; }
    void openRound();

    void sendTimer(const QString& text) { sandbox_.sockets.broadcast(message("_timer", text)); }
    void sendStatus(const QString& text) { sandbox_.sockets.broadcast(message("_status", text)); }
    QString statusText() const;

protected:
    LiveTable(Sandbox& sandbox, Rules rules);

    /// The game's constructor calls this last.
    void start();

    virtual QString randomOutcome() = 0;
    /// The status event's fields, apart from "message" and "code".
    virtual QJsonObject status() const = 0;
    virtual bool isBet(const QString& bet) const = 0;
    /// What a bet on the round just decided returns, its stake included.
    virtual Paise payout(const QString& bet, Paise stake) const = 0;
    /// The protocol's "winning" of a decided round.
    virtual QString winning(const Round& round) const { return round.outcome; }
    /// Closes the bets of the round just decided.
    virtual void settle();

    /// Takes a form's "game_id", "bet" and "amount"; the reply has "bet_id" and "wallet".
    QJsonObject placeBet(Row& user, const Request& request);
    /// For a form's "game_id": code 101 with no bet, 102 for a gain, otherwise 103.
    QJsonObject result(Row& user, const Request& request);
    /// The common fields of a status's "game_data" and "last_winning" entries.
    QJsonObject describe(const Round& round) const;

    /// From 0 up to, but not including, `count`.
    static int randomBelow(int count);

    Sandbox& sandbox_;
    const Rules rules_;

private:
    SocketServer::Message message(const QString& ending, const QString& text) const;
    void greet(const QString& client);
    void countDown();
    /// Runs `next` later, in place of whatever was due.
    void schedule(Seconds delay, void (LiveTable::*next)());
    QString nextId();

    Round round_;
    int secondsLeft_ = 0;
    std::deque<Round> history_;
    std::deque<QString> fixedOutcomes_;
    /// Clients that have joined and not asked for the state yet.
    QSet<QString> newcomers_;
    bool paused_ = false;
    int lastScheduled_ = 0;
};

} // namespace sandbox
