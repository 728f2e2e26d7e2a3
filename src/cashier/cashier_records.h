#pragma once

// The replies that the cashier reads: plans and orders, payment addresses and proofs, purchases, withdrawals
// and the statement.

#include "foundation/net/records.h"

/// A purchase plan: `price` is paid and `coin` is credited.
struct PlanDetailchip : Record {
    FIELD(QString, id);
    FIELD(QString, coin);
    FIELD(QString, price);
    FIELD(QString, title);
    ROW_DATES;
};

struct PlanDetailsWrapper : Record {
    FIELD(int, code);
    FIELD(QString, message);
    FIELD(std::vector<PlanDetailchip>, PlanDetails);
};

/// An order of the UPI gateway.
struct OrderDetails : Record {
    FIELD(int, order_id);
    FIELD(QString, Total_Amount);
    FIELD(QString, intent_url);
    FIELD(QString, intentData);
    FIELD(QString, message);
    FIELD(int, code);
};

/// Where to pay by hand. Only the USDT reply has an address.
struct GetQRApiResponse : Record {
    FIELD(int, code);
    FIELD(QString, message);
    FIELD(QString, qr_image);
    FIELD(QString, upi_id);
    FIELD(QString, usdt_address);
};
using GetQRApiResponse_USDT = GetQRApiResponse;

/// The reply to a proof of payment.
struct UPISuccessResponse : Record {
    FIELD(QString, message);
    FIELD(QString, Utr);
    FIELD(int, code);
};
using UPISuccessResponse_USDT = UPISuccessResponse;

struct PurchaseHistoryEntry : Record {
    FIELD(QString, id);
    FIELD(QString, user_id);
    FIELD(QString, plan_id);
    FIELD(QString, coin);
    FIELD(QString, price);
    FIELD(QString, payment);
    FIELD(QString, transaction_id);
    FIELD(QString, transaction_type);
    FIELD(QString, photo);
    FIELD(QString, status);
    FIELD(QString, utr);
    FIELD(QString, extra);
    FIELD(QString, razor_payment_id);
    FIELD(QString, json_response);
    ROW_DATES;
};
using PurchaseHistoryItem = PurchaseHistoryEntry;

struct PurchaseHistoryData : Record {
    FIELD(QString, message);
    FIELD(std::vector<PurchaseHistoryEntry>, purchase_history);
    FIELD(int, code);
};
using PurchaseHistoryResponse_USDT = PurchaseHistoryData;

/// An order of the crypto gateway.
struct PaymentData : Record {
    FIELD(int, order_id);
    FIELD(QString, Total_Amount);
    FIELD(QString, payment_id);
    FIELD(QString, pay_address);
    /// A double, because a float would change the last digits of the sum that the player is told to pay.
    FIELD(double, pay_amount);
    FIELD(QString, coin_type);
    FIELD(QString, message);
    FIELD(int, code);
};

/// A fixed amount that can be withdrawn.
struct RedeemOption : Record {
    FIELD(QString, id);
    FIELD(QString, img);
    FIELD(QString, title);
    FIELD(QString, coin);
    FIELD(QString, amount);
    FIELD(QString, isDeleted);
    FIELD(QString, created_date);
    FIELD(QString, updated_date);
};

struct Redeem_Outputs : Record {
    FIELD(std::vector<RedeemOption>, List);
    FIELD(QString, message);
    FIELD(int, code);
};

/// One withdrawal request.
struct Datum : Record {
    FIELD(QString, id);
    FIELD(QString, user_id);
    FIELD(QString, redeem_id);
    FIELD(QString, coin);
    FIELD(QString, mobile);
    FIELD(QString, status);
    FIELD(QString, created_date);
    FIELD(QString, updated_date);
    FIELD(QString, isDeleted);
    FIELD(QString, user_name);
    FIELD(QString, user_mobile);
    FIELD(QString, bank_detail);
    FIELD(QString, adhar_card);
    FIELD(QString, upi);
};

struct WithDrawalLogsOutputs : Record {
    FIELD(QString, message);
    FIELD(std::vector<Datum>, data);
    FIELD(int, code);
};

struct Statement : Record {
    FIELD(QString, id);
    FIELD(QString, user_id);
    FIELD(QString, source);
    FIELD(QString, source_id);
    /// Negative for a debit.
    FIELD(QString, amount);
    FIELD(QString, admin_commission);
    FIELD(QString, current_wallet);
    FIELD(QString, added_date);
    FIELD(QString, isDeleted);
};

struct StatementOutputs : Record {
    FIELD(QString, message);
    FIELD(std::vector<Statement>, statement);
    FIELD(int, code);
};
