#pragma once
// A small list window and its form over an in-memory table of companies, the
// shape every browse and form of the programs takes: the list on a thread of
// its own, the form started on another thread, a refresh posted back.
#include <mutex>
#include <string>
#include <vector>

#include "runtime/core/thread.h"
#include "runtime/ui/window.h"

namespace fixture {

struct Company {
  long long id = 0;
  std::string name, regNo;
};

// The table both threads use.
struct Companies {
  std::mutex mutex;
  std::vector<Company> rows;
  long long nextId = 1;
  std::vector<Company> snapshot() {
    std::lock_guard<std::mutex> lock(mutex);
    return rows;
  }
};

Companies& table();

enum Ids {
  LIST = 1, INSERT, CHANGE, DELETE, CLOSE, SHEET, TAB1, TAB2, COUNT,  // list window
  NAME = 20, REGNO, TYPE, TYPE_LTD, TYPE_PLC, DORMANT, OK, CANCEL,   // form
  MENU_FILE = 100, MENU_LIST, MENU_EXIT,
};

constexpr int REFRESH = rt::EVENT_USER + 1;

// The list window; p1: its number of columns (2 when blank).
void CompanyList(const rt::ThreadParameters&);
// p1: "1" insert, "2" change, "3" delete; p2: the company id; p3: the list's thread.
void UpdateCompany(const rt::ThreadParameters&);
// Declares the list window (shared with the screen tests).
void declareList(rt::ui::Window& w, rt::ui::ListRows& rows, int columns);
void declareForm(rt::ui::Window& w, std::string& name, std::string& regNo, std::string& type,
                 int& dormant);

}  // namespace fixture
