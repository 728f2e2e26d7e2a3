/*
 * Runs SocketManager against a Python process, once per transport. SetUp starts the process and
 * reads its port from the first line it prints. The test then polls in real time until the
 * numbered news and its own echo have arrived, and finally asks the peer to end the connection.
 */
#include "tests/support/app_test.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>

namespace {

/// The client against python-socketio, so that it and the sandbox cannot share a misreading of the protocol.
class SocketIoPeer : public AppTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        launch();
        // Only Debian's own interpreter sees Debian's modules.
        peer.start("/usr/bin/python3", {TESTS_DIR "/engine/socket_io_peer.py", GetParam()});
        // The port may arrive in pieces, so this waits for a whole line. A peer that prints
        // nothing fails the test with its error output.
        while (!peer.canReadLine())
            ASSERT_TRUE(peer.waitForReadyRead(60'000)) << peer.readAllStandardError().toStdString();
        manager = std::make_unique<SocketManager>("http://127.0.0.1:" + peer.readLine().trimmed());
    }
    void TearDown() override {
        // The client goes first, while its server still runs, so that it never sees the connection
        // break.
        manager.reset();
        peer.kill();
        peer.waitForFinished();
        AppTest::TearDown();
    }

    /// The peer runs on the real clock; the app's stands still.
    bool comesTrue(const std::function<bool()>& condition) {
        for (const QDeadlineTimer deadline(60s); !condition() && !deadline.hasExpired(); settle())
            QThread::msleep(1);
        return condition();
    }

    QProcess peer;
    std::unique_ptr<SocketManager> manager;
};
INSTANTIATE_TEST_SUITE_P(, SocketIoPeer, testing::Values("websocket", "polling"),
                         [](const auto& run) { return run.param; });

TEST_P(SocketIoPeer, HearsEverythingInOrderAnswersPingsAndLeavesWhenToldTo) {
    QStringList heard;
    Socket& refused = manager->socket("/closed");
    Socket& room = manager->socket("/room");
    room.on("news", this, [&heard](const QString& text) { heard << text; });
    room.connected.add(this, [&room] { room.emitEvent("echo", "₹ \"5\""); });
    manager->open();

    ASSERT_TRUE(comesTrue([&] { return heard.size() > 200; })) << log.join('\n').toStdString();
    // The echo may land anywhere among the numbers, so it is taken out before their order is
    // checked.
    EXPECT_TRUE(heard.removeOne("₹ \"5\""));
    for (int number = 0; number < heard.size(); ++number)
        ASSERT_EQ(heard[number], QString::number(number));
    EXPECT_EQ(manager->isUpgraded(), GetParam() == QString("websocket"));
    EXPECT_FALSE(refused.isConnected());

    room.emitEvent("leave", "");
    // Nothing here closes the manager, so it must have closed in answer to the peer.
    EXPECT_TRUE(comesTrue([&] { return !manager->isOpen(); }));
}

} // namespace
