/*
 * Tests the client against the sandbox's socket server on the test's clock. The fixture notes
 * connects, disconnects and news texts in heard, in the order they come, and counts handshakes to
 * reveal reconnections. Tests that must hold on either transport run twice, and the rest cover the
 * upgrade, the retry pauses, final closings and namespaces.
 */
#include "tests/support/app_test.h"

namespace {

using Message = sandbox::SocketServer::Message;

/// A client on the namespace "/room", which notes all that happens to it.
class SocketIo : public AppTest {
protected:
    void SetUp() override {
        frameTime = 100ms;
        launch();
        server.sockets.serve("/room", {});
    }
    void TearDown() override {
        // The socket belongs to the manager, and its handlers write to this fixture, so it goes
        // before the app is torn down.
        manager.reset();
        AppTest::TearDown();
    }

    // Replaces any earlier manager and attaches the handlers before anything is opened, so that
    // the first connect is noted. It leaves heard alone, so a test that opens repeatedly gathers
    // everything in one list.
    void prepare(const QString& path = "/room") {
        manager = std::make_unique<SocketManager>(server.web.address());
        socket = &manager->socket(path);
        socket->connected.add(this, [this] { heard << "connect"; });
        socket->disconnected.add(this, [this] { heard << "disconnect"; });
        socket->on("news", this, [this](const QString& text) { heard << text; });
    }
    void open(const QString& path = "/room") {
        prepare(path);
        manager->open();
        settle();
    }
    void announce(const QString& text) { server.sockets.broadcast({"/room", "news", text}); }
    int handshakes() {
        // Only the request that starts a session lacks a sid, so this counts connection attempts
        // since the launch, not single polls.
        return std::ranges::count_if(requests("/socket.io/"),
                                     [](const auto& request) { return !request.query.hasQueryItem("sid"); });
    }

    std::unique_ptr<SocketManager> manager;
    Socket* socket = nullptr;
    QStringList heard;
};

/// Runs on a WebSocket, and on long polls because the upgrade is refused.
class SocketIoTransports : public SocketIo, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SocketIo::SetUp();
        server.sockets.refusesUpgrades = !GetParam();
    }
};
INSTANTIATE_TEST_SUITE_P(, SocketIoTransports, testing::Bool(),
                         [](const auto& run) { return run.param ? "WebSocket" : "Polling"; });

TEST_P(SocketIoTransports, CarriesAnyTextBothWaysAndOutlastsTheHeartbeat) {
    open();
    EXPECT_EQ(manager->isUpgraded(), GetParam());
    advance(120s);

    // The character \x1e separates packets within a long poll, so it has to be escaped inside a
    // text, as do the quotes and the line break.
    const QString awkward = "₹ \"quoted\", \x1e and\nmore";
    announce(awkward);
    socket->emitEvent("ask", awkward);
    socket->emitEvent("ask", "");
    settle();
    EXPECT_THAT(heard, ElementsAre("connect", awkward));
    EXPECT_THAT(server.sockets.received(),
                ElementsAre(Message{"/room", "ask", awkward}, Message{"/room", "ask", ""}));
}

TEST_P(SocketIoTransports, ComesBackAfterACut) {
    open();
    server.sockets.cutConnections();
    // The first retry comes 0.5 to 1.5 s after a cut. At 0.4 s none can have happened, and at 1.7
    // s in all it must have.
    advance(0.4s);
    EXPECT_THAT(heard, ElementsAre("connect", "disconnect"));
    advance(1.3s);
    announce("again");
    settle();
    EXPECT_THAT(heard, ElementsAre("connect", "disconnect", "connect", "again"));
}

TEST_P(SocketIoTransports, GivesUpOnASilentServer) {
    server.sockets.sendsPings = false;
    open();
    advance(44s);
    EXPECT_THAT(heard, ElementsAre("connect"));
    // The client must notice the silence and finish its first retry between the checks at 44 s and
    // 47 s.
    advance(3s);
    EXPECT_THAT(heard, ElementsAre("connect", "disconnect", "connect"));
}

TEST_P(SocketIoTransports, AHandlerMayCloseOrDestroyTheManager) {
    const std::function<void()> endings[] = {[this] { manager->close(); }, [this] { socket->disconnect(); },
                                             [this] { manager.reset(); }};
    for (const auto& ending : endings) {
        heard.clear();
        open();
        // Joins the handler from prepare, which has already noted the text when the ending runs.
        socket->on("news", this, [&](const QString&) { ending(); });
        announce("first");
        // Sent before the client has handled the first text, so it may already be waiting when the
        // handler ends the connection.
        announce("second");
        // Longer than the longest retry pause of 5 s, so an unwanted reconnection would show in
        // the count of handshakes.
        advance(8s);
        EXPECT_THAT(heard, Contains("first"));
        EXPECT_THAT(heard, Not(Contains("second")));
        // A destroyed manager reports nothing, whereas closing or disconnecting reports exactly
        // one disconnect.
        EXPECT_EQ(heard.count("disconnect"), manager ? 1 : 0);
        EXPECT_EQ(server.sockets.clientCount("/room"), 0);
    }
    EXPECT_EQ(handshakes(), 3);
}

TEST_P(SocketIoTransports, SkipsMalformedPackets) {
    open();
    // None of these may reach a handler or end the connection. Some are well formed but unusable
    // here, such as an event for a namespace that was never joined.
    for (const char* packet : {"", "x", "0{", "4", "42", "42/room,", "42/room,[", "42/room,{}", "42/room,[7]",
                               "42/other,[\"news\",\"a\"]", "40/room,7", "451-/room,[\"news\",{}]"})
        server.sockets.sendPacket(packet);
    announce("fine");
    settle();
    EXPECT_THAT(heard, ElementsAre("connect", "fine"));
}

TEST_F(SocketIo, LosesAndReordersNothingAcrossTheUpgrade) {
    // Each side answers the other at once, so packets are on their way through every step of the upgrade.
    constexpr int count = 60;
    const auto echo = [this](const QString&, const Message& message) { announce(message.text); };
    server.sockets.serve("/room", {.heard = echo});
    prepare();
    int sent = 0;
    const auto sendNext = [&] {
        if (sent < count)
            socket->emitEvent("ask", QString::number(sent++));
    };
    socket->connected.add(this, [&] {
        EXPECT_FALSE(manager->isUpgraded());
        // Three texts go out at once and each answer sends the next, so about three are under way
        // until all 60 are sent.
        for (int burst = 0; burst < 3; ++burst)
            sendNext();
    });
    socket->on("news", this, [&](const QString&) { sendNext(); });
    manager->open();
    settle();

    QStringList expected{"connect"};
    for (int number = 0; number < count; ++number)
        expected << QString::number(number);
    // The handler from prepare noted each answer, so a lost, repeated or overtaken text shows as a
    // difference.
    EXPECT_EQ(heard, expected);
    EXPECT_TRUE(manager->isUpgraded());
}

TEST_F(SocketIo, BacksOffFromOneSecondToFiveAndStartsAfreshOnceConnected) {
    // The ranges fit a pause of 1 s that doubles each time, varies by half either way and is
    // capped at 5 s. The third is 4 s, which gives 2 to 6 s, cut to 5.
    const std::pair<Seconds, Seconds> pauses[] = {{0.5s, 1.5s}, {1s, 3s}, {2s, 5s},
                                                  {4s, 5s},     {5s, 5s}, {5s, 5s}};
    // Six failures, alternately an unreadable body and an error 500, use up the six pauses; the
    // seventh handshake succeeds.
    for (std::size_t i = 0; i < std::size(pauses); ++i)
        server.web.script("/socket.io/",
                          i % 2 ? sandbox::Response::error(500) : sandbox::Response{.body = "?"});
    const auto expectPause = [this](std::pair<Seconds, Seconds> range) {
        const Seconds start = FrameClock::instance().now();
        // The count is taken as the wait begins, so only a new handshake ends it.
        advanceUntil([&, before = handshakes()] { return handshakes() > before; });
        EXPECT_GE(FrameClock::instance().now() - start, range.first - clockTolerance);
        EXPECT_LE(FrameClock::instance().now() - start, range.second + 2 * frameTime);
    };
    open();
    std::ranges::for_each(pauses, expectPause);
    EXPECT_THAT(heard, ElementsAre("connect"));

    server.sockets.cutConnections();
    // The last pause was 5 s, so a return to the first range shows that connecting reset the
    // back-off.
    expectPause(pauses[0]);
}

TEST_F(SocketIo, TriesAgainWhenConnectingTakesTwentySeconds) {
    server.web.hold("/socket.io/");
    open();
    advance(20s);
    EXPECT_EQ(handshakes(), 1);
    // The held handshake is given up at about 20 s, and the first retry pause adds at most 1.5 s.
    advanceUntil([this] { return handshakes() == 2; }, 2s);
}

TEST_F(SocketIo, StaysClosedWhenRefusedThrownOutOrClosedOnDisconnect) {
    open("/nowhere");
    advance(8s);
    // A refused namespace reports neither a connect nor a disconnect.
    EXPECT_THAT(heard, IsEmpty());

    open();
    server.sockets.sendPacket("41/room,");
    advance(8s);
    EXPECT_THAT(heard, ElementsAre("connect", "disconnect"));

    open();
    socket->disconnected.add(this, [this] { manager->close(); });
    server.sockets.cutConnections();
    advance(8s);
    // One handshake for each open: none of the three endings led to a retry within 8 s.
    EXPECT_EQ(handshakes(), 3);
}

TEST_F(SocketIo, KeepsNamespacesApart) {
    server.sockets.serve("/hall", {});
    prepare();
    Socket& hall = manager->socket("/hall");
    hall.on("news", this, [this](const QString& text) { heard << "hall: " + text; });
    manager->open();
    settle();
    server.sockets.broadcast({"/hall", "news", "a"});
    settle();
    // Leaves one namespace only; the text "b" must still arrive over the connection they share.
    hall.disconnect();
    announce("b");
    settle();
    EXPECT_THAT(heard, ElementsAre("connect", "hall: a", "b"));
    EXPECT_EQ(server.sockets.clientCount("/hall"), 0);
}

} // namespace
