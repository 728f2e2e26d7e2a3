/*
 * Encodes a list of text fields as either of the two standard form bodies, each paired with its
 * content type.
 */
#include "engine/net/form.h"

#include <QStringList>
#include <QUrl>
#include <QUuid>

HttpBody multipartBody(const Form& form) {
    // The values are not searched for the boundary; a fresh random id makes a clash practically
    // impossible.
    const QByteArray boundary = QUuid::createUuid().toByteArray(QUuid::Id128);
    QByteArray bytes;
    for (const auto& [name, value] : form) {
        bytes +=
            "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name.toUtf8() + "\"\r\n\r\n";
        bytes += value.toUtf8() + "\r\n";
    }
    bytes += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, bytes};
}

HttpBody urlEncodedBody(const Form& form) {
    QStringList fields;
    for (const auto& [name, value] : form)
        fields << escapeUrl(name) + '=' + escapeUrl(value);
    return {"application/x-www-form-urlencoded", fields.join('&').toLatin1()};
}

QString escapeUrl(const QString& text) {
    // A real plus sign is already %2B when blanks become plus signs: "a b+c" gives a+b%2Bc.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, " ")).replace(' ', '+');
}
