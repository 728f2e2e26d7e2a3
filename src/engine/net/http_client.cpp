/*
 * Runs all requests side by side on one libcurl multi handle, driven by whoever calls poll().
 * send() builds a Transfer, which registers itself with that handle; poll() moves the bytes, turns
 * each finished transfer into a response, removes it and then calls back. Outcomes are picked up
 * only in poll(), so a callback cannot run before send() has returned. libcurl holds the address
 * of each Transfer, which therefore lives in a list, where elements never move.
 */
#include "engine/net/http_client.h"

#include "engine/core/failure.h"

#include <curl/curl.h>

namespace {

// Bounds connecting alone, so a long poll may stay open for longer.
constexpr long connectTimeoutSeconds = 20;
constexpr long maxRedirects = 5;
constexpr auto allowedProtocols = "http,https";
// Each round moves one buffer per transfer; the cap keeps a large picture from holding up the frame.
constexpr int maxRoundsPerPoll = 16;

} // namespace

// One request from registration to outcome. It owns its easy handle and header list, and libcurl's
// callbacks get it back as `self`, so it can be neither copied nor moved.
struct HttpClient::Transfer {
    RequestId id;
    CURLM* multi;
    HttpRequest request;
    Callback callback;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    qsizetype sentBytes = 0;
    HttpResponse response;

    Transfer(RequestId id, CURLM* multi, HttpRequest request, Callback callback)
        : id(id), multi(multi), request(std::move(request)), callback(std::move(callback)) {
        configure();
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up, and the header list must
        // outlive the handle that refers to it. For an unfinished request this is also what aborts
        // it.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void configure();
    void addHeader(const QByteArray& line) { headers = curl_slist_append(headers, line.constData()); }
    HttpResponse finish(CURLcode result);

    static std::size_t readBody(char* buffer, std::size_t, std::size_t room, Transfer* self);
    static std::size_t writeBody(const char* data, std::size_t, std::size_t size, Transfer* self);
    static std::size_t writeHeader(const char* data, std::size_t, std::size_t size, Transfer* self);
    static int refuseSeek(void*, curl_off_t, int) { return CURL_SEEKFUNC_FAIL; }
};

void HttpClient::Transfer::configure() {
    // libcurl copies the string, so the temporary may go. Only blanks are escaped; the caller
    // escapes the rest.
    curl_easy_setopt(easy, CURLOPT_URL, request.url.toUtf8().replace(' ', "%20").constData());
    // Keeps libcurl from resolving "/../" and "/./" in the path.
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, allowedProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, allowedProtocols);
    // libcurl would repeat custom headers to the host that a redirect names. Where redirects are
    // not followed, a 302 comes back as an unsuccessful response with that status.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, long{!request.body && request.headers.empty()});
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectTimeoutSeconds);
    // Without this libcurl may use signals for time-outs, which act on the whole process and do
    // not suit one with several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::writeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);

    for (const auto& [name, value] : request.headers)
        addHeader(name + ": " + value);
    if (request.body) {
        // When a reused connection closes before the answer, libcurl sends the request again: a second bet,
        // a second withdrawal. A body that cannot be rewound makes it give up instead.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t{request.body->bytes.size()});
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Transfer::readBody);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        curl_easy_setopt(easy, CURLOPT_SEEKFUNCTION, &Transfer::refuseSeek);
        // An empty body needs no rewinding, so it gets a connection that was never used.
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, long{request.body->bytes.isEmpty()});
        addHeader("Content-Type: " + request.body->contentType);
        // A header without a value removes libcurl's own: for larger bodies it would otherwise ask
        // for "100 Continue" and wait for it before sending.
        addHeader("Expect:");
    }
    // Set after the last append, since the first one changes `headers` from null. libcurl keeps
    // the pointer and makes no copy.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
}

// To be called once, as it moves the response out. After a transport error whatever had arrived is
// dropped and the status is 0; an HTTP error such as 404 keeps its body.
HttpResponse HttpClient::Transfer::finish(CURLcode result) {
    if (result != CURLE_OK)
        return {.status = 0, .reason = {}, .body = {}, .error = curl_easy_strerror(result)};

    // libcurl writes a long through this pointer, so the int field cannot be passed directly.
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    if (!response.succeeded())
        response.error = QStringLiteral("HTTP %1 %2").arg(status).arg(response.reason);
    return std::move(response);
}

// Hands out the next piece of the body. With 100 bytes and room for 64 it gives 64, then 36, then
// 0, which means the end.
std::size_t HttpClient::Transfer::readBody(char* buffer, std::size_t, std::size_t room, Transfer* self) {
    const QByteArrayView rest = QByteArrayView(self->request.body.value().bytes).sliced(self->sentBytes);
    const qsizetype count = std::min<qsizetype>(rest.size(), room);
    std::copy_n(rest.data(), count, buffer);
    self->sentBytes += count;
    return count;
}

std::size_t HttpClient::Transfer::writeBody(const char* data, std::size_t, std::size_t size, Transfer* self) {
    // Taking fewer bytes than offered makes libcurl abort the transfer, which then ends with
    // status 0. A body of exactly maxReplyBytes still passes.
    if (self->response.body.size() + static_cast<qsizetype>(size) > self->request.maxReplyBytes)
        return 0;
    self->response.body.append(data, size);
    return size;
}

std::size_t HttpClient::Transfer::writeHeader(const char* data, std::size_t, std::size_t size,
                                              Transfer* self) {
    const QString line = QString::fromLatin1(data, size).trimmed();
    // "HTTP/1.1 404 Not Found" gives "Not Found". After a redirect the later status line replaces
    // the earlier one.
    if (line.startsWith("HTTP/"))
        self->response.reason = line.section(' ', 2);
    return size;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Each transfer still uses the multi handle in its destructor, so they go first.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback callback) {
    postCount_ += request.body ? 1 : 0;
    return transfers_.emplace_back(++lastId_, multi_, std::move(request), std::move(callback)).id;
}

Future<HttpResponse> HttpClient::fetch(HttpRequest request) {
    const Future<HttpResponse> outcome;
    send(std::move(request), [outcome](HttpResponse response) { outcome.complete(std::move(response)); });
    return outcome;
}

void HttpClient::cancel(RequestId id) {
    // Destroying the transfer closes the matter, but a POST may already have reached the server,
    // and postCount_ still includes it.
    transfers_.remove_if([id](const Transfer& transfer) { return transfer.id == id; });
}

int HttpClient::pendingCount() const {
    return static_cast<int>(std::ranges::count_if(
        transfers_, [](const Transfer& transfer) { return !transfer.request.isLongPoll; }));
}

void HttpClient::poll() {
    for (int round = 0; round < maxRoundsPerPoll && !transfers_.empty(); ++round) {
        int count = 0;
        curl_multi_perform(multi_, &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
            const auto transfer = std::ranges::find(transfers_, message->easy_handle, &Transfer::easy);
            // The message belongs to libcurl and is gone once the handle is removed, so its result
            // is read before the erase. The callback is moved out and runs last, because it may
            // send or cancel and so change the list.
            HttpResponse response = transfer->finish(message->data.result);
            const Callback callback = std::move(transfer->callback);
            transfers_.erase(transfer);
            guarded([&] { callback(std::move(response)); });
        }

        int readySockets = 0;
        // A zero time-out only asks and never blocks. With no socket ready, the rest waits for the
        // next poll().
        curl_multi_wait(multi_, nullptr, 0, 0, &readySockets);
        if (readySockets == 0)
            break;
    }
}
