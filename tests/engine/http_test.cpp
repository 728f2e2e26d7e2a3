/*
 * Checks how HttpClient treats requests on the wire: no repeated posts, paths left as written, few
 * redirects followed and unknown certificates refused. A test queues answers, sends a request
 * through exchange(), and then looks at the response and at the bytes the server noted in
 * received.
 */
#include "tests/support/app_test.h"

#include <QProcess>
#include <QSslKey>
#include <QSslServer>
#include <QTcpSocket>

namespace {

/// Talks to a bare TCP server, so that the test sees the very bytes and decides when the connection closes.
class Http : public AppTest {
protected:
    void SetUp() override {
        launch();
        serve(plain);
    }

    void serve(QTcpServer& tcp) {
        // No port is given, so the system picks a free one; url() asks the server for it.
        tcp.listen(QHostAddress::LocalHost);
        connect(&tcp, &QTcpServer::pendingConnectionAvailable, this, [this, &tcp] {
            QTcpSocket* socket = tcp.nextPendingConnection();
            connect(socket, &QIODevice::readyRead, this, [this, socket] { answer(*socket); });
        });
    }

    /// With no answer left to give, it reads the request and hangs up.
    void answer(QTcpSocket& socket) {
        // A request may arrive in pieces. Peeking leaves them in the socket until the end is
        // there, and readAll() then clears it for the next request on the same connection. The end
        // of a POST is known by the one body that post() sends, so another body needs another
        // check here.
        const QByteArray request = socket.peek(socket.bytesAvailable());
        if (!request.endsWith(request.startsWith("POST") ? "amount=10" : "\r\n\r\n"))
            return;
        received << socket.readAll();
        if (answers.isEmpty())
            socket.disconnectFromHost();
        else
            socket.write(answers.takeFirst() + "\r\nContent-Length: 2\r\n\r\nok");
    }

    QString url(const QString& path) const {
        return "http://127.0.0.1:" + QString::number(plain.serverPort()) + path;
    }

    HttpResponse exchange(HttpRequest request) {
        HttpResponse outcome;
        HttpClient::instance().send(std::move(request), [&](HttpResponse response) { outcome = response; });
        // The callback writes to a local variable, so it has to run before settle() returns. An
        // outcome with status 0 means that no answer came.
        settle();
        return outcome;
    }

    HttpResponse post(const QString& path) {
        return exchange(
            {.url = url(path), .headers = {{"Token", "key"}}, .body = urlEncodedBody({{"amount", "10"}})});
    }

    // Each is a status line with any headers but no line end after the last, as answer() adds
    // that, the length and the body "ok". They are used from the front.
    QByteArrayList answers;
    QByteArrayList received;
    QTcpServer plain;
};

TEST_F(Http, APostIsNeverSentTwiceOnAFreshOrAReusedConnection) {
    EXPECT_EQ(post("/bet").status, 0);
    EXPECT_THAT(received, SizeIs(1));

    answers << "HTTP/1.1 200 OK";
    EXPECT_EQ(post("/bet").body, "ok");
    // The answered post leaves its connection open, so this one reuses it and is then hung up on.
    // A silent retry would make a fourth request, and could place a bet twice.
    EXPECT_EQ(post("/bet").status, 0);
    EXPECT_THAT(received, SizeIs(3));
}

TEST_F(Http, PathsGoOutLetterForLetter) {
    post("//api/Roulette/../place_bet");
    EXPECT_TRUE(received.value(0).startsWith("POST //api/Roulette/../place_bet HTTP/1.1"));
}

TEST_F(Http, OnlyABareGetFollowsARedirectAndOnlyToTheWeb) {
    const QByteArray redirect = "HTTP/1.1 307 Temporary Redirect\r\nLocation: ";
    answers << redirect + url("/elsewhere").toLatin1();
    EXPECT_EQ(post("/bet").reason, "Temporary Redirect");
    EXPECT_THAT(received, SizeIs(1));

    // The first GET uses up two answers, the redirect and the page it leads to. The second is sent
    // on to a local file and must end without a status.
    answers << redirect + url("/moved").toLatin1() << "HTTP/1.1 200 OK" << redirect + "file:///etc/passwd";
    EXPECT_TRUE(exchange({.url = url("/picture")}).succeeded());
    EXPECT_EQ(exchange({.url = url("/picture")}).status, 0);
    EXPECT_EQ(exchange({.url = "file:///etc/passwd"}).body, "");
}

TEST_F(Http, ACertificateThatNobodyVouchesForIsRefused) {
    const QString pem = dataDir.filePath("self.pem");
    QProcess openssl;
    // The key and the certificate go into one file, so the same bytes are read as both, and -nodes
    // leaves the key without a passphrase. The address is named in the certificate so that the
    // host matches and only the unknown issuer is left to object to.
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", pem, "-out", pem});
    ASSERT_TRUE(openssl.waitForFinished());
    QFile file(pem);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QSslConfiguration identity = QSslConfiguration::defaultConfiguration();
    identity.setLocalCertificate(QSslCertificate(bytes));
    identity.setPrivateKey(QSslKey(bytes, QSsl::Rsa));
    QSslServer secure;
    secure.setSslConfiguration(identity);
    serve(secure);

    // An answer is ready, so a client that accepted the certificate would succeed. That received
    // stays empty shows the refusal came before the request was sent.
    answers << "HTTP/1.1 200 OK";
    const HttpResponse response =
        exchange({.url = "https://127.0.0.1:" + QString::number(secure.serverPort())});
    EXPECT_TRUE(response.error.contains("certificate")) << response.error.toStdString();
    EXPECT_THAT(received, IsEmpty());
}

} // namespace
