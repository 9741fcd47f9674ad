#pragma once
// The working state of the e-filing log window, shared by its files: the
// scope and filter, the two lists and their orders, the e-mail tab's texts,
// the server's lock, and the routines of each topic.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "main/common/paged_list.h"
#include "main/efiling/eflog_rules.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

class EfLogFilterBar;

enum EfLogRight { EFLOG_RIGHT_ACCESS = 1, EFLOG_RIGHT_DELETE = 2, EFLOG_RIGHT_RESUBMIT = 4, EFLOG_RIGHT_AUTHORISE = 8 };

struct EfLog {
  explicit EfLog(rt::ui::Window& window);
  ~EfLog();

  rt::ui::Window& w;
  std::string companyText = "0";
  int32_t company = 0;
  bool server = false;
  uint32_t rights = 0;
  bool locked = false;

  // Scope and filter.
  int filter = efiling::FILTER_ALL;
  int showAll = 0, showHidden = 0, sendOnOpen = 1;
  std::vector<std::string> filterCaptions;
  std::unique_ptr<EfLogFilterBar> bar;

  // The instruction list and the history of the highlighted instruction.
  efiling::LogSort sort;
  bool transDescending = false;
  common::PagedList<> list, trans;
  rt::ui::ListRows rows, transRows;
  std::string caption, status;

  // The e-mail tab of a received e-mail.
  std::string from, to, subject, dateText, timeText, emailText;

  // eflog_lists.cpp
  void reload(bool fromTop = false);
  void showTransactions();
  void showHistoryTab(const efiling::LogRow& r);
  void countFilters();
  void setHeadings(bool restore = false);
  void headingClicked(int column);
  void transHeadingClicked();
  void keyTyped(int key, const std::string& typed);
  void scrolled(int control, int code, long long param);
  bool highlighted();
  void setButtons(const efiling::LogRow& r);

  // eflog_commands.cpp
  void command(int control);
  void reports();
  void transPopup();

  // eflog_server.cpp
  bool serverPasswordGiven();
  void largeLogWarning();
  void refreshStatus();
  void lock(bool on);
  void unlock();
  void timer();
  void runCycle(const char* mode);
  void title();
};

}  // namespace tq
