/*
 * Turns cards into text codes and back. A deal is one string of codes, which a round can keep as
 * its outcome and which is split into cards again when needed.
 */
#include "sandbox/tables/cards.h"

#include <QRandomGenerator>

namespace sandbox {
namespace {

// The order must match Card::Suit, because positions here are cast to that enum.
const QStringList suits{"CL", "DI", "HE", "SP"};
const QStringList ranks{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

} // namespace

// For "HE10", "HE" is at position 2, Heart, and "10" at position 9, which makes rank 10. The code
// must be a valid one.
Card Card::read(const QString& code) {
    return {static_cast<int>(ranks.indexOf(code.mid(2))) + 1, static_cast<Suit>(suits.indexOf(code.left(2)))};
}

QString Card::code() const {
    return suits[suit] + ranks[rank - 1];
}

// The cards are all different, and count may be 52 at most.
QString dealCards(int count) {
    QStringList deck;
    for (const QString& suit : suits) {
        for (const QString& rank : ranks)
            deck << suit + rank;
    }
    std::shuffle(deck.begin(), deck.end(), *QRandomGenerator::global());
    return deck.first(count).join(' ');
}

// An empty outcome gives no cards.
std::vector<Card> cardsOf(const QString& outcome) {
    std::vector<Card> cards;
    std::ranges::transform(outcome.split(' ', Qt::SkipEmptyParts), std::back_inserter(cards), Card::read);
    return cards;
}

QJsonArray toJson(const std::vector<Card>& cards) {
    QJsonArray entries;
    for (const Card& card : cards)
        entries.append(QJsonObject{{"card", card.code()}});
    return entries;
}

} // namespace sandbox
