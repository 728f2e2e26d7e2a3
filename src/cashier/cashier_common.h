#pragma once

// What the cashier's panels share.

#include "engine/time/task.h"
#include "engine/ui/picture.h"
#include "engine/ui/row_list.h"
#include "foundation/net/one_at_a_time.h"

/// The words of one list for the states of a payment.
struct StatusWords {
    QString pending;
    QString approved;
    QString rejected;
    QString unknown = rejected;

    Cell cellFor(const QString& status) const;
};

/// Rupees as dollars at the stored rate; none when that is missing, zero or no number.
std::optional<double> inDollars(double rupees);
/// Stands for a figure that cannot be worked out.
inline const QString noFigure = "--";

/// Downloads a payment QR code into a picture. A failure is logged after `errorPrefix`, and yields false.
Async<bool> downloadQrCode(QString url, Ref<Picture> target, QString errorPrefix);

/// Hides the objects of one tab and shows those of another.
void switchTab(const RefList<Node>& from, const RefList<Node>& to);
