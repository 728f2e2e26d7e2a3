/*
 * Plays one player's whole visit through the controls on screen: sign-up, deposit, a bet at each
 * live table, a slot spin, the history, a withdrawal and sign-out. The steps share one account and
 * depend on their order, since the history checks look for the bets placed earlier and the wallet
 * carries over from step to step. At the end the log and the data folder are searched for secrets.
 */
#include "tests/support/lobby_test.h"

#include "foundation/scenes/scene_loader.h"
#include "foundation/text/money.h"
#include "sandbox/cashier.h"
#include "tests/support/live_tables.h"
#include "tests/support/slot_machines.h"

#include <QDirIterator>

namespace {

const QString password = "correct horse";

class Visit : public LobbyTest {
protected:
    // Waits for the loader as well as the scene's name, then half a second more, so that the next
    // tap meets a settled screen.
    void goTo(const QString& button, const QString& nextScene) {
        tap(button);
        waitForScene(nextScene);
        advanceUntil([] { return !SceneLoader::Instance().loading(); });
        advance(0.5s);
    }

    void signUp() {
        launch();
        waitForScene("LoginRegister");
        tap("Sign Up");
        advance(0.6s);
        type("name", "Vikram");
        type("mobile", "9000000001");
        type("password", password);
        tap("agree");
        tap("Send OTP");
        // The code is the last four characters of the newest console line, so nothing else may be
        // printed there between Send OTP and this step.
        type("code", console.last().right(4));
        goTo("Verify", "HomePage");
        tapAndWait("close");
    }

    void deposit() {
        tap("Add Cash");
        tap("plan 500");
        tapAndWait("Pay Now");
        tapAndWait("UPI App");
        tap("back");
        advance(sandbox::Cashier::approvalTime);
        tap("refresh wallet");
    }

    // Flushes the store first, so that pending writes are searched too. Latin-1 turns each byte
    // into one character, which keeps plain ASCII secrets findable even inside binary files.
    QString dataFolderContents() {
        store().flush();
        QString contents;
        for (QDirIterator files(dataDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();) {
            if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
                contents += QString::fromLatin1(file.readAll());
        }
        return contents;
    }
};

TEST_F(Visit, FromSignUpToSignOutByTapsAloneAndWithNoSecretLeftAbout) {
    frameTime = 0.05s;
    signUp();
    deposit();
    EXPECT_EQ(text("wallet"), "10550.00");

    for (const LiveTableScene& table : liveTables()) {
        SCOPED_TRACE(table.scene.toStdString());
        goTo(table.scene, table.scene);
        table.bet(*this);
        table.playOut(*this);
        EXPECT_THAT(requests(table.betPath), SizeIs(1));
        EXPECT_EQ(Money::parse(text("wallet")).value_or(Money()).text(), serverWallet());
        goTo("exit", "HomePage");
    }

    goTo("SlotGems", "SlotGems");
    playSpin(*this);
    goTo("home", "HomePage");
    EXPECT_EQ(text("wallet"), serverWallet());

    tapAndWait("History");
    for (const char* game : {"dragon_tiger", "andar_bahar_plus", "roulette"}) {
        tap(game);
        // Exactly one row per game, matching the single bet made at its table above.
        EXPECT_THAT(rows("bets"), ElementsAre(Contains("10.00"))) << game;
    }
    tap("back");

    const Money before = Money::parse(text("wallet")).value();
    tapAndWait("Withdraw");
    tapAndWait("500");
    EXPECT_EQ(text("wallet"), (before - Money::fromWhole(500)).text());
    EXPECT_EQ(text("wallet"), serverWallet());

    // The token and the folder's contents are taken before Log Out, which may clear them; the
    // folder is read again afterwards.
    const QString token = Configuration::GetToken();
    const QString whileSignedIn = dataFolderContents();
    tapAndWait("settings");
    goTo("Log Out", "LoginRegister");
    EXPECT_EQ(Configuration::GetId(), "");

    EXPECT_THAT(log.filter("Step failed"), IsEmpty());
    const QString everything = log.join('\n') + whileSignedIn + dataFolderContents();
    for (const QString& secret : {token, password, QString(applicationKey)})
        EXPECT_FALSE(everything.contains(secret));
}

} // namespace
