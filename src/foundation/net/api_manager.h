#pragma once

#include "engine/json/record.h"
#include "engine/net/http_client.h"
#include "engine/scene/single_instance.h"
#include "foundation/config/configuration.h"

/// The `code` of a reply. Any other is a refusal.
namespace ReplyCode {
inline constexpr int Ok = 200;
inline constexpr int NoBet = 101;
inline constexpr int Won = 102;
inline constexpr int Lost = 103;
inline constexpr int NotFound = 404;
inline constexpr int Refused = 406;
inline constexpr int SignedInElsewhere = 411;
} // namespace ReplyCode

/// The request client of the admin API server. No request is ever retried.
class APIManager : public Component, public SingleInstance<APIManager> {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Posts a multipart form and reads the reply into a `T`.
    /// Fails when there is no response, when its status is not 2xx, or when its body is not such a record.
    template <class T>
    Async<T> Post(QString url, Form formData) {
        co_return parseRecord<T>(co_await send(std::move(url), std::move(formData)));
    }

private:
    void onCreate() override { claimInstance(); }

    static Async<QByteArray> send(QString url, Form formData);
};

/// The second request style: a URL-encoded form, sent at once. It never fails; the caller looks at the
/// outcome and reads the body with `parseRecord`.
Future<HttpResponse> postWebForm(const QString& url, const Form& form, const QByteArray& keyHeader = "Token");

/// "user_id" and "token", then `rest`.
Form signedInForm(const Form& rest = {});

/// Notes who is signed in before a request, so that a late reply is never stored for anybody else.
class SignIn {
public:
    bool isCurrent() const { return id_ == Configuration::GetId(); }

private:
    QString id_ = Configuration::GetId();
};
