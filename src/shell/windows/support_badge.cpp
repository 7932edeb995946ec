/*
 * Feeds one callback with unread counts: the desk's updates go straight to it, while `Refresh`,
 * which also runs when the desk closes, repeats the count the desk already holds.
 */
#include "shell/windows/support_badge.h"

#include "core/di/project_context.h"
#include "platform/support/support_desk.h"

namespace tessaly::shell {

SupportBadge::SupportBadge(std::function<void(int)> showCount)
    : _zendesk(core::ProjectContext::GetInstance<platform::IZorZendesk>()), _showCount(std::move(showCount)) {
  _zendesk->UpdateMessagesCount.Subscribe(this, _showCount);
  _zendesk->ZendeskClosed.Subscribe(this, &SupportBadge::Refresh);
}

void SupportBadge::Refresh() {
  _showCount(_zendesk->MessagesCount());
}

void SupportBadge::RequestCount() {
  _zendesk->RequestUnreadMessagesCount();
}

}  // namespace tessaly::shell
