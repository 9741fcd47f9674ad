#pragma once
// The lists of the person form: directorships, external directorships,
// secretaryships, memberships and share certificates of the person, their
// buttons and counts, and the company password asked before a row of a
// protected company is opened.
#include <array>
#include <cstdint>

#include "main/common/paged_list.h"
#include "main/persons/person_lists_rules.h"
#include "runtime/core/event.h"
#include "runtime/ui/list_rows.h"

namespace rt::ui {
class Window;
}

namespace tq::persons {

class PersonFormLists {
 public:
  // `fromForm`: opened by an appointment form, a member form or the person
  // selection: the appointment and membership buttons are hidden and no
  // company password is asked. `rights`: the form's rights (bit 1 Insert,
  // bit 2 Change, bit 3 Delete).
  void declare(rt::ui::Window& w, bool fromForm, uint32_t rights);
  // Reads every list of the person in the PERSON buffer afresh.
  void load(rt::ui::Window& w);
  // Handles an event of the lists or their buttons; false when it is none of theirs.
  bool handle(rt::ui::Window& w, const rt::Event& e);
  long count(int list) const { return counts_[size_t(list)]; }

 private:
  struct List {
    PersonList kind;
    int control, add, open, del, count;
    common::PagedList<> pager{common::PagedView{}};
    rt::ui::ListRows rows;
  };
  void setUp(rt::ui::Window& w, List& l);
  void show(rt::ui::Window& w, List& l);
  void read(rt::ui::Window& w, List& l);
  void callForm(rt::ui::Window& w, List& l, int request);
  void primeNew(List& l);
  bool followMove(rt::ui::Window& w, List& l, int& request, int move);
  bool passwordGiven(List& l);
  List* byControl(int control);

  std::array<List, 5> lists_{{{PersonList::Directorships, 0, 0, 0, 0, 0},
                              {PersonList::Others, 0, 0, 0, 0, 0},
                              {PersonList::Secretaryships, 0, 0, 0, 0, 0},
                              {PersonList::Memberships, 0, 0, 0, 0, 0},
                              {PersonList::Certificates, 0, 0, 0, 0, 0}}};
  std::array<long, 5> counts_{};
  int certificateOrder_ = 1;
  bool certificatesDescending_ = false;
  bool fromForm_ = false;
  uint32_t rights_ = ~0u;
  int32_t personId_ = 0;
};

}  // namespace tq::persons
