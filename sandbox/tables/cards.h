#pragma once

#include <QJsonArray>
#include <QStringList>

namespace sandbox {

/// A playing card. Its code is two letters of its suit and then its rank: "HE10", "SPA".
struct Card {
    enum Suit { Club, Diamond, Heart, Spade };

    static Card read(const QString& code);
    QString code() const;
    bool isRed() const { return suit == Diamond || suit == Heart; }
    auto operator<=>(const Card&) const = default;

    /// From 1, the ace, to 13, the king.
    int rank;
    Suit suit;
};

/// A card game's outcome: the codes of the top cards of a shuffled deck, with blanks between them.
QString dealCards(int count);
std::vector<Card> cardsOf(const QString& outcome);
/// The "game_cards" of a status.
QJsonArray toJson(const std::vector<Card>& cards);

} // namespace sandbox
