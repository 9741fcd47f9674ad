#pragma once
// ShowServiceMsg: the "Service Messages and Announcements" window. Downloads
// the current messages, lists those that apply to this installation (unread
// ones first marked), shows the highlighted message's text, opens its web
// link, and keeps this workstation's read marks.
#include <cstdint>
#include <functional>

namespace tq {

enum ServiceMsgControls : int {
  SVCMSG_SHEET = 1,
  SVCMSG_TAB,
  SVCMSG_LIST,
  SVCMSG_MARKALL,
  SVCMSG_MARK,
  SVCMSG_LINK,
  SVCMSG_DETAILSPROMPT,
  SVCMSG_NARRATIVE,
  SVCMSG_COUNT_PROMPT,
  SVCMSG_COUNT,
  SVCMSG_UNREAD_PROMPT,
  SVCMSG_UNREAD,
  SVCMSG_CLOSE,
  SVCMSG_AUTOOPEN_TEXT,
};

// With `onlyWhenUnread` the window opens only when an applicable message is
// unread; without it an empty message file gives "There are currently no
// service messages.".
void ShowServiceMsg(uint8_t onlyWhenUnread);

// The clock (hundredths of a second since midnight) that times the automatic
// read mark; tests replace it. Null puts the system clock back.
void setServiceMessageClock(std::function<int32_t()> clock);

}  // namespace tq
