/*
 * Shows the service messages that apply now, with read marks, after refreshing the messages file.
 * `ShowServiceMsg` downloads the file, opens INFO and INFOREAD, and either opens the window only
 * when messages are unread or tells the user there are none. After each mark change the window
 * rebuilds its rows and messages from INFO through `load`. A timer marks the highlighted message
 * read once it has stayed highlighted for `kReadAfter`. Messages with a build value are left out
 * by toggle, by the timer and by Mark all as Read.
 */
#include "main/service_messages/ShowServiceMsg.h"

#include <cstdlib>
#include <mutex>
#include <vector>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/settings/info.h"
#include "dictionary/tables/settings/inforead.h"
#include "functions/events/CHECKUNREADSERVICEMSG.h"
#include "main/common/ShellOpenFile.h"
#include "main/common/choice_message.h"
#include "main/common/standard_warning.h"
#include "main/service_messages/DownloadServiceMessages.h"
#include "main/service_messages/service_message_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/picture.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

// clockSource replaces `rt::clockNow` for the highlight timing when set. The mutex guards it
// between `setServiceMessageClock` and `clockValue`.
std::mutex clockMutex;
std::function<int32_t()> clockSource;

int32_t clockValue() {
  std::lock_guard<std::mutex> lock(clockMutex);
  return clockSource ? clockSource() : rt::clockNow();
}

// 300 hundredths of a second is three seconds.
constexpr int32_t kReadAfter = 300;  // hundredths of a second highlighted
constexpr rt::ui::Colour kBand = rt::ui::rgb(238, 241, 255);

// One per listed row, in the same order, so row n is messages_[n - 1].
struct Message {
  int32_t id = 0;
  bool hasBuild = false;
  bool read = false;
  std::string link, narrative;
};

// The read mark of a message: true when its INFOREAD record says 1.
bool isRead(int32_t id) {
  INFOREAD.clear();
  INF1.INFOID = id;
  return INFOREAD.get(INF1.INFOIDKEY) == 0 && INF1.READ == 1;
}

// Updates the message's INFOREAD record when it exists, and otherwise adds one.
void setRead(int32_t id, uint8_t read) {
  INFOREAD.clear();
  INF1.INFOID = id;
  if (INFOREAD.get(INF1.INFOIDKEY) == 0) {
    INF1.READ = read;
    INFOREAD.put();
  } else {
    INFOREAD.clear();
    INF1.INFOID = id;
    INF1.READ = read;
    INFOREAD.add();
  }
}

// Empties every read mark by deleting and recreating the file, so every message reads as unread
// until marked again.
void recreateReadMarks() {
  INFOREAD.close();
  INFOREAD.remove();
  INFOREAD.create();
  INFOREAD.open();
}

class ServiceMessagesWindow {
 public:
  void run();

 private:
  bool load();  // false after a read error (the window closes)
  void highlight(int row);
  void toggle(int row);

  rt::ui::Window w_{"Service Messages and Announcements", "ShowServiceMsg"};
  rt::ui::ListRows rows_;
  std::vector<Message> messages_;
  // current_ is the highlighted row. highlightedAt_ is the clock value in hundredths of a second
  // from when that row was highlighted, and the timer measures from it.
  int current_ = 0;  // 1-based highlighted row, 0 none
  int32_t highlightedAt_ = 0;
  long long displayed_ = 0, unread_ = 0;
  std::string narrative_;
};

// Walks INFO in REVDATETITLEKEY order and keeps only the messages that `serviceMessageApplies`
// accepts. It builds rows and messages in step and counts what is shown and what is unread. A read
// error gives false.
bool ServiceMessagesWindow::load() {
  const int32_t today = rt::today(), now = rt::clockNow();
  std::vector<rt::ui::Row> out;
  messages_.clear();
  displayed_ = unread_ = 0;
  INFO.clear();
  if (INFO.set(INF.REVDATETITLEKEY) != 0) {
    STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Info");
    return false;
  }
  for (;;) {
    int rc = INFO.next();
    if (rc == rt::kRecordNotAvailable) break;
    if (rc != 0) {
      STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Info");
      return false;
    }
    if (!serviceMessageApplies(INF, today, now)) continue;
    Message m;
    m.id = INF.ID;
    m.hasBuild = !INF.BUILD.blank();
    m.read = isRead(INF.ID);
    m.link = INF.WEBLINK.clip();
    m.narrative = INF.NARRATIVE.str();
    rt::ui::Row row;
    row.key = INF.ID;
    row.cells.push_back({INF.DATE ? rt::format(int64_t(INF.DATE), "@d06") : std::string()});
    row.cells.push_back({INF.TITLE.clip()});
    // out.size() is taken before the push, so the second, fourth and later even rows are shaded.
    if (!BROWSEBARS && out.size() % 2 == 1)
      for (auto& c : row.cells) c.bg = kBand;
    out.push_back(std::move(row));
    ++displayed_;
    if (!m.read) ++unread_;
    messages_.push_back(std::move(m));
  }
  rows_.replace(std::move(out));
  return true;
}

// An out-of-range row falls back to the first row, or to none when the list is empty: row 5 with 3
// messages becomes 1. Highlighting restarts the three-second wait.
void ServiceMessagesWindow::highlight(int row) {
  if (row < 1 || row > int(messages_.size())) row = messages_.empty() ? 0 : 1;
  current_ = row;
  highlightedAt_ = clockValue();
  if (!row) {
    w_.disable(SVCMSG_MARK);
    w_.disable(SVCMSG_LINK);
    narrative_.clear();
    return;
  }
  w_.selectRow(SVCMSG_LIST, row);
  const Message& m = messages_[row - 1];
  w_.setText(SVCMSG_DETAILSPROMPT, m.read ? "Details of highlighted message (read):"
                                          : "Details of highlighted message (unread):");
  w_.setText(SVCMSG_MARK, m.read ? "Mark highlighted message as unread" : "Mark highlighted message as read");
  w_.enable(SVCMSG_MARK, !m.hasBuild);
  w_.enable(SVCMSG_LINK, !m.link.empty());
  narrative_ = m.narrative;
}

// Flips only the stored mark. The in-memory flag changes when the caller's refresh reloads the
// messages.
void ServiceMessagesWindow::toggle(int row) {
  if (row < 1 || row > int(messages_.size()) || messages_[row - 1].hasBuild) return;
  setRead(messages_[row - 1].id, messages_[row - 1].read ? 0 : 1);
}

void ServiceMessagesWindow::run() {
  using namespace rt::ui;
  w_.at({0, 0, 300, 230}).flags(WF_SYSTEM_MENU | WF_RESIZABLE | WF_CENTRED).timer(50);
  w_.add(Kind::Sheet, SVCMSG_SHEET, "", {4, 4, 292, 222}).anchor(ANCHOR_GROW);
  w_.add(Kind::Tab, SVCMSG_TAB, "Service Messages", {}).parent(SVCMSG_SHEET);
  w_.add(Kind::List, SVCMSG_LIST, "", {10, 22, 280, 90})
      .parent(SVCMSG_TAB)
      .anchor(ANCHOR_GROW)
      .column({.heading = "Date", .width = 48, .align = Align::Centre, .tip = "Date"})
      .column({.heading = "Message", .width = 229, .align = Align::Left, .tip = "Mesage"})
      .rows(rows_);
  w_.add(Kind::String, SVCMSG_COUNT_PROMPT, "Messages:", {10, 114, 40, 10}).parent(SVCMSG_TAB);
  w_.add(Kind::String, SVCMSG_COUNT, "", {50, 114, 30, 10}).parent(SVCMSG_TAB).use(displayed_);
  w_.add(Kind::Prompt, SVCMSG_UNREAD_PROMPT, "Unread:", {90, 114, 30, 10}).parent(SVCMSG_TAB);
  w_.add(Kind::String, SVCMSG_UNREAD, "", {120, 114, 30, 10}).parent(SVCMSG_TAB).use(unread_);
  w_.add(Kind::Button, SVCMSG_MARKALL, "Mark all messages as read/unread", {10, 126, 136, 14})
      .parent(SVCMSG_TAB)
      .tip("Mark all messagesas read or unread");
  w_.add(Kind::Button, SVCMSG_MARK, "Mark highlighted message as read", {150, 126, 140, 14})
      .parent(SVCMSG_TAB)
      .tip("Click to mark the highlighted message as read/unread");
  w_.add(Kind::Prompt, SVCMSG_DETAILSPROMPT, "Details of highlighted message (unread):", {10, 144, 200, 10})
      .parent(SVCMSG_TAB);
  w_.add(Kind::Text, SVCMSG_NARRATIVE, "", {10, 154, 280, 44}).parent(SVCMSG_TAB).flags(CF_READONLY).use(narrative_);
  w_.add(Kind::Button, SVCMSG_LINK, "Open Associated Web Link", {10, 200, 110, 14})
      .parent(SVCMSG_TAB)
      .tip("Click to open web link associated with highlighted message");
  w_.add(Kind::String, SVCMSG_AUTOOPEN_TEXT,
         "This window will automatically open when starting the software if there are any unread messages",
         {124, 200, 120, 20})
      .parent(SVCMSG_TAB);
  w_.add(Kind::Button, SVCMSG_CLOSE, "Close", {246, 206, 44, 14}).parent(SVCMSG_TAB).flags(CF_CANCEL);
  // A read error means the window never opens.
  if (!load()) return;
  w_.open();
  highlight(1);
  // Reloads while keeping the highlighted row, clamped to the new count. `highlight` refreshes the
  // texts, but the old time is put back so a refresh does not restart the wait. A read error
  // closes the window.
  auto refresh = [this] {
    int row = current_;
    if (!load()) {
      w_.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
    current_ = row;
    if (current_ > int(messages_.size())) current_ = int(messages_.size());
    if (current_) {
      w_.selectRow(SVCMSG_LIST, current_);
      int32_t at = highlightedAt_;
      highlight(current_);
      highlightedAt_ = at;
    }
  };
  for (;;) {
    rt::Event e = w_.accept();
    if (e.code == rt::EVENT_NONE) break;
    switch (e.code) {
      case rt::EVENT_NEWSELECTION:
        if (e.control == SVCMSG_LIST) highlight(w_.selectedRow(SVCMSG_LIST));
        break;
      case rt::EVENT_ACCEPTED:
        if (e.control == SVCMSG_LIST) {  // a double click toggles the read mark
          toggle(w_.selectedRow(SVCMSG_LIST));
          refresh();
        } else if (e.control == SVCMSG_MARK) {
          toggle(current_);
          refresh();
        } else if (e.control == SVCMSG_LINK && current_) {
          // Only a plain http or https address reaches the desktop.
          const std::string& link = messages_[current_ - 1].link;
          if (safeWebLink(link)) ShellOpenFile(0, link, 0);
        } else if (e.control == SVCMSG_MARKALL) {
          int choice = choiceMessage("Mark all messages as read/unread", "Service Messages",
                                     "Mark all as Read|Mark all as Unread|Cancel");
          // All marks are cleared, then every INFO row without a build is marked read, including
          // rows that `load` does not list.
          if (choice == 1) {
            recreateReadMarks();
            INFO.clear();
            INFO.set();
            while (INFO.next() == 0)
              if (INF.BUILD.blank()) setRead(INF.ID, 1);
            refresh();
          } else if (choice == 2) {
            // The highlight time is reset so the highlighted message is not marked read again
            // straight away.
            recreateReadMarks();
            highlightedAt_ = clockValue();
            refresh();
          }
        } else if (e.control == SVCMSG_CLOSE) {
          w_.post(rt::EVENT_CLOSEWINDOW);
        }
        break;
      case rt::EVENT_TIMER:
        if (current_) {
          const Message& m = messages_[current_ - 1];
          int32_t elapsed = clockValue() - highlightedAt_;
          // The clock counts hundredths within a day, 8640000 in all. A highlight at 8639900 and a
          // reading of 100 give -8639800, which becomes 200, two seconds.
          if (elapsed < 0) elapsed += 8640000;  // past midnight
          if (!m.hasBuild && !m.read && elapsed >= kReadAfter) {
            setRead(m.id, 1);
            refresh();
          }
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace

// An empty function returns the timing to `rt::clockNow`.
void setServiceMessageClock(std::function<int32_t()> clock) {
  std::lock_guard<std::mutex> lock(clockMutex);
  clockSource = std::move(clock);
}

void ShowServiceMsg(uint8_t onlyWhenUnread) {
  DownloadServiceMessages();
  rt::TableUse info(INFO, rt::AccessMode::ReadOnlyShared);
  rt::TableUse read(INFOREAD);
  if (onlyWhenUnread) {
    if (CHECKUNREADSERVICEMSG() == 0) return;
  } else if (INFO.records() <= 0) {
    rt::message("There are currently no service messages.", "Service Messages", rt::Icon::Information,
                rt::BUTTON_OK);
    return;
  }
  ServiceMessagesWindow().run();
}

namespace {
// p1 is read as an integer, and nonzero means open only when messages are unread. Both
// registrations share this entry.
void byName(const rt::ThreadParameters& p) { ShowServiceMsg(uint8_t(std::atoi(p.p1.c_str()))); }
ProcedureRegistration reg("ShowServiceMsg", byName);
ProcedureRegistration regMessages(proc::ShowServiceMessages, byName);
}  // namespace

}  // namespace tq
