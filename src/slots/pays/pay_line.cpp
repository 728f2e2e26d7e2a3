/*
 * Turns the written pay table into the one that spins are matched against. Each entry is cut to
 * the machine's reels, then followed by copies in which the wild replaces some of its symbols.
 * Matching itself knows nothing of wilds, so a wild counts as a substitute just where such a copy
 * exists.
 */
#include "slots/pays/pay_line.h"

#include <algorithm>

void PayLine::ClampLine(int reelsCount) {
    // Cuts, then pads back to five places: with three reels, the last two places become `any`.
    line.resize(std::clamp(reelsCount, 0, maxLength), any);
    RebuildLine();
}

std::vector<int> PayLine::GetPositionsForWild(const WildRule& rule) const {
    std::vector<int> positions;
    bool isFirst = true;
    for (int i = 0; i < std::min<int>(rule.reelsCount, std::ssize(line)); ++i) {
        if (line[i] == any || line[i] == rule.wild_id)
            continue;
        // Just the leftmost real symbol can be held back, and it uses up `isFirst` whether or not
        // it is held.
        const bool mustStay = std::exchange(isFirst, false) && !rule.useWildInFirstPosition;
        if (!mustStay && rule.useWildSubstitute.at(line[i]))
            positions.push_back(i);
    }
    return positions;
}

std::vector<PayLine> PayLine::GetWildLines(const WildRule& rule) const {
    const std::vector<int> positions = GetPositionsForWild(rule);
    const int count = static_cast<int>(positions.size());
    // One bit to a position, the last position lowest. Wilds alone never stand for a symbol.
    const int lastChoice = (1 << count) - (rule.useWildInFirstPosition ? 2 : 1);

    std::vector<PayLine> variants;
    // For 4, 4, 4 with the first place barred, the positions are 1 and 2 and `lastChoice` is 3:
    // choice 1 gives 4, 4, wild; 2 gives 4, wild, 4; 3 gives 4, wild, wild. With no positions the
    // loop does not run.
    for (int choice = 1; choice <= lastChoice; ++choice) {
        PayLine variant = *this;
        for (int i = 0; i < count; ++i) {
            if (choice >> (count - 1 - i) & 1)
                variant.line[positions[i]] = rule.wild_id;
        }
        if (!IsEqual(variant) && !ContainEqualLine(variants, variant))
            variants.push_back(std::move(variant));
    }
    return variants;
}

bool PayLine::matches(std::span<const int> symbols) const {
    // An entry may be longer than the window is wide, and its extra places are ignored; a shorter
    // one never matches.
    if (line.size() < symbols.size())
        return false;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (line[i] != any && line[i] != symbols[i])
            return false;
    }
    return true;
}

bool PayLine::ContainEqualLine(const std::vector<PayLine>& list, const PayLine& wanted) {
    return std::ranges::any_of(list, [&](const PayLine& entry) { return entry.IsEqual(wanted); });
}

QString PayLine::ToString(const QStringList& spriteNames, int reelsCount) const {
    QStringList names;
    // `any` is -1, outside the list, so `value` falls back to the text.
    for (int i = 0; i < reelsCount; ++i)
        names << spriteNames.value(line.at(i), "any");
    return names.join(';');
}

void PayTable::Rebuild() {
    for (PayLine& entry : payLines)
        entry.RebuildLine();
}

std::vector<PayLine> PayTable::full(const WildRule* wild) const {
    std::vector<PayLine> table;
    // Copied by value, so the written entries stay uncut.
    for (PayLine entry : payLines) {
        entry.ClampLine(reelsCount);
        table.push_back(entry);
        if (wild)
            std::ranges::move(entry.GetWildLines(*wild), std::back_inserter(table));
    }
    return table;
}
