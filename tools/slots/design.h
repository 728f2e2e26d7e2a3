#pragma once

#include "slots/pays/win_rules.h"

class SlotController;

/// A machine's numbers, apart from its scene, so that others can be tried in their place.
struct Design {
    explicit Design(const SlotController& machine);

    /// Gives what does not change: symbols, rows, lines, scatters and jackpots.
    const SlotController& machine;
    PayTable payTable;
    std::vector<QList<int>> strips;
};

// Both travel as an object with the one member "list". Reading fails on a symbol id that the machine lacks.
QByteArray payTableJson(const Design& design);
QByteArray stripJson(const Design& design, int reel);
void readPayTable(Design& design, const QByteArray& json);
void readStrip(Design& design, int reel, const QByteArray& json);

/// Each symbol's share of each strip, and each entry's probability and payout taken by itself.
void printStatistics(const Design& design);
/// Plays every combination of stop positions once, on all lines, at the line bet that the machine opens with.
void printSimulation(const Design& design);

void printLine(const QString& line);
