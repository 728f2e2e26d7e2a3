#include "lobby/messages/ticket_manager.h"

#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/session/sprite_manager.h"
#include "foundation/text/date_text.h"
#include "foundation/ui/common_util.h"
#include "lobby/lobby_records.h"

namespace {

const QHash<QString, QString> statusNames{{"0", "Pending"}, {"1", "Processing"}, {"2", "Resolved"}};
const QHash<QString, QString> categoryNames{{"1", "Withdraw"}, {"2", "Deposit"}, {"3", "Others"}};

Row rowOf(const Ticket& ticket) {
    return {ticket.description, statusNames.value(ticket.status, "Unknown"),
            categoryNames.value(ticket.category, "Unknown"),
            DateText::display(ticket.added_date).value_or("Invalid Date")};
}

} // namespace

void TicketManager::onEnable() {
    ResetTicketImage();
    startStep(DisplayTicketsAsync());
}

void TicketManager::ResetTicketImage() {
    descriptionField->clear();
    ticketImage->setSource(defaultImage);
    ticketlogoImage->setActive(true);
    SpriteManager::Instance().base64forimgticket.clear();
}

void TicketManager::OnUpdateTicketImageButtonClick(const QString& target) {
    ImageUtil::Instance().OpenGallery(target, ticketImage, ticketlogoImage);
    ticketImage->parentNode()->setActive(true);
}

void TicketManager::GenerateTicket() {
    const QString categoryNumber = categoryNames.key(categoryLabel->text());
    if (passes({{descriptionField->text().trimmed().isEmpty(), "Please Enter Description and Screenshot"},
                {ticketlogoImage->isActive(), "Please upload Screenshot"},
                {categoryNumber.isEmpty(), "Invalid Category"}}))
        startStep(createTicket(categoryNumber));
}

Task TicketManager::DisplayTicketsAsync() {
    generateTicketPanel->setActive(false);
    try {
        const auto reply = co_await APIManager::Instance().Post<TicketRootObject>(
            Configuration::APIUrl() + "User/getTickets", signedInForm());
        content->clear();
        noData->setActive(!reply.tickets || reply.tickets->empty());
        if (!reply.tickets)
            throw Failure("The reply has no list of tickets");
        content->setRows(numberedRows(*reply.tickets, rowOf));
    } catch (const Failure& failure) {
        Log::error(QStringLiteral("Failed to fetch tickets: ") + failure.what());
    }
}

Task TicketManager::createTicket(QString categoryNumber) {
    try {
        const auto reply = co_await APIManager::Instance().Post<messageprint>(
            Configuration::APIUrl() + "User/createTicket",
            signedInForm({{"description", descriptionField->text()},
                          {"category", categoryNumber},
                          {"img", SpriteManager::Instance().base64forimgticket}}));
        CommonUtil::ShowToast(reply.message);
        co_await DisplayTicketsAsync();
    } catch (const Failure& failure) {
        Log::error(QStringLiteral("Failed to create ticket: ") + failure.what());
    }
}
