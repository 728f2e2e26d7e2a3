/*
 * Registers the lobby's paths from the constructor, one group at a time. The handlers keep what
 * they learn in database rows: the user's own row, one row per user in each form table, and a row
 * for each ticket. Pictures go through the Pictures service, and the rows here hold just the file
 * name that it returns. That service is looked up when a request arrives, not during construction.
 * Ticket progress and the bonus day both follow the sandbox clock.
 */
#include "sandbox/lobby.h"

#include "sandbox/pictures.h"

namespace sandbox {
namespace {

// The coins for each collected day, in order. The length is also the limit on collecting, so
// adding an entry adds a day to both bonus replies.
constexpr std::array bonusDays{10, 20, 30, 50, 75, 100, 250};

// Switches on every game listed, including ones that the sandbox has no table for. The values are
// texts, "1" for on, and not booleans.
QJsonObject gameSwitches() {
    QJsonObject switches{{"id", "1"}, {"maintainance", "0"}};
    for (const char* game : {"teen_patti",
                             "dragon_tiger",
                             "andar_bahar",
                             "point_rummy",
                             "pool_rummy",
                             "deal_rummy",
                             "seven_up_down",
                             "car_roulette",
                             "jackpot_teen_patti",
                             "animal_roulette",
                             "color_prediction",
                             "color_prediction_vertical",
                             "poker",
                             "head_tails",
                             "red_vs_black",
                             "ludo_online",
                             "bacarate",
                             "jhandi_munda",
                             "roulette",
                             "tournament_rummy",
                             "Aviator",
                             "aviator_vertical",
                             "Lottery"})
        switches.insert(game, "1");
    return switches;
}

} // namespace

Lobby::Lobby(Sandbox& sandbox) : sandbox_(sandbox) {
    serveSettings();
    serveForms();
    serveMessages();
    serveWelcomeBonus();
    servePages();
}

// The banner, notification and avatar values are bare file names. The Pictures service resolves
// them when the client fetches them from one of its folders.
void Lobby::serveSettings() {
    sandbox_.postSignedIn("/api/user/setting", [](Row&, const Request&) {
        QJsonArray banners;
        for (const char* name : {"banner_tables.png", "banner_bonus.png", "banner_friends.png"})
            banners.append(QJsonObject{{"banner", name}});
        return accepted({{"app_banner", banners},
                         {"notification_image", "welcome.png"},
                         {"avatar", QJsonArray::fromStringList(Pictures::avatars())},
                         {"setting", QJsonObject{{"id", "1"}}}});
    });
    // Needs the application key but no login, unlike its neighbours, because the simulated players
    // are the same for everyone.
    sandbox_.post("/api/User/randomBoatUsers",
                  [](const Request&) { return accepted({{"List", Pictures::bots()}}); });
    sandbox_.postSignedIn("/api/user/game_on_off",
                          [](Row&, const Request&) { return accepted({{"game_setting", gameSwitches()}}); });
}

void Lobby::serveForms() {
    // Name and email are overwritten with what the form holds, whereas the picture changes only if
    // a new one was accepted. An upload that is no picture gives "", and the old portrait then
    // stays.
    sandbox_.postSignedIn("/api/user/update_profile", [this](Row& user, const Request& request) {
        user.update({{"name", request.field("name")}, {"email", request.field("email")}});
        if (const QString name = sandbox_.service<Pictures>().upload(request.field("profile_pic"));
            !name.isEmpty())
            user.set("profile_pic", name);
        return accepted();
    });
    sandbox_.postSignedIn("/api/user/update_bank_details", [this](Row& user, const Request& request) {
        // The names in braces are the fields that hold Base64 pictures. Any field not named there
        // is stored as plain text.
        return saveForm("bank_details", user, request, {"passbook_img", "crypto_qr"});
    });
    sandbox_.postSignedIn("/api/user/update_kyc", [this](Row& user, const Request& request) {
        return saveForm("kyc", user, request, {"aadhar_img", "pan_img"});
    });
}

void Lobby::serveMessages() {
    sandbox_.postSignedIn("/api/User/getNotifications", [](Row& user, const Request&) {
        // Holds the user by reference, which is fine only because it is used up before the handler
        // returns. The notes carry the user's own sign-up row date, so they do not look newer on
        // each request.
        const auto note = [&user](const char* text, const char* image) {
            return QJsonObject{{"msg", text}, {"image", image}, {"added_date", user["added_date"]}};
        };
        return accepted(
            {{"notification",
              QJsonArray{note("Welcome! Your wallet holds play money, so try every table.", "welcome.png"),
                         note("A bonus waits for you on each of your first seven days.", "banner_bonus.png"),
                         note("Invite a friend and earn 100 when they sign up.", "banner_friends.png")}}});
    });

    sandbox_.postSignedIn("/api/User/getTickets", [this](Row& user, const Request&) {
        return accepted({{"tickets", toJson(sandbox_.db.where("tickets", {{"user_id", user.id()}}))}});
    });
    sandbox_.postSignedIn("/api/User/createTicket", [this](Row& user, const Request& request) {
        // The two timers below keep this reference after the reply has gone out, so the row must
        // stay where it is in memory until the second one has run.
        Row& ticket =
            sandbox_.db.add("tickets", {{"user_id", user.id()},
                                        {"description", request.field("description")},
                                        {"category", request.field("category")},
                                        {"img", sandbox_.service<Pictures>().upload(request.field("img"))},
                                        {"status", "0"}});
        // Both delays count from the creation of the ticket, not from one another: the status is
        // "0" at first, "1" after 20 s and "2" after 60 s.
        sandbox_.clock.after(20s, [&ticket] { ticket.set("status", "1"); });
        sandbox_.clock.after(60s, [&ticket] { ticket.set("status", "2"); });
        return accepted({}, "Your ticket has been created");
    });

    sandbox_.postSignedIn("/api/User/reffer_level", [this](Row& user, const Request&) {
        return accepted(
            {{"refferearnlog", toJson(sandbox_.db.where("referrals", {{"user_id", user.id()}}))}});
    });
}

// Two fields of the user's row carry the state: "bonus_days" counts the bonuses collected so far,
// and "bonus_date" is the day of the latest one. A skipped day costs nothing, because the count
// only moves on when a bonus is collected.
void Lobby::serveWelcomeBonus() {
    // Gives the date as ISO text, so that it can be compared directly with the stored
    // "bonus_date". Both handlers must use this same form.
    const auto today = [this] { return sandbox_.clock.now().date().toString(Qt::ISODate); };

    sandbox_.postSignedIn("/api/User/welcome_bonus", [today](Row& user, const Request&) {
        QJsonArray days;
        // The list is still without the current entry when its size is read, so the ids run from
        // "1" to "7".
        for (const int coins : bonusDays)
            days.append(
                QJsonObject{{"id", QString::number(days.size() + 1)}, {"coin", QString::number(coins)}});
        return accepted({{"welcome_bonus", days},
                         {"collected_days", user.number("bonus_days")},
                         {"today_collected", user["bonus_date"] == today() ? "1" : "0"}});
    });
    sandbox_.postSignedIn("/api/User/collect_welcome_bonus", [this, today](Row& user, const Request&) {
        const qint64 collected = user.number("bonus_days");
        // This check must come before the index into bonusDays below. With 6 collected, the entry
        // 250 is paid and the count becomes 7; the next request stops here.
        if (collected >= std::ssize(bonusDays))
            return refused("You have collected every welcome bonus");
        if (user["bonus_date"] == today())
            return refused("Today's bonus is already collected");
        // The local count keeps its old value, so it still picks the right entry after the row has
        // moved on. From 0 collected, the row now says 1 and bonusDays[0] pays 10.
        user.set("bonus_days", collected + 1);
        user.set("bonus_date", today());
        sandbox_.books.move(user, rupees(bonusDays[collected]), "Welcome bonus", {}, Books::Purse::Bonus);
        return accepted({}, QStringLiteral("You collected %1").arg(bonusDays[collected]));
    });
}

void Lobby::servePages() {
    const auto page = [this](const QString& path, const QString& title, const QString& text) {
        // Title and text are captured by value, because the handler outlives the references passed
        // in.
        sandbox_.get(path, [=](const Request&) { return Response::html(title, "<p>" + text); });
    };
    // Each of the two pages answers both with and without the ".php" ending.
    for (const QString ending : {"", ".php"}) {
        page("/terms-conditions" + ending, "Terms and conditions",
             "Nothing here can be won, lost or paid out.");
        page("/privacy-policy" + ending, "Privacy policy",
             "What you enter stays in one file on this computer.");
    }
    page("/get-the-app", "Get the app", "A real server would offer the download here.");
}

// Works for any table keyed by "user_id". A second form updates the fields that it brings and
// leaves the row's other fields as they were.
QJsonObject Lobby::saveForm(const QString& table, const Row& user, const Request& request,
                            const QStringList& pictures) {
    Row* row = sandbox_.db.find(table, {{"user_id", user.id()}});
    if (!row)
        row = &sandbox_.db.add(table, {});
    for (const auto& [name, value] : request.form) {
        // The login token comes with every signed-in form but is no part of the details, so it is
        // not copied. A listed picture is replaced by its file name, or by "" when it cannot be
        // read as a picture.
        if (name != "token")
            row->set(name, pictures.contains(name) ? sandbox_.service<Pictures>().upload(value) : value);
    }
    return accepted({}, "Your details have been saved");
}

} // namespace sandbox
