#pragma once

#include "engine/ui/row_list.h"

/// The four texts of a row of the withdrawal log or the referral list.
struct WithdrawtransactionsUI {
    Cell sr_no;
    Cell coin;
    Cell status;
    Cell added_date;

    Row row() const { return {sr_no, coin, status, added_date}; }
};
