#include "lobby/messages/notification_manager.h"

#include "foundation/net/api_manager.h"
#include "foundation/pictures/image_util.h"
#include "foundation/text/date_text.h"
#include "foundation/ui/common_util.h"

void NotificationManager::onCreate() {
    connect(list, &RowList::rowTapped, this,
            [this](int row) { guarded([&] { startSequence(GetImage(notifications_.at(row).image)); }); });
}

Task NotificationManager::listNotifications() {
    const auto reply = co_await APIManager::Instance().Post<ResponseDataNotification>(
        Configuration::APIUrl() + "User/getNotifications", signedInForm());

    notifications_.clear();
    if (reply.code == ReplyCode::Ok)
        notifications_ = reply.notification;
    else
        CommonUtil::ShowToast(reply.message);

    list->setRows(numberedRows(notifications_, [](const Notifications& notification) {
        return Row{notification.msg, DateText::displayOrSent(notification.added_date)};
    }));
    NOdata->setActive(notifications_.empty());
}

Task NotificationManager::GetImage(QString image) {
    const Sprite downloaded = co_await ImageUtil::Instance().GetSpriteFromURLAsync(
        Configuration::NotificationBannerImage() + image);
    picture->setSprite(downloaded);
    notificationbannerimg->setActive(true);
}
