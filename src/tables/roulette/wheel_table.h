#pragma once

#include "engine/net/socket_io.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "foundation/net/api_manager.h"
#include "foundation/text/money.h"

/// What the controllers of the two wheel tables share: a connection that only listens, the header, the way
/// out, and the handling of their requests and of the stored wallet.
class WheelTable : public Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(Picture, playerPicture)
    SCENE_REF(Label, playerName)
    SCENE_REF(Toggle, musicToggle)
    SCENE_REF(Toggle, soundToggle)

public:
    /// What is empty or no number counts 0.
    static Money storedWallet();

protected:
    static void storeWallet(Money wallet);

    /// Posts a signed-in form. Gives nothing, and logs why, when no readable reply came.
    template <class Reply>
    static Async<std::optional<Reply>> ask(QString url, Form fields) {
        const HttpResponse response = co_await postWebForm(url, signedInForm(fields));
        std::optional<Reply> reply;
        if (response.succeeded())
            guarded([&] { reply = parseRecord<Reply>(response.body); });
        else
            Log::error("Error: " + response.error);
        co_return reply;
    }

    void fillHeader();
    /// Opens the connection, which a disconnect closes for good. Add the handlers to the socket at once.
    Socket& listenTo(const QString& path);
    void leave();

private:
    std::unique_ptr<SocketManager> Manager;
};
