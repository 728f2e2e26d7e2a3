#pragma once

#include "engine/ui/label.h"
#include "engine/ui/picture.h"

/// What the tables show of, and say to, the signed-in player.
namespace TablePlayer {

void show(Label& name, Picture& portrait);

/// Whether a bet's reply brings an older balance than the stored one. Replies can overtake each other, but
/// bets only lower the wallet: once it has moved since the bet went out, a higher figure is no news.
bool isOvertaken(const QString& replyWallet, const QString& walletWhenSent);

/// Each plays its sound and shows its toast.
void announceWin(float amount);
void announceLoss(float amount);

} // namespace TablePlayer
