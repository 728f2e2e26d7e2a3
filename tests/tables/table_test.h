#pragma once

#include "engine/ui/button.h"
#include "engine/ui/picture.h"
#include "foundation/audio/audio_manager.h"
#include "sandbox/tables/live_table.h"
#include "tests/support/lobby_test.h"

#include <QJsonDocument>

/// What the tests of the live tables share. `Game` is the table's side in the sandbox.
template <class Game>
class TableTest : public LobbyTest {
protected:
    TableTest(QString sceneName, QString channel)
        : sceneName_(std::move(sceneName)), path_('/' + std::move(channel)) {
        frameTime = 50ms;
    }

    /// Signs in with so many rupees, in the books and on the device.
    void startWith(int rupees) {
        signIn();
        server.books.move(user(), sandbox::rupees(rupees) - sandbox::Books::balance(user()), "Test");
        store().setText(Key::wallet, serverWallet());
    }

    /// Sits down during the betting of a round that lasts until `decide`.
    void openTable() {
        openScene(sceneName_);
        game.pause();
    }

    void enterFromLobby() {
        openLobby();
        tap(sceneName_);
        waitForScene(sceneName_);
    }

    void decide(const QString& outcome) {
        game.fixNextOutcome(outcome);
        game.closeBetting();
        settle();
    }

    void nextRound() {
        game.openRound();
        settle();
    }

    /// Sends the table's present status with some fields of it, and of its game, replaced.
    void sendStatus(const QJsonObject& fields, const QJsonObject& gameFields = {}) {
        QJsonObject status = QJsonDocument::fromJson(game.statusText().toUtf8()).object();
        status["game_data"] = QJsonArray{merged(status["game_data"].toArray()[0].toObject(), gameFields)};
        game.sendStatus(QJsonDocument(merged(status, fields)).toJson());
        settle();
    }

    void sendTimer(const QString& text) {
        game.sendTimer(text);
        settle();
    }

    /// Leaves at every half second of a round with a bet in it.
    void leaveAtEveryMoment(const QString& area, Seconds roundTime) {
        frameTime = 125ms;
        for (Seconds moment{}; moment < roundTime; moment += 0.5s) {
            openScene(sceneName_);
            nextRound();
            tap(area);
            game.closeBetting();
            advance(moment);
            tap("exit");
            waitForScene("HomePage");
            ASSERT_EQ(server.sockets.clientCount(path_), 0);
        }
        advance(roundTime);
        EXPECT_FALSE(logged("Step failed"));
    }

    /// Bets twice, and has the first reply come in last.
    void expectTheLaterBalanceAfterOvertaking(const QString& area) {
        holdReplies("/place_bet");
        tap(area);
        tap(area);
        ASSERT_EQ(answerNewestFirst(), 2U);
        EXPECT_EQ(text("wallet"), serverWallet());
    }

    /// Fails for each control, and each shown object of `needed`, that the toast on the screen lies over.
    void expectTheToastToCoverNone(const QStringList& needed) {
        ASSERT_NE(toast(), "");
        advanceUntil([this] { return shown("toast"); }, 0.5s);
        const QQuickItem& toastView = item("toast");
        std::vector<QQuickItem*> covered;
        const std::function<void(QQuickItem&)> collectControls = [&](QQuickItem& item) {
            if (!item.isVisible() || item.opacity() == 0)
                return;
            if (qobject_cast<Button*>(&item))
                covered.push_back(&item);
            for (QQuickItem* child : item.childItems())
                collectControls(*child);
        };
        collectControls(*toastView.window()->contentItem());
        for (const QString& name : needed)
            std::ranges::copy(items(name), std::back_inserter(covered));
        for (const QQuickItem* other : covered)
            EXPECT_FALSE(overlap(toastView, *other))
                << "the toast covers " << other->objectName().toStdString();
    }

    static bool overlap(const QQuickItem& one, const QQuickItem& other) {
        const auto area = [](const QQuickItem& item) { return item.mapRectToScene(item.boundingRect()); };
        return area(one).intersects(area(other));
    }

    QString face(const QString& name) { return item<Picture>(name).sprite().name(); }
    QStringList faces(const QString& name) {
        QStringList names;
        for (QQuickItem* cell : items(name))
            names << qobject_cast<Picture*>(cell)->sprite().name();
        return names;
    }

    int coinsOn(const QQuickItem& place) {
        const auto isCoin = [](const Node* node) {
            return node->isActive() && node->name().startsWith("coin ");
        };
        return std::ranges::count_if(place.findChildren<Node*>(), isCoin);
    }
    int coinsOnTable() { return coinsOn(*SceneManager::instance().currentRoot()); }

    Game& game = server.service<Game>();

private:
    static QJsonObject merged(QJsonObject object, const QJsonObject& changes) {
        for (const QString& key : changes.keys())
            object[key] = changes[key];
        return object;
    }

    QString sceneName_;
    QString path_;
};
