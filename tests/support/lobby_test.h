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

    /// Taps as a hurried player does: three times in one place, 0.1 s apart, whatever comes to lie there. The
    /// server answers at once, or with `heldPath` when the burst is over.
    void tapInABurst(const QString& button, const QString& heldPath = {}) {
        const QQuickItem& target = item(button);
        render();
        const QPoint place = target.mapToScene(target.boundingRect().center()).toPoint();
        if (!heldPath.isEmpty())
            server.web.hold(heldPath);
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                advance(0.1s);
            tapAt(place);
        }
        if (!heldPath.isEmpty())
            server.web.release(heldPath);
        settle();
    }

    void expectToast(const QString& button, const QString& message) {
        tap(button);
        EXPECT_EQ(toast(), message);
    }
};
