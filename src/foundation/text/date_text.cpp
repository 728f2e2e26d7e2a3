#include "foundation/text/date_text.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

std::optional<QString> DateText::display(const QString& serverDate) {
    // Not a QDateTime: that would refuse an hour which the device's own time zone skips.
    static const QRegularExpression form(R"(\A(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)\z)");
    const auto match = form.match(serverDate);
    const auto number = [&match](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QLocale::c().toString(date, u"dd-MMM-yy") + '\n' + QLocale::c().toString(time, u"hh:mm AP");
}
