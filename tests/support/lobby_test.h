#pragma once

#include "tests/support/app_test.h"

/// For tests that begin in the lobby.
class LobbyTest : public AppTest {
protected:
    /// Opens the lobby with its pictures in and the welcome pop-up out of the way.
    void openLobby() {
        openScene("HomePage");
        advance(0.4s);
        if (shown("welcome"))
            tapAndWait("close");
    }

    /// Taps, and waits for a pop-up to finish growing or shrinking.
    void tapAndWait(const QString& name) {
        tap(name);
        advance(0.4s);
    }

    /// Picks a new picture through a button, and gives its Base64 text.
    QString pickPicture(const QString& button, const QColor& colour = Qt::darkCyan) {
        const QByteArray bytes = offerPicture(colour);
        tap(button);
        step();
        return bytes.toBase64();
    }

    /// Taps as a hurried player does: twice while the request on `path` is awaited, and once more as its
    /// reply lands, before the pop-up that the tap closes has had time to shrink.
    void tapInABurst(const QString& button, const QString& path) {
        QQuickItem& target = item(button);
        server.web.hold(path);
        tap(target);
        tap(target);
        server.web.release(path);
        settle();
        tap(target);
    }

    void expectToast(const QString& button, const QString& message) {
        tap(button);
        EXPECT_EQ(toast(), message);
    }
};
