/*
 * Sends both kinds of form through one post helper, which puts the application key under the
 * header name it is given. send turns an unsuccessful response into a thrown Failure, while
 * postWebForm hands the response back as it is.
 */
#include "foundation/net/api_manager.h"

#include "foundation/ui/common_util.h"

namespace {

Future<HttpResponse> post(const QString& url, HttpBody body, const QByteArray& keyHeader) {
    return HttpClient::instance().fetch(
        {.url = url, .headers = {{keyHeader, Configuration::TokenLoginHeader().toLatin1()}}, .body = body});
}

} // namespace

Async<QByteArray> APIManager::send(QString url, Form formData) {
    CommonUtil::CheckLog("url " + url);
    const HttpResponse response = co_await post(url, multipartBody(formData), "Token");
    if (response.succeeded())
        co_return response.body;

    // Status 0 means that no HTTP answer came, so there is no status or reason to log.
    if (response.status == 0)
        CommonUtil::CheckLog("Request finished with error! Error: " + response.error);
    else
        CommonUtil::CheckLog(
            QStringLiteral("Server sent an error: %1-%2").arg(response.status).arg(response.reason));
    throw Failure(response.error);
}

Future<HttpResponse> postWebForm(const QString& url, const Form& form, const QByteArray& keyHeader) {
    return post(url, urlEncodedBody(form), keyHeader);
}

Form signedInForm(const Form& rest) {
    Form form{{"user_id", Configuration::GetId()}, {"token", Configuration::GetToken()}};
    // Appended with no check for duplicates, so rest should not carry a "user_id" or "token" of
    // its own.
    form.insert(form.end(), rest.begin(), rest.end());
    return form;
}
