/*
 * Runs the endless cycle of a table: open a round, count down second by second, decide and settle,
 * pause, and open the next. Each step schedules its successor on the sandbox clock, and changes
 * are sent to the table's socket channel. Bets and result queries arrive separately as web
 * requests and are checked against the current round. The derived game supplies outcomes, winners
 * and payouts through virtual methods, so it must call start itself once it is constructed.
 */
#include "sandbox/tables/live_table.h"

#include <QJsonDocument>
#include <QRandomGenerator>

namespace sandbox {
namespace {

constexpr int noBetCode = 101;
constexpr int wonCode = 102;
constexpr int lostCode = 103;

// Paise to rupees: 19550 becomes 195.5.
double asNumber(Paise amount) {
    return static_cast<double>(amount) / 100;
}

} // namespace

LiveTable::LiveTable(Sandbox& sandbox, Rules rules) : sandbox_(sandbox), rules_(std::move(rules)) {
    // Where the client asks for itself, a newcomer is only remembered here and is greeted at its
    // first timer request.
    const auto joined = [this](const QString& client) {
        if (rules_.clientAsks)
            newcomers_.insert(client);
        else
            greet(client);
    };
    const auto heard = [this](const QString& client, const SocketServer::Message& asked) {
        // Whoever saw the round being decided is not told so twice.
        if (asked.event == rules_.channel + "_timer" && (newcomers_.remove(client) || isOpen()))
            greet(client);
    };
    sandbox.sockets.serve('/' + rules_.channel, {joined, heard});
}

// Fills the history with made-up rounds, so that it has its full length from the first status on.
// Their ids are drawn before that of the first real round.
void LiveTable::start() {
    while (history_.size() < rules_.historyLength)
        history_.push_front({nextId(), randomOutcome()});
    openRound();
}

void LiveTable::openRound() {
    round_ = {nextId(), {}};
    secondsLeft_ = rules_.bettingSeconds;
    sendStatus(statusText());
    sendTimer(QString::number(secondsLeft_));
    schedule(1s, &LiveTable::countDown);
}

void LiveTable::countDown() {
    // From 3 seconds the clients hear 3, 2 and 1. At 0 betting closes and no timer message is
    // sent.
    if (--secondsLeft_ <= 0)
        return closeBetting();
    sendTimer(QString::number(secondsLeft_));
    schedule(1s, &LiveTable::countDown);
}

void LiveTable::closeBetting() {
    // A round that is already decided must not be decided and settled again.
    if (!isOpen())
        return;
    secondsLeft_ = 0;
    // Outcomes waiting in the queue are used first, in order; a random one is drawn only when
    // there are none.
    if (fixedOutcomes_.empty())
        fixedOutcomes_.push_back(randomOutcome());
    round_.outcome = fixedOutcomes_.front();
    fixedOutcomes_.pop_front();
    // One in and one out keeps the length constant. From here on the history also contains the
    // current round.
    history_.push_front(round_);
    history_.pop_back();

    // The payout reads the outcome of round_, so this has to follow the assignment above. It
    // precedes the status, so the bets are settled before the clients are told the result.
    settle();
    sendStatus(statusText());
    schedule(rules_.resultPause, &LiveTable::openRound);
}

void LiveTable::settle() {
    sandbox_.books.settle(rules_.title, round_.id, winning(round_),
                          std::bind_front(&LiveTable::payout, this));
}

QString LiveTable::statusText() const {
    return QString::fromUtf8(QJsonDocument(accepted(status())).toJson(QJsonDocument::Compact));
}

QJsonObject LiveTable::placeBet(Row& user, const Request& request) {
    const std::optional<Paise> stake = readAmount(request.field("amount"));
    // The id check turns away a bet meant for an earlier round that arrives after the next has
    // opened.
    if (request.field("game_id") != round_.id || !isOpen())
        return refused("Betting is closed for this game");
    if (!stake || !isBet(request.field("bet")))
        return refused("Invalid bet");
    // Null means that the wallet does not cover the stake.
    const Row* bet = sandbox_.books.placeBet(user, rules_.title, round_.id, request.field("bet"), *stake);
    if (!bet)
        return refused("Insufficient wallet amount");
    return accepted({{"bet_id", bet->number("id")}, {"wallet", amountText(Books::balance(user))}});
}

QJsonObject LiveTable::result(Row& user, const Request& request) {
    const auto [staked, won] = sandbox_.books.result(user, rules_.title, request.field("game_id"));
    // Winning means getting back more than was staked. With 200 staked and 195 won, the code is
    // 103 and the difference 5.
    const int code = staked == 0 ? noBetCode : won > staked ? wonCode : lostCode;
    return {{"win_amount", asNumber(won)},
            {"bet_amount", asNumber(staked)},
            {"diff_amount", asNumber(std::abs(won - staked))},
            {"wallet", amountText(Books::balance(user))},
            {"message", code == noBetCode ? "No bet"
                        : code == wonCode ? "You win"
                                          : "You lose"},
            {"code", code}};
}

QJsonObject LiveTable::describe(const Round& round) const {
    // An undecided round has no cards yet, so winning must not be called for it.
    const bool isDecided = !round.outcome.isEmpty();
    return {{"id", round.id},
            {"room_id", "1"},
            {"status", isDecided ? "1" : "0"},
            {"winning", isDecided ? winning(round) : ""},
            {"time_remaining", isDecided ? 0 : secondsLeft_}};
}

int LiveTable::randomBelow(int count) {
    return QRandomGenerator::global()->bounded(count);
}

SocketServer::Message LiveTable::message(const QString& ending, const QString& text) const {
    return {'/' + rules_.channel, rules_.channel + ending, text};
}

void LiveTable::greet(const QString& client) {
    if (paused_)
        return;
    sandbox_.sockets.emitTo(client, message("_status", statusText()));
    // Status first and timer second, the same order as when a round opens.
    if (isOpen())
        sandbox_.sockets.emitTo(client, message("_timer", QString::number(secondsLeft_)));
}

// Only the newest scheduled step may run. If step 8 is scheduled while 7 is still waiting, 7 finds
// that its number is out of date and does nothing. A step that falls due during a pause is
// dropped, not postponed.
void LiveTable::schedule(Seconds delay, void (LiveTable::*next)()) {
    sandbox_.clock.after(delay, [this, next, number = ++lastScheduled_] {
        if (!paused_ && number == lastScheduled_)
            (this->*next)();
    });
}

// Numbers come from a database counter of the table's own channel.
QString LiveTable::nextId() {
    return QString::number(sandbox_.db.nextNumber(rules_.channel));
}

} // namespace sandbox
