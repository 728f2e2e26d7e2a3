#include "tests/support/app_test.h"

#include "engine/json/json.h"
#include "tests/support/programs.h"

#include <QThread>

namespace {

TEST(CommandLine, AnswersWithoutServersOrADisplay) {
    const QMap<QString, QString> nothing{
        {"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"PARLOUR_API_URL", "nonsense"}};
    const std::tuple<QString, int, QString> cases[] = {{"--help", 0, "--data-dir"},
                                                       {"--version", 0, "parlour 1."},
                                                       {"--scene=HomePage", 1, "PARLOUR_API_URL"}};
    for (const auto& [option, exitCode, fragment] : cases) {
        Program app("parlour", {option}, nothing);
        EXPECT_EQ(app.finish(), exitCode);
        EXPECT_TRUE(app.output().contains(fragment)) << app.output().toStdString();
        EXPECT_TRUE(exitCode == 0 || app.output().count('\n') == 1);
    }
}

/// The real app against the real sandbox, each in a process of its own.
class RealPrograms : public AppTest, public testing::WithParamInterface<QString> {
protected:
    /// Leaves a guest of that sandbox signed in in the data folder, and gives the token.
    QString storeGuest(const SandboxProgram& sandbox) {
        launch();
        Json guest;
        HttpClient::instance().send(
            {.url = sandbox.address + "/api/user/guest_register",
             .headers = {{"Token", applicationKey}},
             .body = urlEncodedBody({{"unique_token", "0b7f6a52-9c1e-4d0a-8f43-6a1d2c3b4e5f"}})},
            [&guest](HttpResponse response) { guest = Json::parse(response.body); });
        settle();
        store().setText(Key::id, guest["user_id"].toText());
        store().setText(Key::wallet, "10000.00");
        store().remove(Key::music);
        Configuration::SetToken(guest["token"].toText());
        quitApp();
        return guest["token"].toText();
    }
};

TEST_P(RealPrograms, OpenTheSceneAndQuitCleanly) {
    SandboxProgram sandbox(applicationKey);
    const QString token = storeGuest(sandbox);

    Program app("parlour", {"--data-dir", dataDir.path(), "--scene", GetParam()}, sandbox.appEnvironment());
    ASSERT_TRUE(app.waitForOutput("First frame") && app.waitForOutput("Scene opened: " + GetParam()))
        << app.output().toStdString();
    // The start-up refresh has gone all the way to the banners, so the two programs understand each other.
    EXPECT_TRUE(app.waitForOutput("RES+Code: 200")) << app.output().toStdString();
    QThread::msleep(500);

    EXPECT_EQ(app.stop(), 0) << app.output().toStdString();
    EXPECT_EQ(sandbox.program.stop(), 0) << sandbox.program.output().toStdString();
    // Without a sound card, the app's own warning is the one line about it.
    for (const QString& unwanted : {QString(".qml:"), QString("Step failed"), QString("ALSA lib"),
                                    QString("AL lib"), token, QString(applicationKey)})
        EXPECT_FALSE(app.output().contains(unwanted)) << app.output().toStdString();
    EXPECT_EQ(QSettings(dataDir.filePath("settings.ini"), QSettings::IniFormat).value("music"), "on");
}

INSTANTIATE_TEST_SUITE_P(Every, RealPrograms, testing::ValuesIn(sceneNames()), nameOfParameter);

} // namespace
