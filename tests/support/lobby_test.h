#pragma once

#include "engine/ui/button.h"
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

    /// Holds the replies on `path`, taps `button` twice, shows its form again by `showAgain` and taps once
    /// more: while its request waits the button asks nothing again, and a request that is never answered must
    /// hold it only until the form is shown again.
    void expectAnUnansweredRequestToHoldOnlyUntilShownAgain(const QString& path, const QString& button,
                                                            const std::function<void()>& showAgain) {
        const std::size_t before = requests(path).size();
        server.web.hold(path);
        tap(button);
        tap(button);
        EXPECT_THAT(requests(path), testing::SizeIs(before + 1));
        showAgain();
        tap(button);
        EXPECT_THAT(requests(path), testing::SizeIs(before + 2));
        server.web.release(path);
        settle();
    }

    static inline const QString welcomeBonusListPath = "/api/User/welcome_bonus";

    /// Opens the lobby and taps Bonus, with the bonus list's reply held until `server.web.release`.
    void tapBonusOnASlowList() {
        openLobby();
        server.web.hold(welcomeBonusListPath);
        tap("Bonus");
    }

    /// Picks a new picture through a button, and gives its Base64 text.
    QString pickPicture(const QString& button, const QColor& colour = Qt::darkCyan) {
        const QByteArray bytes = offerPicture(colour);
        tap(button);
        step();
        return bytes.toBase64();
    }

    /// Taps as a hurried player does: `burst.taps` times in one place, `burst.apart` apart (three, 0.1 s,
    /// unless told otherwise), whatever comes to lie there. The server answers at once, or with `heldPath`
    /// when the burst is over.
    void tapInABurst(const QString& button, const QString& heldPath = {}, TapBurst burst = {}) {
        waitForInput();
        const QPoint place = centreOf(item(button));
        inABurst([&] { tapAt(place); }, heldPath, burst);
    }

    /// Presses a key three times, 0.1 s apart, as `tapInABurst` taps.
    void pressInABurst(Qt::Key key, const QString& heldPath = {}) {
        inABurst([&] { press(key); }, heldPath, {});
    }

    void expectToast(const QString& button, const QString& message) {
        tap(button);
        EXPECT_EQ(toast(), message);
    }

    /// The shown buttons that are drawn pressed, by name or text.
    QStringList pressedButtons() {
        QStringList names;
        const std::function<void(const QQuickItem&)> collect = [&](const QQuickItem& item) {
            if (!item.isVisible())
                return;
            if (const auto* button = qobject_cast<const Button*>(&item); button && button->pressed())
                names << (button->text().isEmpty() ? button->objectName() : button->text());
            for (const QQuickItem* child : item.childItems())
                collect(*child);
        };
        collect(*SceneManager::instance().currentRoot()->window()->contentItem());
        return names;
    }

    /// The titles of the pop-ups on screen.
    QStringList shownPopUps() {
        QStringList titles;
        for (const Node* node : SceneManager::instance().currentRoot()->findAll<Node>()) {
            if (node->isVisible() && node->metaObject()->indexOfSignal("closeTapped()") >= 0)
                titles += node->property("title").toString();
        }
        return titles;
    }

private:
    void inABurst(const std::function<void()>& once, const QString& heldPath, TapBurst burst) {
        if (!heldPath.isEmpty())
            server.web.hold(heldPath);
        for (int i = 0; i < burst.taps; ++i) {
            if (i > 0)
                advance(burst.apart);
            once();
        }
        if (!heldPath.isEmpty())
            server.web.release(heldPath);
        settle();
    }
};
