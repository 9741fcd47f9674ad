// The document types list and form under the headless driver.
#include <gtest/gtest.h>

#include "dictionary/tables/events/doctype.h"
#include "dictionary/tables/events/document.h"
#include "events_fixture.h"
#include "main/events/document_types.h"
#include "runtime/core/thread.h"
#include "runtime/ui/keys.h"
#include "runtime/ui/test_driver.h"

namespace {

using rt::ui::TestDriver;
namespace dtyp = tq::doctypes;

// Each test opens the list with open() on its own thread. TearDown closes the list if it is still
// showing and then waits for that thread, so a failed test does not leave the browse running into
// the next one.
class DocumentTypes : public EventsTest {
 protected:
  void TearDown() override {
    if (thread) {
      if (drv.hasWindow("Document Types")) drv.press(drv.window("Document Types"), dtyp::CLOSE);
      EXPECT_TRUE(rt::waitThread(thread));
    }
    EventsTest::TearDown();
  }
  // ASSERT_EQ inside this void helper only ends the helper, so the test goes on even when the add
  // fails.
  void addType(const std::string& name) {
    DOCTYPE.clear();
    DOCTYP.NAME = name;
    ASSERT_EQ(DOCTYPE.add(), 0);
  }
  int open() {
    thread = rt::start([](const rt::ThreadParameters&) { tq::BrowseDoctype(); });
    drv.settle();
    return drv.window("Document Types");
  }
  // Rows are counted from 1; only the first column, the type name, is collected.
  std::vector<std::string> names(int w) {
    std::vector<std::string> out;
    for (int r = 1; r <= int(drv.rows(w, dtyp::LIST).size()); ++r) out.push_back(drv.cell(w, dtyp::LIST, r, 1));
    return out;
  }
  std::string typeOf(int64_t document) {
    DOCUMENT.clear();
    DOC.DOCUMENTNUMBER = rt::Decimal(static_cast<long long>(document));
    EXPECT_EQ(DOCUMENT.get(DOC.DOCUMENTNUMBER_KEY), 0);
    return DOC.DOCUMENTTYPE.clip();
  }
  TestDriver drv;
  int thread = 0;
};

TEST_F(DocumentTypes, EmptyListOffersOnlyNewAndRefusesADuplicateInAnotherCase) {
  int w = open();
  // With no rows, OPEN and DELETE are disabled, and the popup marks the same two items with "~"
  // while New stays plain; answerPopup(1) picks New.
  EXPECT_FALSE(drv.enabled(w, dtyp::OPEN));
  EXPECT_FALSE(drv.enabled(w, dtyp::DELETE));
  drv.pressKey(w, dtyp::LIST, rt::ui::KEY_MOUSERIGHT);
  EXPECT_EQ(drv.pendingPopup(), "New|~Open|~Delete");
  drv.answerPopup(1);
  int f = drv.window("New Document Type");
  drv.type(f, dtyp::FORM_NAME, "Minutes");
  drv.press(f, dtyp::FORM_OK);
  EXPECT_EQ(names(w), std::vector<std::string>{"Minutes"});

  drv.press(w, dtyp::NEW);
  f = drv.window("New Document Type");
  // "MINUTES" differs from "Minutes" only in case and is still refused as a duplicate; the form
  // stays open until it is cancelled, and answering No to the save question discards it.
  drv.type(f, dtyp::FORM_NAME, "MINUTES");
  drv.answerInAdvance("This record cannot be added, as it would create a duplicate entry in the file", rt::BUTTON_OK);
  drv.press(f, dtyp::FORM_OK);
  EXPECT_TRUE(drv.hasWindow("New Document Type"));
  drv.press(f, dtyp::FORM_CANCEL);
  drv.answer("Do you want to save the changes to this record?", rt::BUTTON_NO);
  EXPECT_EQ(names(w), std::vector<std::string>{"Minutes"});

  // A second start brings this one forward.
  int second = rt::start([](const rt::ThreadParameters&) { tq::BrowseDoctype(); });
  EXPECT_TRUE(rt::waitThread(second));
  EXPECT_EQ(drv.openedCount("Document Types"), 1u);
}

TEST_F(DocumentTypes, RenameCarriesIntoDocumentsAndATypeInUseIsNotDeleted) {
  addType("Letters");
  addType("Minutes");
  addType("Resolutions");
  addDocument(1, "Acme Ltd", 100, "Minutes", "Board");
  addDocument(2, "Acme Ltd", 101, "Minutes", "AGM");
  addDocument(3, "Acme Ltd", 102, "Letters", "To bank");
  int w = open();
  EXPECT_EQ(names(w), (std::vector<std::string>{"Letters", "Minutes", "Resolutions"}));

  // Row 2 is "Minutes". The rename is written into every document of that type, so documents 1 and
  // 2 change while 3 keeps "Letters", and the list is then shown again in name order.
  drv.chooseRow(w, dtyp::LIST, 2);
  drv.press(w, dtyp::OPEN);
  int f = drv.window("Amending Name");
  drv.type(f, dtyp::FORM_NAME, "Board Minutes");
  drv.press(f, dtyp::FORM_OK);
  EXPECT_EQ(typeOf(1), "Board Minutes");
  EXPECT_EQ(typeOf(2), "Board Minutes");
  EXPECT_EQ(typeOf(3), "Letters");
  EXPECT_EQ(names(w), (std::vector<std::string>{"Board Minutes", "Letters", "Resolutions"}));

  // Row 1 is now "Board Minutes", which documents 1 and 2 still use. After the confirmation the
  // delete is refused, and answering No to the retry question leaves all three rows.
  drv.chooseRow(w, dtyp::LIST, 1);
  drv.press(w, dtyp::DELETE);
  drv.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
             rt::BUTTON_OK);
  drv.answer("This record is referenced from the file Document.  This record cannot be deleted while these "
             "references exist.",
             rt::BUTTON_OK);
  drv.answer("An error was experienced deleting this record.  Do you want to try to save again?", rt::BUTTON_NO);
  EXPECT_EQ(names(w).size(), 3u);

  // Row 3, "Resolutions", has no documents, so one confirmation is enough to delete it.
  drv.chooseRow(w, dtyp::LIST, 3);
  drv.press(w, dtyp::DELETE);
  drv.answer("You've selected to delete the highlighted record.  Press OK to confirm deletion of this record.",
             rt::BUTTON_OK);
  EXPECT_EQ(names(w), (std::vector<std::string>{"Board Minutes", "Letters"}));
}

}  // namespace
