#pragma once

#include "sandbox/sandbox.h"

namespace sandbox {

/// What the lobby shows and saves: banners, forms, notifications, tickets, the welcome bonus and the web
/// pages.
class Lobby : public Service {
public:
    explicit Lobby(Sandbox& sandbox);

private:
    void serveSettings();
    void serveForms();
    void serveMessages();
    void serveWelcomeBonus();
    void servePages();

    /// Copies a form's texts and pictures into the user's one row of a table.
    QJsonObject saveForm(const QString& table, const Row& user, const Request& request,
                         const QStringList& pictures);

    Sandbox& sandbox_;
};

} // namespace sandbox
