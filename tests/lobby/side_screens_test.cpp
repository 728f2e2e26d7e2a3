/*
 * Exercises the screens that open from the lobby: notifications, support tickets, the welcome
 * bonus, referrals and the forms that pick a picture. Scripted replies feed the lists with odd,
 * empty or refused data, and held requests make answers arrive after their pop-up has closed. The
 * DesktopPicker fixture runs its tests for every pairing of a form and a pointer. It fills the
 * form through the test's gallery first and then opens Qt's own file dialog over it. Keys and taps
 * are then tried against the dialog, its drop-down list and the form beneath.
 */
#include "tests/support/lobby_test.h"

#include "foundation/session/sprite_manager.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

using SideScreens = LobbyTest;

TEST_F(SideScreens, NotificationsAreListedAndShowTheirPictures) {
    const QString path = "/api/User/getNotifications";
    openLobby();
    tapAndWait("notifications");
    snapshot("lobby-notifications");
    tapAndWait("notification 2");
    EXPECT_THAT(requests("/uploads/images/banner_bonus.png"), SizeIs(1));
    EXPECT_TRUE(shown("pop-up picture"));
    snapshot("lobby-notification-picture");
    // Two pop-ups lie on top of each other here, the picture over the list, so it takes two closes
    // to reach the lobby.
    tapAndWait("close");
    tapAndWait("close");

    // Markup in a message is shown as plain text. A date that can't be read, such as "soon", is
    // shown as it came, while 2024-03-05 14:07:00 becomes 05-Mar-24 and 02:07 PM.
    reply(path, R"({"code":200,"notification":[{"msg":"<img src='x'>","added_date":"soon"},
                                               {"msg":"b","added_date":"2024-03-05 14:07:00"}]})");
    tapAndWait("notifications");
    EXPECT_THAT(rows("notification"), ElementsAre(ElementsAre("1", "<img src='x'>", "soon"),
                                                  ElementsAre("2", "b", "05-Mar-24\n02:07 PM")));
    tapAndWait("close");

    reply(path, R"({"code":500,"message":"Down for now"})");
    expectToast("notifications", "Down for now");
    // The refused reply must also clear the two rows that the last good one left in the list.
    EXPECT_THAT(rows("notification"), IsEmpty());
    EXPECT_TRUE(shown("no notifications"));
}

TEST_F(SideScreens, AReplyForAClosedPopUpDisturbsNoOther) {
    const QString collectPath = "/api/User/collect_welcome_bonus";
    const QString picturePath = "/uploads/images/banner_bonus.png";
    openLobby();
    // Both requests are held before the taps that send them, so that their pop-ups can be closed
    // while the answers are still out.
    server.web.hold(collectPath);
    server.web.hold(picturePath);
    tapAndWait("Bonus");
    tap("Collect");
    tapAndWait("close");
    tapAndWait("notifications");
    tapAndWait("notification 2");
    tapAndWait("close");

    // The list is open again when both answers land. It must keep its shade, and the picture asked
    // for earlier must not open over it.
    tapAndWait("notifications");
    server.web.release(collectPath);
    server.web.release(picturePath);
    settle();
    EXPECT_TRUE(shown("Blackin"));
    EXPECT_FALSE(shown("pop-up picture"));
}

TEST_F(SideScreens, ATicketCarriesItsOwnScreenshot) {
    openLobby();
    tapAndWait("Support");
    snapshot("lobby-tickets-empty");
    tap("New Ticket");
    expectToast("Send Ticket", "Please Enter Description and Screenshot");
    type("description",
         "My deposit from this morning has not arrived, although the bank says that it was paid.");
    // With the description filled in, the message narrows to the one thing that is still missing.
    expectToast("Send Ticket", "Please upload Screenshot");
    const QString picture = pickPicture("Screenshot");
    tap("Deposit");
    snapshot("lobby-new-ticket");
    expectToast("Send Ticket", "Your ticket has been created");

    const auto sent = lastRequest("/api/User/createTicket");
    EXPECT_THAT(sent.fieldNames(), ElementsAre("user_id", "token", "description", "category", "img"));
    // The Deposit button travels as category 2, and the list below turns that 2 back into the
    // word.
    EXPECT_EQ(sent.field("category"), "2");
    EXPECT_EQ(sent.field("img"), picture);
    // The encoded picture is cleared once the ticket is sent, so that another form can't send it
    // along by mistake.
    EXPECT_EQ(SpriteManager::Instance().base64forimgrofile, "");
    EXPECT_THAT(rows("tickets"), ElementsAre(ElementsAre("1", testing::_, "Pending", "Deposit", testing::_)));
    snapshot("lobby-tickets");
    tapAndWait("close");

    // This row has no description and no id, numbers outside the known ones, and a thirteenth
    // month. It still shows, with the fallback words in their columns, and its 1 is its place in
    // the list.
    reply("/api/User/getTickets",
          R"({"tickets":[{"status":"7","category":"9","added_date":"2024-13-01 00:00:00"}]})");
    tap("Support");
    EXPECT_THAT(rows("tickets"), ElementsAre(ElementsAre("1", "", "Unknown", "Unknown", "Invalid Date")));
}

TEST_F(SideScreens, TheWelcomeBonusTappedTwiceOnASlowListAsksOnceAndOpensOnce) {
    tapBonusOnASlowList();
    // Time passes between the taps, so the second is a tap of its own made while the first one's
    // list is still awaited.
    advance(0.5s);
    tap("Bonus");
    server.web.release(welcomeBonusListPath);
    settle();
    advance(0.4s);
    EXPECT_THAT(requests(welcomeBonusListPath), SizeIs(1));
    EXPECT_EQ(shownPopUps(), QStringList{"Welcome bonus"});
    tapAndWait("close");
    // A second opening that was merely queued would show after the close, so the screen is watched
    // for another second.
    advance(1s);
    EXPECT_THAT(shownPopUps(), IsEmpty()) << "it must not open again by itself";
}

TEST_F(SideScreens, TheWelcomeBonusIsCollectedOnceADay) {
    openLobby();
    tapAndWait("Bonus");
    EXPECT_EQ(text("day 7"), "250");
    EXPECT_FALSE(shown("collected"));
    const QString collectPath = "/api/User/collect_welcome_bonus";
    // Several taps land before the answer, yet a single request may leave. The balance therefore
    // grows by 10 once, from 10000.00 to 10010.00.
    tapInABurst("Collect", collectPath);
    EXPECT_EQ(toast(), "You collected 10");
    EXPECT_THAT(requests(collectPath), SizeIs(1));
    advance(0.3s);
    EXPECT_EQ(text("wallet"), "10010.00");

    tapAndWait("Bonus");
    EXPECT_THAT(items("collected"), SizeIs(1));
    snapshot("lobby-bonus");
    expectToast("Collect", "Today's bonus is already collected");
    advance(0.3s);

    // More days collected than the server lists: the pop-up opens on the rows as they were.
    reply("/api/User/welcome_bonus", R"({"collected_days":8,"welcome_bonus":[{"coin":"1"}]})");
    tapAndWait("Bonus");
    EXPECT_TRUE(shown("Collect"));
    EXPECT_EQ(text("day 1"), "10");
    tapAndWait("close");
    // Every day that the server lists is collected: each shows its own coins.
    reply("/api/User/welcome_bonus", R"({"collected_days":1,"welcome_bonus":[{"coin":"5"}]})");
    tapAndWait("Bonus");
    EXPECT_EQ(text("day 1"), "5");

    // A collect request that gets no answer blocks the button, but not for good: closing and
    // opening the pop-up, as the lambda does, makes it usable again.
    expectAnUnansweredRequestToHoldOnlyUntilShownAgain(collectPath, "Collect", [this] {
        tapAndWait("close");
        tapAndWait("Bonus");
    });
}

TEST_F(SideScreens, ReferralsAreListedAndTheCodeIsSharedThreeWays) {
    openLobby();
    reply("/api/User/reffer_level", R"({"refferearnlog":[
        {"referred_user_id":"31","name":"Vikram","coin":"25","added_date":"2024-03-05 14:07:00"}]})");
    tapAndWait("Invite");
    snapshot("lobby-invite");
    EXPECT_THAT(rows("referrals"), ElementsAre(ElementsAre("31", "Vikram", "25", "2024-03-05 14:07:00")));
    EXPECT_FALSE(shown("no referrals"));
    EXPECT_FALSE(shown("waiting"));
    EXPECT_EQ(text("referral code"), "PLAY0001");
    // The application key goes in the headers, apart from the fields of the form.
    EXPECT_THAT(lastRequest("/api/User/reffer_level").headers,
                Contains(qMakePair(QByteArray("token"), applicationKey)));
    EXPECT_EQ(lastRequest("/api/User/reffer_level").field("level"), "0");

    // The message is made of what the profile brought.
    tap("WhatsApp");
    // The text is form-encoded, with + for each space, while the link inside it is percent-encoded
    // so that its own ? and = stay part of the message.
    EXPECT_THAT(phone.openedUrls.value(0).toStdString(),
                testing::AllOf(testing::HasSubstr("text=Join+me+at+the+tables+-+it+is+all+play+money.+Use"),
                               testing::HasSubstr(QUrl::toPercentEncoding(server.web.address() +
                                                                          "/get-the-app?ref=777-PLAY0001")
                                                      .toStdString())));
    phone.openedUrls.clear();

    // A plus in the stored text must become %2B, as a bare + would be read as a space. The link L
    // gets ?ref=777-PLAY0001 added.
    store().setText(Key::shareText, "A+B");
    store().setText(Key::referralLink, "L");
    tap("WhatsApp");
    tap("Telegram");
    phone.installedPackages << Configuration::build().telegramPackage;
    tap("Telegram");
    tap("E-mail");
    const QString message =
        "A%2BB+Use+Refer+code%3A+PLAY0001%0A+Download+the+app+from%3A+%0AL%3Fref%3D777-PLAY0001";
    EXPECT_THAT(phone.openedUrls,
                ElementsAre(Configuration::build().whatsAppShareUrl + "/send?text=" + message,
                            Configuration::build().telegramShareUrl + "/share/url?url=" + message,
                            "tg://msg?text=" + message,
                            "mailto:?subject=Check%20out%20this%20app%21&body=" +
                                QString(message).replace('+', "%20")));

    tapAndWait("close");
    reply("/api/User/reffer_level", R"({"refferearnlog":[]})");
    tapAndWait("Invite");
    EXPECT_TRUE(shown("no referrals"));
}

/// A form with a picture to pick, and buttons of it that lie beside the desktop's own picker.
struct PickerForm {
    std::string name;
    QString opener;
    // Empty when the opener leads straight to the form, as with Profile; SetUp then skips this
    // tap.
    QString formButton;
    QString field;
    QString picker;
    QStringList beneath;
    /// What shows once the first of them has acted.
    QString answer;
    QString path;

    // GoogleTest finds this friend through its argument and prints the form's name in messages
    // instead of its raw bytes.
    friend void PrintTo(const PickerForm& form, std::ostream* out) { *out << form.name; }
};

const PickerForm pickerForms[] = {
    {"Ticket",
     "Support",
     "New Ticket",
     "description",
     "Screenshot",
     {"Send Ticket", "Cancel"},
     "New Ticket",
     "/api/User/createTicket"},
    {"Profile",
     "profile",
     "",
     "name",
     "Choose Photo",
     {"Choose Avatar"},
     "Use Avatar",
     "/api/user/update_profile"},
};

class DesktopPicker : public LobbyTest,
                      public testing::WithParamInterface<std::tuple<PickerForm, AppDriver::Pointer>> {
protected:
    QQuickWindow& window() { return *SceneManager::instance().currentRoot()->window(); }

    /// The desktop's own picker as Qt draws it over the screen, or none.
    QQuickItem* shownPicker() {
        // Qt keeps its pop-ups in an overlay that is a child of the window's content item, so the
        // search goes down one level there and takes the first visible child.
        for (const QQuickItem* layer : window().contentItem()->childItems()) {
            for (QQuickItem* shown :
                 layer->inherits("QQuickOverlay") ? layer->childItems() : QList<QQuickItem*>())
                if (shown->isVisible())
                    return shown;
        }
        return nullptr;
    }

    /// The shown control of Qt's of that kind, and of that text where one is given, on the overlay.
    QQuickItem& overlayControl(const char* kind, const QString& text = {}) {
        const std::function<QQuickItem*(QQuickItem&)> find = [&](QQuickItem& item) -> QQuickItem* {
            // Matching by inherits takes subclasses too, so asking for QQuickAbstractButton finds
            // push buttons as well as the rows of a drop-down list.
            if (item.isVisible() && item.inherits(kind) && (text.isEmpty() || item.property("text") == text))
                return &item;
            for (QQuickItem* child : item.childItems())
                if (QQuickItem* found = find(*child))
                    return found;
            return nullptr;
        };
        // The search starts at the picker's parent, since a dropped list lies beside the picker on
        // the overlay and not inside it. The picker must be open when this is called.
        if (QQuickItem* control = find(*shownPicker()->parentItem()))
            return *control;
        throw Failure(QString("The picker shows no ") + kind + ' ' + text);
    }
    QQuickItem& pickerButton(const QString& text) { return overlayControl("QQuickAbstractButton", text); }

    static inline const QString typed = "My deposit has not arrived";
    const PickerForm& form = std::get<0>(GetParam());
    // Requests already sent to the form's path when SetUp ends. The tests compare with this count
    // to show that no tap sent the form.
    std::size_t sentBefore = 0;

    /// Opens the form, types into it and picks a picture through the test's gallery, so that a tap that
    /// reaches the form's button sends it.
    void SetUp() override {
        LobbyTest::SetUp();
        // Has to be set before the lobby opens, so that the taps that open and fill the form use
        // the pointer under test too.
        pointer = std::get<1>(GetParam());
        openLobby();
        tapAndWait(form.opener);
        if (!form.formButton.isEmpty())
            tap(form.formButton);
        type(form.field, typed);
        pickPicture(form.picker);
        sentBefore = requests(form.path).size();
    }

    /// Opens the desktop's own picker over the form.
    QQuickItem& showPicker() {
#if __has_feature(address_sanitizer)
        // Qt's software scene graph never frees the textures that it makes for the icons of its own file
        // dialog.
        qtKeepsTheIcons_.emplace();
#endif
        // Until now picking went through the test's gallery; from here the form's button opens the
        // real dialog.
        phone.realPicker = true;
        tap(form.picker);
        advance(0.4s);
        if (QQuickItem* picker = shownPicker())
            return *picker;
        throw Failure("The picker did not open");
    }

private:
#if __has_feature(address_sanitizer)
    // Leak checking is off for this thread while the object lives. As a member it lasts until the
    // fixture is destroyed, so what the dialog allocates later is covered as well.
    std::optional<__lsan::ScopedDisabler> qtKeepsTheIcons_;
#endif
};

TEST_P(DesktopPicker, TakesTheKeysAndTheTapsBesideItWhileOpen) {
    QQuickItem* const picker = &showPicker();
    // Taken in scene coordinates, the ones that the button centres below are compared in.
    const QRectF pickerArea = picker->mapRectToScene(picker->boundingRect());

    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        EXPECT_TRUE(picker->isAncestorOf(window().activeFocusItem())) << "Tab walked the screen beneath";
    }
    press(Qt::Key_Return);
    for (const QString& button : form.beneath) {
        const QPoint beneath = centreOf(item(button));
        // A button under the picker would be covered anyway, so the case counts only if its centre
        // lies outside the picker's area.
        ASSERT_FALSE(pickerArea.contains(beneath)) << button.toStdString() << " must lie beside the picker";
        // The press is checked before the lift, because a button beneath could light up without
        // acting. A whole tap follows for the same point.
        pressDownAt(beneath);
        EXPECT_THAT(pressedButtons(), IsEmpty());
        liftUpAt(beneath);
        tapAt(beneath);
    }
    // The same picker is still open: a press beside it neither closes it nor makes a new one.
    EXPECT_EQ(shownPicker(), picker);
    EXPECT_EQ(text(form.field), typed);
    EXPECT_FALSE(shown(form.answer)) << "a button beneath acted";
    EXPECT_THAT(requests(form.path), SizeIs(sentBefore));

    // The list of kinds of file drops from the picker, and takes a tap of its own.
    QQuickItem& kinds = overlayControl("QQuickComboBox");
    tapAt(centreOf(kinds));
    advance(0.4s);
    tapAt(centreOf(pickerButton("All files (*)")));
    advance(0.4s);
    EXPECT_EQ(kinds.property("currentText").toString(), "All files (*)");

    tapAt(centreOf(pickerButton("Cancel")));
    advance(0.4s);
    EXPECT_FALSE(shownPicker());
    EXPECT_TRUE(logged("No image selected."));
    press(Qt::Key_Tab);
    EXPECT_FALSE(picker->isAncestorOf(window().activeFocusItem())) << "Tab stays in the closed picker";
    tap(form.beneath.front());
    EXPECT_TRUE(shown(form.answer)) << "the form takes taps again";
}

TEST_P(DesktopPicker, TheListOfKindsAndThePickerTakeTheirKeysAndAPressBesideTheListClosesItAlone) {
    QQuickItem& picker = showPicker();
    QQuickItem& kinds = overlayControl("QQuickComboBox");
    const auto chosen = [&] { return kinds.property("currentText").toString(); };
    // The kind chosen at the start, kept so that later checks can tell that a dismissed list
    // changed nothing.
    const QString pictures = chosen();
    const auto listShown = [&] {
        return kinds.property("popup").value<QObject*>()->property("visible").toBool();
    };
    // Each tap on the box lands apart from the last, so that none makes a double tap of them.
    int opened = 0;
    const auto openList = [&] {
        // The count goes up first, so the taps land at -40, +40, -40 and so on: two in a row are
        // always 80 apart.
        tapAt(centreOf(kinds) + QPoint(++opened % 2 == 0 ? 40 : -40, 0));
        advance(0.4s);
        ASSERT_TRUE(listShown());
    };

    // The arrows and Return choose.
    openList();
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    advance(0.4s);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(chosen(), "All files (*)");
    openList();
    // The list reopens at the current choice, so one step up leads back to the kind that was
    // chosen at first.
    press(Qt::Key_Up);
    press(Qt::Key_Return);
    advance(0.4s);
    EXPECT_EQ(chosen(), pictures);

    // Escape closes the list alone.
    openList();
    press(Qt::Key_Escape);
    advance(0.4s);
    EXPECT_FALSE(listShown());
    EXPECT_EQ(shownPicker(), &picker);

    // A press beside the list closes it, and reaches neither the picker's button under it nor the form's
    // beside the picker.
    for (const QPoint beside : {centreOf(pickerButton("Cancel")), centreOf(item(form.beneath.front()))}) {
        openList();
        tapAt(beside);
        advance(0.4s);
        EXPECT_FALSE(listShown());
        EXPECT_EQ(shownPicker(), &picker);
        EXPECT_EQ(chosen(), pictures);
    }
    // With the list closed again, the picker goes on taking the presses beside it.
    tapAt(centreOf(item(form.beneath.front())));
    advance(0.4s);
    EXPECT_EQ(shownPicker(), &picker);
    EXPECT_FALSE(shown(form.answer)) << "a button beneath acted";
    EXPECT_THAT(requests(form.path), SizeIs(sentBefore));

    // Escape closes the picker as well, and is no back key to the form beneath.
    press(Qt::Key_Escape);
    advance(0.4s);
    EXPECT_FALSE(shownPicker());
    EXPECT_TRUE(logged("No image selected."));
    // The typed text is still in its field, so Escape was used up by the picker and did not close
    // the form.
    EXPECT_EQ(text(form.field), typed);
}

INSTANTIATE_TEST_SUITE_P(, DesktopPicker,
                         testing::Combine(testing::ValuesIn(pickerForms), testing::ValuesIn(bothPointers)),
                         [](const auto& info) {
                             // Joins the form's name and the pointer's, so a failing test tells
                             // which pairing it ran.
                             return std::get<0>(info.param).name + pointerName(std::get<1>(info.param));
                         });

} // namespace
