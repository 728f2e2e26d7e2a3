/*
 * Sets the machine up and turns its reels. onCreate collects the reels, and onStart builds them,
 * passes the rules to the win controller and creates the generator from the reels' strips. From
 * then on each update draws new stops, and RotateSlots takes the latest set when a spin begins.
 * The pay and jackpot rules are worked out here from the scene's values.
 */
#include "slots/machine/slot_controller.h"

#include "slots/tween/math_orbel.h"

namespace {
/// How far a reel's main turn may be off `mainRotateTime`.
constexpr double mainRotateTimeRandomize = 0.05;
} // namespace

void SlotController::onCreate() {
    slotGroupsBeh = node()->findAll<SlotGroupBehavior>();
    controls->spinPressed.add(this, [this] { SpinPress(); });
}

void SlotController::onStart() {
    std::vector<ReelData> reelsData;
    for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
        reelsData.push_back({reel->symbOrder});
        reel->CreateSlotCylinder(slotIcons, slotTilesCount, *tilePrefab);
    }
    winController->InitCalc(rulesFor(writtenPayTable()), slotGroupsBeh, particlesStars);
    // Comes after the reels are built: if one of them throws, rng stays empty and RunSlots keeps
    // returning early.
    rng.emplace(RNGType::Loom, std::move(reelsData));
    SetInputActivity(true);
    CurrentSlot = this;
}

void SlotController::onUpdate() {
    if (rng)
        rng->Update();
}

PayTable SlotController::writtenPayTable() const {
    PayTable table{static_cast<int>(slotGroupsBeh.size()), {}};
    for (const Ref<PayLineEntry>& entry : payTable)
        table.payLines.push_back(entry->record());
    table.Rebuild();
    return table;
}

// The substitute flags are listed in the order of slotIcons, whose index is the symbol id. Without
// useScatter the scatter pay table stays empty.
WinRules SlotController::rulesFor(const PayTable& table) const {
    WildRule wild{wild_id, table.reelsCount, useWildInFirstPosition, {}};
    for (const Ref<SlotIcon>& icon : slotIcons)
        wild.useWildSubstitute.push_back(icon->useWildSubstitute);

    WinRules rules{table.full(useWild ? &wild : nullptr), {}, scatter_id, jackPotRule()};
    if (useScatter) {
        for (const Ref<ScatterPayEntry>& entry : scatterPayTable)
            rules.scatterPayTable.push_back(entry->record());
    }
    return rules;
}

// A count of 0 means that the jackpot is off. With all three in use and counts of 7, 5 and 10,
// maxi is raised to 8 and mega stays at 10.
JackPotRule SlotController::jackPotRule() const {
    // A jackpot needs more symbols than the one below it, or that one could never be won.
    const int mini = useMiniJacPot ? std::max(miniJackPotCount, 1) : 0;
    const int maxi = useMaxiJacPot ? std::max(maxiJackPotCount, mini + 1) : 0;
    const int mega = useMegaJacPot ? std::max(megaJackPotCount, maxi + 1) : 0;
    return {jp_symbol_id, {mini, maxi, mega}};
}

// A percentage is taken from the jackpot's start value, not from its present one, and fractions
// are dropped: 2 percent of 500 adds 10, 1 percent of 50 adds 0. A negative jackPotIncValue counts
// as 0.
int SlotController::jackPotGrowth(JackPotType type) const {
    if (jackPotRule().countFor(type) == 0)
        return 0;
    const qint64 value = std::max(jackPotIncValue, 0);
    return MathOrbel::saturated(
        jackPotIncType == JackPotIncType::Const ? value : controls->jackPotStart(type) * value / 100);
}

void SlotController::IncreaseJackPots() {
    for (const JackPotType type : allJackPots)
        controls->addJackPot(jackPotGrowth(type), type);
}

// While free spins are left, `activity` frees the spin button alone; the menu and the other
// controls stay locked.
void SlotController::SetInputActivity(bool activity) {
    const bool allControls = activity && !controls->HasFreeSpin();
    if (menuController)
        menuController->SetControlActivity(allControls);
    // During auto play the spin button stays on, so that the series can be stopped.
    controls->SetControlActivity(allControls, activity || controls->Auto());
}

void SlotController::RotateSlots(Callback done) {
    // A copy, because onUpdate draws new stops while the reels are still turning.
    std::vector<int> rands = rng.value().GetRandSymbols();
    std::vector<bool> held = controls->heldReels();
    // A hold list that doesn't match the reels one to one is taken as nothing held.
    if (held.size() != slotGroupsBeh.size())
        held.assign(slotGroupsBeh.size(), false);

    const SpinMotion motion{mainRotateType, inRotType,  outRotType, mainRotateTime, mainRotateTimeRandomize,
                            inRotTime,      outRotTime, inRotAngle, outRotAngle};
    ParallelTween turns;
    for (std::size_t i = 0; i < slotGroupsBeh.size(); ++i) {
        const Ref<SlotGroupBehavior> reel = slotGroupsBeh[i];
        // A held reel gets no turn. Its present position replaces the drawn stop, so that the log
        // shows what will really stand there.
        if (held[i])
            rands[i] = reel->CurrOrderPosition();
        else
            turns.Add(
                [=, stop = rands[i]](Callback ended) { reel->NextRotateCylinderEase(motion, stop, ended); });
    }
    if (debugPredictSymbols)
        logComingWindow(rands);
    turns.Start(std::move(done));
}

void SlotController::logComingWindow(const std::vector<int>& stops) const {
    for (std::size_t i = 0; i < slotGroupsBeh.size(); ++i) {
        const SlotGroupBehavior& reel = *slotGroupsBeh[i];
        Log::info(QStringLiteral("------- Reel: %1 ------- (down up)").arg(i));
        for (int row = 0; row < std::ssize(reel.RayCasters()); ++row) {
            // The stop is the bottom row, and the rows above it follow on the strip, past its end
            // if need be: on a strip of 20, stop 19 puts position 0 in the second row.
            const int id = reel.symbOrder[(stops[i] + row) % reel.symbOrder.size()];
            Log::info(QStringLiteral("NextSymb ID: %1 ;name : %2")
                          .arg(id)
                          .arg(Sprite::fromArt(slotIcons.at(id)->iconSprite).name()));
        }
    }
}
