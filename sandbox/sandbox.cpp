/*
 * Ties the services to the web server. Each service is built with the sandbox and registers its
 * handlers through post, postSignedIn or get. A signed-in post passes two checks in turn, first
 * the application key and then the user's id and token, before its handler sees the user's row.
 * Failures come back as JSON with a code.
 */
#include "sandbox/sandbox.h"

#include "sandbox/accounts.h"
#include "sandbox/cashier.h"
#include "sandbox/history.h"
#include "sandbox/lobby.h"
#include "sandbox/pictures.h"
#include "sandbox/tables/andar_bahar_plus.h"
#include "sandbox/tables/dragon_tiger.h"
#include "sandbox/tables/roulette.h"
#include "sandbox/tables/three_wheel.h"

namespace sandbox {

// The two inserts replace fields of the same name, so a caller cannot set its own "message" or
// "code" through the fields.
QJsonObject accepted(QJsonObject fields, const QString& message) {
    fields.insert("message", message);
    fields.insert("code", 200);
    return fields;
}

QJsonObject refused(const QString& message, int code) {
    return {{"message", message}, {"code", code}};
}

// The clock, database, books and servers are members and exist before this body runs, so the
// services may use them in their constructors.
Sandbox::Sandbox(Options options) : options(std::move(options)) {
    add<Pictures>();
    add<Accounts>();
    add<Cashier>();
    add<History>();
    add<Lobby>();
    add<DragonTiger>();
    add<AndarBaharPlus>();
    add<Roulette>();
    add<ThreeWheel>();
}

void Sandbox::post(const QString& path, std::function<QJsonObject(const Request&)> handler) {
    web.route(path, [this, handler = std::move(handler)](const Request& request, const Respond& respond) {
        const bool isKnownApp = request.isPost && request.header("Token") == options.applicationKey;
        respond(Response::json(isKnownApp ? handler(request) : refused("Invalid application key", 401)));
    });
}

void Sandbox::postSignedIn(const QString& path, std::function<QJsonObject(Row&, const Request&)> handler) {
    post(path, [this, handler = std::move(handler)](const Request& request) {
        // Some forms name the user in "user_id" and others in "id". If both are present, "user_id"
        // counts.
        const QString id = request.field(request.fieldNames().contains("user_id") ? "user_id" : "id");
        // Id and token must match in the same row, so a token that has since been replaced ends in
        // code 411.
        Row* user = db.find("users", {{"id", id}, {"token", request.field("token")}});
        return user ? handler(*user, request) : refused("You are signed in on another device", 411);
    });
}

void Sandbox::get(const QString& path, std::function<Response(const Request&)> handler) {
    web.route(path, [handler = std::move(handler)](const Request& request, const Respond& respond) {
        respond(handler(request));
    });
}

} // namespace sandbox
