/*
 * Keeps the player's coins, current win and level. Coins have no field of their own: they are read
 * from the wallet text in the store, rounded, on each call, and written back through setWallet.
 * Win coins live only in memory until TakeWin moves them to the wallet. Level and progress are
 * loaded at start, and full progress turns into levels.
 */
#include "slots/controls/slot_player.h"

#include "engine/store/key_value_store.h"
#include "foundation/config/settings_keys.h"
#include "foundation/text/number_text.h"
#include "slots/tween/math_orbel.h"

namespace {

Money wallet() {
    // Missing or unreadable text counts as an empty wallet.
    return Money::parse(store().text(Key::wallet)).value_or(Money());
}

} // namespace

void SlotPlayer::onStart() {
    defCoinsCount = wallet();
    levelUpReward = std::max(levelUpReward, 0);
    Log::info("Defalut coins::" + QString::number(Coins()));
    LoadCoinsEvent.raise(Coins());

    SetLevel(saveData ? MathOrbel::saturated(store().whole(saveLevelKey)) : 0, false);
    LoadLevelEvent.raise(level_);
    SetLevelProgress(saveData ? store().real(saveLevelProgressKey) : 0, false);
    LoadLevelProgressEvent.raise(levelProgress_);
}

qint64 SlotPlayer::Coins() const {
    const qint64 paise = wallet().paise();
    const qint64 whole = std::abs(paise) / 100;
    const qint64 rest = std::abs(paise) % 100;
    // Halves go to the even coin: 250 paise give 2, 350 give 4, and 251 give 3. Working on the
    // absolute value rounds debts the same way.
    const qint64 rounded = whole + (rest > 50 || (rest == 50 && whole % 2 == 1));
    return paise < 0 ? -rounded : rounded;
}

void SlotPlayer::AddCoins(int delta) {
    if (delta != 0)
        setWallet(wallet() + Money::fromWhole(delta), true);
}

void SlotPlayer::setWallet(Money amount, bool raise) {
    const qint64 old = Coins();
    // A wallet never goes below zero, so taking more than it holds empties it.
    store().setText(Key::wallet, std::max(amount, Money()).shortText());
    // Compared in rounded coins: going from 2.10 to 2.20 is stored in the wallet but raises no
    // event.
    const bool changed = Coins() != old;
    if (changed && saveData)
        store().setWhole(saveCoinsKey, Coins());
    store().flush();
    if (changed && raise)
        ChangeCoinsEvent.raise(Coins());
}

void SlotPlayer::SetWinCoinsCount(int count) {
    count = std::max(0, count);
    if (std::exchange(winCoins_, count) != count)
        ChangeWinCoinsEvent.raise(count);
}

void SlotPlayer::AddWinCoins(int delta) {
    SetWinCoinsCount(MathOrbel::saturated(qint64{winCoins_} + delta));
}

void SlotPlayer::TakeWin() {
    // The win is added before it is cleared, since clearing first would add 0.
    AddCoins(winCoins_);
    SetWinCoinsCount(0);
}

void SlotPlayer::SetLevel(int level, bool raise) {
    level = std::max(0, level);
    // Negative when the level falls; the event is raised for that too.
    const int gained = level - std::exchange(level_, level);
    if (gained == 0)
        return;
    if (saveData)
        store().setWhole(saveLevelKey, level_);
    if (raise)
        ChangeLevelEvent.raise(level_, rewardFor(gained), useLevelUpReward);
}

void SlotPlayer::AddLevel(int delta) {
    SetLevel(MathOrbel::saturated(qint64{level_} + delta), true);
}

void SlotPlayer::SetLevelProgress(double progress, bool raise) {
    // The upper limit keeps the number of levels within int for the cast below.
    progress = std::clamp<double>(progress, 0, std::numeric_limits<int>::max());
    if (progress >= progressPerLevel) {
        // Progress worth two and a half levels gives two, and the half is dropped. AddLevel raises
        // its event even when raise is false.
        AddLevel(static_cast<int>(progress / progressPerLevel));
        progress = 0;
    }
    // Stored even when it is unchanged: a stored 250 that loads as 0 must not give its levels again.
    if (saveData)
        store().setReal(saveLevelProgressKey, progress);
    if (std::exchange(levelProgress_, progress) != progress && raise)
        ChangeLevelProgressEvent.raise(progress);
}

QString coinsText(qint64 coins) {
    // Pads to two characters, so 5 becomes "05".
    return NumberText::grouped(coins).rightJustified(2, '0');
}

QString coinsTextOrZero(qint64 coins) {
    return coins < 1 ? "0" : coinsText(coins);
}

QString GetMoneyName(int count) {
    // Zero takes the singular, as one does.
    return count < 2 ? "coin" : "coins";
}
