/*
 * Shows a drawn digit on its wheel. showDraw puts the wheels of the earlier digits straight into
 * place and starts RotateWheelOf for the current one; after the reveal time the digit blinks, the
 * result is requested and, in the third draw, the pana is shown. A draw's place, 0 to 2, is also
 * the index of its wheel, label and highlight.
 */
#include "tables/three_wheel/triple_game_manager.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/text/number_text.h"
#include "tables/common/blink.h"
#include "tables/three_wheel/pana_rules.h"

namespace {

/// By then the wheel is creeping into its digit.
constexpr Seconds revealTime = 4.8s;
constexpr Seconds blinkBeat = 0.5s;
constexpr int winnerBlinks = 10;
constexpr Seconds pinBeat = 0.2s;

QString digitText(int digit) {
    if (digit < 0 || digit > 9)
        throw Failure("A draw gave something other than a digit");
    return QString::number(digit);
}

Node& wheelAt(const NewWheelManager& wheels, std::size_t index) {
    return *std::array{wheels.wheel1, wheels.wheel2, wheels.wheel3}.at(index);
}

} // namespace

void TripleGameManager::showDraw(const Draw& draw) {
    // The earlier digits come from the status, since the player may not have been here to see them drawn.
    const auto turning = static_cast<std::size_t>(draw.place());
    QString randomWinNum;
    // Runs from the oldest digit to the newest and passes over entry 0. In a third draw, entries 2
    // and 1 with the values 4 and 0, then a drawn 2, give "402".
    for (std::size_t back = turning; back > 0; --back)
        randomWinNum += digitText(NumberText::whole(TrippleZestData.last_winning.at(back).winning));
    randomWinNum += digitText(draw.winning);

    // Noted only after every digit has been read, so a draw that failed above is tried again at
    // the next status.
    shownDrawId_ = draw.id;
    for (std::size_t wheel = 0; wheel < highlitobject.size(); ++wheel) {
        const QString digit = randomWinNum.mid(static_cast<qsizetype>(wheel), 1);
        hWinning.at(wheel)->setText(digit);
        highlitobject[wheel]->setActive(wheel < turning);
        if (wheel < turning)
            WheelManager->DirectRotate(digit.toInt(), wheelAt(*WheelManager, wheel));
    }
    startSequence(RotateWheelOf(draw, randomWinNum));
}

// Takes its arguments by value, because the caller's objects may be gone when the task resumes
// after the wait.
Task TripleGameManager::RotateWheelOf(Draw draw, QString randomWinNum) {
    const auto wheel = static_cast<std::size_t>(draw.place());
    IsTrippleDigitBet = false;
    WheelManager->RotateWheel(draw.winning, &wheelAt(*WheelManager, wheel));
    co_await wait(revealTime);

    highlitobject.at(wheel)->setActive(true);
    BlinkWinningNumber(digitText(draw.winning));
    GetRoundResult(draw);
    if (draw.place() == DrawPlace::Third)
        showPana(randomWinNum);
}

void TripleGameManager::showPana(const QString& randomWinNum) {
    TripleNnumber->setText(Pana::fromDigits(randomWinNum));
    if (const auto box = boxNamed(TripleNnumber->text())) {
        AudioManager::_instance().PlayHighlightWinSound();
        startSequence(blink({box->highlight}, winnerBlinks, blinkBeat));
    }
}

void TripleGameManager::BlinkWinningNumber(const QString& num) {
    const auto box = boxNamed(num);
    if (!box)
        return;
    AudioManager::_instance().PlayHighlightWinSound();
    // A blink that is stopped midway may leave its highlight on, so the previous one is also
    // switched off.
    digitBlink_.stop();
    if (const Ref<Node> previous = std::exchange(blinkingDigit_, box->betObj))
        previous->setActive(false);
    digitBlink_ = startSequence(HighlighWinner(box->betObj));
}

Task TripleGameManager::HighlighWinner(Ref<Node> obj) {
    ShowHistoryPrediction();
    co_await blink({obj}, winnerBlinks, blinkBeat);
}

Task TripleGameManager::SwapSprites() {
    // Alternates between sprites 0 and 1 without end; the wait in each round lets the rest of the
    // table run.
    for (qsizetype frame = 0;; frame = 1 - frame) {
        pinImage->setSource(pinSprites.value(frame));
        co_await wait(pinBeat);
    }
}
