#pragma once

#include "engine/core/ambient.h"
#include "engine/net/form.h"
#include "engine/time/task.h"

#include <list>

struct HttpRequest {
    /// Sent letter for letter. Only http and https are fetched.
    QString url;
    std::vector<std::pair<QByteArray, QByteArray>> headers = {};
    /// With a body the request is a POST, and without one a GET.
    std::optional<HttpBody> body = {};
    qsizetype maxReplyBytes = qsizetype{64} * 1024 * 1024;
    /// The server holds it open until it has news, so nobody should wait for it to be over.
    bool isLongPoll = false;
};

struct HttpResponse {
    /// 0 when no whole response came.
    int status = 0;
    QString reason;
    QByteArray body;
    /// Why it did not succeed; empty when it did.
    QString error;

    bool succeeded() const { return status >= 200 && status < 300; }
};

/// Sends HTTP requests side by side and hands their outcomes over inside the frame.
/// A POST reaches the server at most once, and only a bare GET follows redirects.
class HttpClient : public Ambient<HttpClient> {
public:
    using RequestId = quint64;
    using Callback = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient();

    RequestId send(HttpRequest request, Callback callback);
    /// The request goes out now, and completes whether or not anybody still awaits it.
    Future<HttpResponse> fetch(HttpRequest request);
    /// Drops a request without calling back. An id that is over is ignored.
    void cancel(RequestId id);

    /// Requests under way, long polls apart.
    int pendingCount() const;

    /// How many POSTs it has been asked to send.
    int postCount() const { return postCount_; }

    void poll();

private:
    struct Transfer;

    void* multi_;
    RequestId lastId_ = 0;
    int postCount_ = 0;
    std::list<Transfer> transfers_;
};
