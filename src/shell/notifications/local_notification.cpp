/*
 * Writes a notification's fields on one line, with its time down to the second and without a time
 * zone.
 */
#include "shell/notifications/local_notification.h"

#include "base/format.h"

namespace tessaly::shell {

std::string LocalNotificationData::ToString() const {
  return base::Format("Priority: '{0}', Id: '{1}', Title: '{2}', Body: '{3}', LargeIcon: '{4}', TimeToShow: '{5}'",
                      Priority, Id, Title, Body, LargeIcon, TimeToShow.ToString("yyyy-MM-dd HH:mm:ss"));
}

}  // namespace tessaly::shell
