/*
 * Runs the app from launch through its first scenes on a simulated clock, and checks the splash,
 * the stored session, the toasts, the main-thread queue, scene loading and the build settings.
 * Time moves only when a test calls advance(), step() or a waiting helper, so the checks on either
 * side of a deadline are exact. State set up before launch(), such as a signed-in player or a
 * damaged settings file, is what the app then starts from.
 */
#include "tests/support/app_test.h"

#include "foundation/platform/loom_main_thread_dispatcher.h"
#include "foundation/scenes/loader_script.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/session/sprite_manager.h"

#include <thread>

namespace {

using StartUp = AppTest;

TEST_F(StartUp, TheSplashRunsTwoSecondsAndWaitsForNoRequest) {
    launch();
    EXPECT_TRUE(phone.awake && phone.landscape);
    advance(1s);
    EXPECT_NEAR(item("splash bar").property("value").toDouble(), 0.5, 0.02);
    snapshot("splash");
    // This makes 1.95 seconds, just short of the two; the next 0.1 makes 2.05, just past them.
    advance(0.95s);
    EXPECT_EQ(scene(), "Splash");
    advance(0.1s);
    EXPECT_EQ(scene(), "LoginRegister");

    signIn();
    // The profile reply is withheld, so reaching the home page on time shows that the splash does
    // not wait for it.
    server.web.hold("/api/User/profile");
    launch();
    advance(2.05s);
    EXPECT_EQ(scene(), "HomePage");
    quitApp();
    EXPECT_FALSE(phone.awake);
}

TEST_F(StartUp, ALoginElsewhereOpensTheLoginScreenAndKeepsTheKeys) {
    // The server's record now has another token, so the one that the app stored no longer matches.
    signIn().set("token", "another device's");
    launch();
    advance(3s);
    EXPECT_EQ(scene(), "LoginRegister");
    EXPECT_EQ(Configuration::GetId(), user().id());
}

TEST_F(StartUp, ASecondSplashKeepsTheFirstServicesAndRefreshesOnce) {
    signIn();
    const SpriteManager* first = &SpriteManager::Instance();
    openScene("Splash");
    EXPECT_EQ(&SpriteManager::Instance(), first);
    // The pointer shows that the first instance still answers; the count shows that no second one
    // stays beside it.
    EXPECT_THAT(Stage::instance().findAll<SpriteManager>(), SizeIs(1));
    EXPECT_THAT(requests("/api/User/profile"), SizeIs(1));
    EXPECT_THAT(first->app_banner, SizeIs(3));
    EXPECT_TRUE(phone.awake);
}

TEST_F(StartUp, TheTokenIsStoredSealedAndReadsAsEmptyWithoutItsKey) {
    const QString token = signIn()["token"];
    launch();
    EXPECT_EQ(Configuration::GetToken(), token);
    QFile settings(dataDir.filePath("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains(token.toLatin1()));
    // The low byte of Qt's permission flags covers group and others, so zero means that neither
    // has access to the key file.
    EXPECT_EQ(QFile::permissions(dataDir.filePath("token.key")) & 0xff, 0);

    // Without its key the sealed token cannot be opened, and it reads as empty instead of stopping
    // the launch.
    QFile::remove(dataDir.filePath("token.key"));
    launch();
    EXPECT_EQ(Configuration::GetToken(), "");
}

TEST_F(StartUp, AnUnreadableStoreDoesNotStopTheAppOrLaterSaves) {
    QFile settings(dataDir.filePath("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The section header is cut off by bytes that are not UTF-8, the key has no value, and the
    // quoted value is not closed.
    settings.write("[Gen\xff\xfe\nid\n=\"@Variant(");
    settings.close();
    launch();
    waitForScene("LoginRegister");
    signIn();
    launch();
    waitForScene("HomePage");
}

TEST_F(StartUp, ConnectivityChangesAreToasted) {
    launch();
    step();
    phone.reachable = false;
    step();
    EXPECT_EQ(toast(), "No Internet Connection!");
    phone.reachable = true;
    step();
    EXPECT_EQ(toast(), "Back To Online!");
    advance(3.1s);
    EXPECT_EQ(toast(), "");
}

TEST_F(StartUp, QueuedActionsRunInOrderOnTheMainThread) {
    launch();
    QList<int> order;
    std::thread([&] {
        LoomMainThreadDispatcher::Enqueue([&] {
            order << 1;
            // Queued while the queue is being run, so it lands behind 2, yet still runs in the
            // same step.
            LoomMainThreadDispatcher::Enqueue([&] { order << 3; });
        });
        LoomMainThreadDispatcher::Enqueue([&] { order << 2; });
    }).join();
    // join() has returned, so both outer calls are queued; nothing runs until the main thread's
    // next step.
    EXPECT_THAT(order, IsEmpty());
    step();
    EXPECT_THAT(order, ElementsAre(1, 2, 3));
}

using SceneLoading = AppTest;

TEST_F(SceneLoading, TakesItsStepsAndASecondHoweverFastTheSceneIs) {
    openScene("HomePage");
    SceneLoader::Instance().LoadScene("LoginRegister");
    // Nothing has changed after 1.4 seconds, but the new scene is there by 2.4.
    advance(1.4s);
    EXPECT_EQ(scene(), "HomePage");
    advance(1s);
    EXPECT_EQ(scene(), "LoginRegister");
    EXPECT_FALSE(SceneLoader::Instance().loading());
}

TEST_F(SceneLoading, AnUnknownNameStaysAndTwoLoadsBothEnd) {
    openScene("HomePage");
    SceneLoader::Instance().LoadScene("Nowhere");
    advance(1s);
    EXPECT_TRUE(logged("\"Nowhere\" is not in the build"));
    // A failed load must also clear the loading state.
    EXPECT_FALSE(SceneLoader::Instance().loading());

    SceneLoader::Instance().LoadScene("HomePage");
    advance(1.5s);
    SceneLoader::Instance().LoadScene("LoginRegister");
    advance(3s);
    EXPECT_EQ(scene(), "LoginRegister");
    EXPECT_FALSE(SceneLoader::Instance().loading());
}

TEST_F(SceneLoading, APanelOpensScenesByKeyAndKeepsItsFadeInRange) {
    Node& scene = openQml(R"(Node {
        LoaderScript { panel: panel; slider: fill; allImages: [fill, mark] }
        Node { id: panel; objectName: "panel"; Picture { id: fill } Picture { id: mark; objectName: "mark" } } })");
    LoaderScript& script = *scene.find<LoaderScript>();
    const Picture& mark = item<Picture>("mark");
    script.SetTransparency(-5);
    EXPECT_EQ(mark.opacity(), 0);
    // The value is on a scale of 255: 51 / 255 = 0.2. Values below zero are held at 0.
    script.SetTransparency(51);
    EXPECT_DOUBLE_EQ(mark.opacity(), 0.2);

    // The key stands for a scene with a different name, as the log shows. Choosing it also hides
    // the panel and makes the faded pictures opaque again.
    script.CheckAndDownload("pool");
    EXPECT_EQ(mark.opacity(), 1);
    EXPECT_FALSE(shown("panel"));
    advance(1s);
    EXPECT_TRUE(logged("\"Join_Table(Pool).loom\" is not in the build"));

    script.CheckAndDownload("HomePage");
    waitForScene("HomePage");
}

TEST(Settings, TheFirstUnsoundOneIsNamed) {
    BuildSettings sound = BuildSettings::fromEnvironment();
    // These fields are set by hand so that the starting point passes whatever the environment
    // holds; each case then spoils one field of a fresh copy.
    sound.baseUrl = "https://api.example/";
    sound.baseSocketUrl = "https://games.example";
    sound.applicationKey = AppDriver::applicationKey;
    EXPECT_EQ(sound.problem(), "");

    // The last string is how the problem text begins, which need not be the member's name:
    // applicationKey is reported as TokenLoginHeader. The base URL needs its final slash, while
    // the socket URL must not have one.
    const std::tuple<QString BuildSettings::*, QString, QString> cases[] = {
        {&BuildSettings::baseUrl, "https://api.example", "BaseUrl"},
        {&BuildSettings::baseUrl, "ftp://api.example/", "BaseUrl"},
        {&BuildSettings::baseSocketUrl, "https://games.example/", "BaseSocketUrl"},
        {&BuildSettings::applicationKey, sound.applicationKey + '\n', "TokenLoginHeader"},
        {&BuildSettings::telegramShareUrl, "t.me", "WhatsAppShareUrl"}};
    for (const auto& [field, value, name] : cases) {
        BuildSettings settings = sound;
        settings.*field = value;
        EXPECT_TRUE(settings.problem().startsWith(name)) << value.toStdString();
    }
}

} // namespace
