// The list of transfers: only rows typed exactly "Transfer", and the stock
// transfer form of the selected one.
#include <gtest/gtest.h>

#include <cstdio>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "main/share_capital/transfers_window.h"
#include "members_fixture.h"
#include "runtime/core/date.h"

using rt::ui::TestDriver;

class TransfersList : public MembersTest {};

// Only movements typed exactly 'Transfer' are listed: both sides of T0001 appear, while the
// upper-case 'TRANSFER' row for T0002 does not.
TEST_F(TransfersList, ListsBothSidesOfATransferAndPrintsTheSelectedOne) {
  // Static so the capture-free procedure can write to it.
  static std::string printed;
  // The registered procedure records the company id and transfer number it is given, which shows
  // which transfer the window hands on.
  tq::registerProcedure(tq::proc::STOCK_TRANSFER,
                        [](const rt::ThreadParameters&) { printed = tq::COID.clip() + "/" + tq::TRANSFERNO.clip(); });
  const int32_t d = rt::makeDate(1, 6, 2020);
  mfix::addCompany(5, "Acme Ltd");
  mfix::addPerson(1, "Able", "A");
  mfix::addPerson(2, "Baker", "B");
  mfix::addMember(5, 1, "0001");
  mfix::addMember(5, 2, "0002");
  mfix::addClass(1, 5, "Ordinary", "A");
  // The earlier allotment gives Able the shares the transfer takes away; it is not a transfer, so
  // it is not listed.
  mfix::addMovement(5, "0001", 1, "Allotment", 10, d - 5);
  // addMovement returns the new id; the row is read back by that id and given its transfer number.
  auto set = [](int32_t id, const char* number) {
    rt::TableUse use(MOVEMENTS);
    MOVEMENTS.clear();
    MOV.MOVEMENTID = id;
    ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
    MOV.ALLOT_TRANSFER_NUMBER = number;
    ASSERT_EQ(MOVEMENTS.put(), 0);
  };
  set(mfix::addMovement(5, "0001", 1, "Transfer", -4, d), "T0001");
  set(mfix::addMovement(5, "0002", 1, "Transfer", 4, d), "T0001");
  set(mfix::addMovement(5, "0002", 1, "TRANSFER", 1, d + 1), "T0002");
  // Set to 1 so the final check can show that the window clears it.
  GLO::STATFORMTHREADRUNNING = 1;
  run(
      [] {
        tq::COID = "5";
        tq::SelectTransfer();
      },
      [](TestDriver& d) {
        int w = d.window("List of Transfers");
        ASSERT_EQ(d.rows(w, 1).size(), 2u);
        EXPECT_EQ(d.cell(w, 1, 1, 3), "-4");
        // Row 2 is Baker's +4 side, which carries the same number T0001 as the first row.
        d.chooseRow(w, 1, 2);
        d.press(w, 3);
        d.press(w, 4);
      });
  EXPECT_EQ(printed, "5/T0001");
  EXPECT_EQ(GLO::STATFORMTHREADRUNNING, 0);
}

// 30 transfers make 60 rows; fewer than 60 on first view shows the list is read in pages, and
// scrolling to the bottom must bring in the last.
TEST_F(TransfersList, AListOfManyTransfersIsReadAPageAtATime) {
  static std::string printed;
  tq::registerProcedure(tq::proc::STOCK_TRANSFER,
                        [](const rt::ThreadParameters&) { printed = tq::COID.clip() + "/" + tq::TRANSFERNO.clip(); });
  const int32_t d = rt::makeDate(1, 6, 2020);
  mfix::addCompany(5, "Acme Ltd");
  mfix::addPerson(1, "Able", "A");
  mfix::addPerson(2, "Baker", "B");
  mfix::addMember(5, 1, "0001");
  mfix::addMember(5, 2, "0002");
  mfix::addClass(1, 5, "Ordinary", "A");
  for (int i = 1; i <= 30; ++i) {
    char number[8];
    // 'T%04d' gives T0001 to T0030, five characters that fit the eight-byte buffer.
    std::snprintf(number, sizeof number, "T%04d", i);
    for (auto [folio, shares] : {std::pair{"0001", -1}, std::pair{"0002", 1}}) {
      rt::TableUse use(MOVEMENTS);
      MOVEMENTS.clear();
      // Each pair is dated one day after the previous, so T0001 is the earliest transfer and T0030
      // the latest.
      MOV.MOVEMENTID = mfix::addMovement(5, folio, 1, "Transfer", shares, d + i);
      ASSERT_EQ(MOVEMENTS.get(MOV.BYMOVEMENTID), 0);
      MOV.ALLOT_TRANSFER_NUMBER = number;
      ASSERT_EQ(MOVEMENTS.put(), 0);
    }
  }
  GLO::STATFORMTHREADRUNNING = 1;
  run(
      [] {
        tq::COID = "5";
        tq::SelectTransfer();
      },
      [](TestDriver& d) {
        int w = d.window("List of Transfers");
        const size_t page = d.rows(w, 1).size();
        EXPECT_GT(page, 0u);
        EXPECT_LT(page, 60u);
        EXPECT_EQ(d.cell(w, 1, 1, 2), "T0001");
        d.scroll(w, 1, rt::EVENT_SCROLLBOTTOM);
        const auto rows = d.rows(w, 1);
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows.back().cells[1].text, "T0030");
        d.chooseRow(w, 1, int(rows.size()));
        d.press(w, 3);
        d.press(w, 4);
      });
  EXPECT_EQ(printed, "5/T0030");
}
