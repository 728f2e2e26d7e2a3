#pragma once

#include <QStringList>

#include <functional>
#include <span>
#include <vector>

/// What a pay-table entry or a scatter pay gives.
struct Award {
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
};

/// What the wild symbol of a machine may stand in for.
struct WildRule {
    int wild_id = -1;
    int reelsCount = 0;
    bool useWildInFirstPosition = false;
    /// By symbol id.
    std::vector<bool> useWildSubstitute;
};

/// An entry of the pay table.
struct PayLine : Award {
    static constexpr int maxLength = 5;
    static constexpr int any = -1;

    /// The symbol id that each reel, from the left, must show on the line.
    std::vector<int> line = std::vector<int>(maxLength, any);
    std::function<void()> LineEvent;

    void RebuildLine() { line.resize(maxLength, any); }
    void ClampLine(int reelsCount);

    std::vector<int> GetPositionsForWild(const WildRule& rule) const;
    std::vector<PayLine> GetWildLines(const WildRule& rule) const;

    bool matches(std::span<const int> symbols) const;
    bool IsEqual(const PayLine& other) const { return line == other.line; }
    static bool ContainEqualLine(const std::vector<PayLine>& list, const PayLine& wanted);
    QString ToString(const QStringList& spriteNames, int reelsCount) const;
};

struct ScatterPay : Award {
    /// The exact number of scatter symbols in the window.
    int scattersCount = 3;
    std::function<void()> WinEvent;
    /// What the game that `WinEvent` opens pays on average. Only the design reports read it.
    double averageBonus = 0;
};

/// A pay table as it is written, before wilds are worked in.
struct PayTable {
    int reelsCount = 0;
    std::vector<PayLine> payLines;

    void Rebuild();
    /// Each entry cut to the reels, and after it its wild variants when there is a `wild`.
    std::vector<PayLine> full(const WildRule* wild) const;
};
