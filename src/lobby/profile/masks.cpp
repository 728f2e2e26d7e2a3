#include "lobby/profile/masks.h"

QString MaskMobile(const QString& mobile) {
    return mobile.size() == 10 ? mobile.first(4) + "****" + mobile.last(2) : QString("Invalid Mobile Number");
}

QString MaskEmail(const QString& email) {
    const qsizetype localLength = email.indexOf('@');
    if (localLength < 0)
        return {};
    return email.first(localLength / 2).leftJustified(localLength, '*') + '@' + email.section('@', 1, 1);
}

bool IsEmailValid(const QString& email) {
    return email.contains('@') && email.contains('.');
}
