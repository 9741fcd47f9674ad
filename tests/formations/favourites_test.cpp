// Search favourites: adding one from the hand-over values, amending its
// description and deleting it.
#include "dictionary/globals/thread_globals.h"
#include "dictionary/tables/company_search/es_favourites.h"
#include "formations/ecorp_globals.h"
#include "formations/favourite_windows.h"
#include "formations_fixture.h"
#include "runtime/core/thread.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/table.h"
#include "runtime/ui/test_driver.h"
#include "tests/support/thread_end.h"

namespace {
// The window's ids are used unqualified inside this namespace only, so that they
// reach no other file compiled in the same batch.
namespace favourites_window {

using rt::ui::TestDriver;
using namespace tq::ecorp;
using namespace tq::ecorp::favourite;
using Strings = std::vector<std::string>;

// Drives the add-favourite window and the UpdateFavourite routine, each on its own thread, and
// reads ES_FAVOURITES back in category-and-description key order. AddFavourite takes its proposed
// description and option from the globals FAVOURITE_DESCRIPTION and FAVOURITE_OPTIONID, which
// add() sets before starting it. update() positions on the first favourite and passes the request
// number through the thread parameter into GLOBALREQUEST. favouriteResponse carries GLOBALRESPONSE
// from the worker thread back to the test, which reads it only after waitThread returns.
std::atomic<int> favouriteResponse{0};

class Favourites : public FormationsTest {
 protected:
  void TearDown() override {
    // Pending messages are cancelled and windows closed before the threads are checked, because a
    // thread held by either would not end.
    for (const auto& m : drv.pendingMessages()) drv.answer(m.text, rt::BUTTON_CANCEL);
    for (const char* t : {"Add Search to Favourites", "Amend Description"})
      if (drv.hasWindow(t)) drv.closeWindow(drv.window(t));
    for (int t : threads) EXPECT_TRUE(threadEnds(t));
    FormationsTest::TearDown();
  }
  void add(const std::string& description, int32_t option, bool press) {
    FAVOURITE_DESCRIPTION = description;
    FAVOURITE_OPTIONID = option;
    // The globals are set before the thread starts, because the window shows them as it opens.
    threads.push_back(rt::start([](const rt::ThreadParameters&) { AddFavourite(); }));
    drv.settle();
    int w = drv.window("Add Search to Favourites");
    drv.press(w, press ? ADD : EXIT);
  }
  // UpdateFavourite on its own thread for the first favourite, with `request`.
  void update(int request) {
    threads.push_back(rt::start(
        [](const rt::ThreadParameters& p) {
          rt::TableUse use(ES_FAVOURITES);
          ES_FAVOURITES.clear();
          ES_FAVOURITES.set(ES_FAVOURITES_RECORD::CATEGORYDESCRKEY);
          // Calling next() after set() on the key loads the first favourite in key order, and that
          // is the one UpdateFavourite acts on.
          ES_FAVOURITES.next();
          // The request travels as text in p1 because the lambda captures nothing.
          tq::GLOBALREQUEST = std::stoi(p.p1);
          UpdateFavourite();
          favouriteResponse = tq::GLOBALRESPONSE;
        },
        std::to_string(request)));
    drv.settle();
  }
  static Strings stored() {
    rt::TableUse use(ES_FAVOURITES);
    Strings out;
    ES_FAVOURITES.clear();
    ES_FAVOURITES.set(ES_FAVOURITES_RECORD::CATEGORYDESCRKEY);
    while (ES_FAVOURITES.next() == 0)
      out.push_back(ESF.CATEGORY.clip() + "|" + ESF.DESCRIPTION.clip() + "|" + std::to_string(ESF.OPTIONID));
    return out;
  }
  TestDriver drv;
  std::vector<int> threads;
};

TEST_F(Favourites, AddingKeepsTheUsersTextAndExitAddsNothing) {
  add("Land -> Full search", 7, true);
  // The same favourite added twice is stored twice, so adding does no duplicate check.
  add("Land -> Full search", 7, true);
  add("Not wanted", 8, false);
  FAVOURITE_DESCRIPTION = "Proposed";
  FAVOURITE_OPTIONID = 9;
  threads.push_back(rt::start([](const rt::ThreadParameters&) { AddFavourite(); }));
  drv.settle();
  int w = drv.window("Add Search to Favourites");
  // The proposed description fills the entry, but the typed text replaces it in the stored row.
  EXPECT_EQ(drv.read(w, DESCRIPTION), "Proposed");
  drv.type(w, DESCRIPTION, "My own words");
  drv.press(w, ADD);
  EXPECT_EQ(stored(), (Strings{"Favourites|Land -> Full search|7", "Favourites|Land -> Full search|7",
                               "Favourites|My own words|9"}));
}

TEST_F(Favourites, AnInsertRequestIsRefused) {
  add("Land", 7, true);
  // Request 1, an insert, is refused with one message and a response of 2, and the amend window
  // never opens.
  update(1);
  auto pending = drv.pendingMessages();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].title, "Invalid Request");
  drv.answer(pending[0].text, rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(favouriteResponse.load(), 2);
  EXPECT_EQ(drv.openedCount("Amend Description"), 0u);
}

TEST_F(Favourites, ADeleteAsksFirst) {
  add("Land", 7, true);
  // Cancelling the confirmation answers 2 and keeps the row; OK then answers 1 and deletes it.
  update(3);
  drv.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
             rt::BUTTON_CANCEL);
  ASSERT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(favouriteResponse.load(), 2);
  EXPECT_EQ(stored().size(), 1u);
  update(3);
  drv.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
             rt::BUTTON_OK);
  ASSERT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(favouriteResponse.load(), 1);
  EXPECT_TRUE(stored().empty());
}

TEST_F(Favourites, AnAmendedDescriptionIsStored) {
  add("Land", 7, true);
  update(2);
  int w = drv.window("Amend Description");
  drv.press(w, OK);  // unchanged: closes without writing
  ASSERT_TRUE(rt::waitThread(threads.back()));
  // Even an unchanged OK answers 1.
  EXPECT_EQ(favouriteResponse.load(), 1);
  update(2);
  w = drv.window("Amend Description");
  drv.type(w, DESCRIPTION, "Land registry");
  drv.press(w, OK);
  ASSERT_TRUE(rt::waitThread(threads.back()));
  EXPECT_EQ(favouriteResponse.load(), 1);
  EXPECT_EQ(stored(), (Strings{"Favourites|Land registry|7"}));
}

}  // namespace favourites_window
}  // namespace
