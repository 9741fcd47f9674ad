/*
 * Shows a company's earlier movements of one share class or of one movement type in a paged list,
 * and proposes the next distinctive numbers or the next reference. numberingView builds the list
 * view over MOVEMENTS. NumberingWindow::refill counts the qualifying movements, collecting the
 * highest last number and the references as it goes, then writes the proposal into the hand-over
 * globals and shows it. For references, the entry point also puts the caller's buffers back
 * afterwards.
 */
#include "main/members/share_numbering_windows.h"

#include <cstdlib>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/person.h"
#include "main/common/current_company.h"
#include "main/common/paged_list.h"
#include "main/common/standard_warning.h"
#include "main/members/share_numbering_rules.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/ui/list_rows.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Kind;
// Text and selected background of movements whose UNREGISTERED is set, in the same grey as the
// note under the list.
constexpr rt::ui::Colour kUnregisteredColour = 0x808080, kUnregisteredSelectedColour = 0xC0C0C0;

enum class Which { ShareNumbers, References };

// The company's movements of one class (share numbers) or one type (references).
common::PagedView numberingView(Which which, int32_t company, int32_t classId, const std::string& type) {
  // The key starts with the company id. primeStart positions on the company's first key and
  // primeEnd on the first key of company + 1, and side says whether the current record lies before
  // (-1), in (0) or after (1) the company.
  common::PagedView v;
  v.table = &MOVEMENTS;
  v.key = MOV.COIDDATETFFOLIOKEY;
  v.primeStart = [company] {
    MOVEMENTS.clear();
    MOV.COMPANYID = company;
  };
  v.primeEnd = [company] {
    MOVEMENTS.clear();
    MOV.COMPANYID = company + 1;
  };
  v.side = [company] { return MOV.COMPANYID < company ? -1 : MOV.COMPANYID > company ? 1 : 0; };
  // Share numbers filter on the class id, references on the clipped type text.
  if (which == Which::ShareNumbers) v.qualifies = [classId] { return MOV.SHARETYPEID == classId; };
  else v.qualifies = [type] { return MOV.TYPE.clip() == type; };
  // Each row is built from the MOVEMENTS buffer. The member and person are fetched through the
  // shared buffers, so MEM and PER are copied first and put back after, and a missing member or
  // person shows as blanks.
  v.build = [which] {
    MEMBERS_RECORD keptMember = MEM;
    PERSON_RECORD keptPerson = PER;
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    if (MEM.PERSONID == 0 || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    std::vector<std::string> texts{rt::format(int64_t(MOV.DATE), "@d06b")};
    if (which == Which::References) {
      // References add the share class description as their second column, with SHA kept and
      // restored the same way.
      SHARETYPES_RECORD keptClass = SHA;
      SHARETYPES.clear();
      SHA.SHARETYPEID = MOV.SHARETYPEID;
      texts.push_back(SHARETYPES.get(SHA.SHARETYOEIDKEY) == 0 ? SHA.DESCRIPTION.clip() : std::string());
      SHA = keptClass;
    }
    texts.push_back(MEM.MEMBERID.clip());
    texts.push_back(PER.SURNAME.clip());
    texts.push_back(MOV.NOSHARES.value().toString());
    if (which == Which::ShareNumbers) {
      texts.push_back(rt::format(MOV.DISTINCTIVE_NUMBERS_FROM.value(), "@n14b"));
      texts.push_back(rt::format(MOV.DISTINCTIVE_NUMBERS_TO.value(), "@n14b"));
    } else {
      texts.push_back(MOV.ALLOT_TRANSFER_NUMBER.clip());
    }
    // Cell order matches the column headings declared for the same mode.
    rt::ui::Row r;
    for (std::string& t : texts) {
      rt::ui::Cell c;
      c.text = std::move(t);
      if (MOV.UNREGISTERED == 1) c.fg = kUnregisteredColour, c.selectedBg = kUnregisteredSelectedColour;
      r.cells.push_back(std::move(c));
    }
    MEM = keptMember;
    PER = keptPerson;
    return r;
  };
  return v;
}

struct NumberingWindow {
  Which which;
  // which is declared before w, so it is already set when w's initializer reads it.
  rt::ui::Window w{"Previous Share Allotments and Transfers",
                   which == Which::ShareNumbers ? "Find_next_share_number" : "Find_next_reference_number"};
  rt::ui::ListRows rows;
  common::PagedList<> list{common::PagedView{}};
  std::string heading, count, from, to, next;
  // Not reset between refills, so the highest last number seen only rises while the window is
  // open.
  rt::Decimal highest{0};
  int32_t company = 0;

  explicit NumberingWindow(Which w) : which(w) {}

  void refill() {
    // The view is rebuilt from THISSHARETYPEID and THISTYPE on every refill; the list gets 15
    // lines when it reports none.
    list.setView(numberingView(which, company, THISSHARETYPEID, THISTYPE.clip()));
    const int lines = w.visibleLines(SN_LIST);
    list.setLines(lines > 0 ? lines : 15);
    std::vector<std::string> references;
    // count visits every qualifying movement; a negative result is a read error, which warns and
    // closes.
    const long n = list.count([&] {
      if (MOV.DISTINCTIVE_NUMBERS_TO.value() > highest) highest = MOV.DISTINCTIVE_NUMBERS_TO.value();
      // Blank references are collected too; nextReference passes over them.
      references.push_back(MOV.ALLOT_TRANSFER_NUMBER.clip());
    });
    if (n < 0) {
      STANDARDWARNING(WARN_RETRIEVAL_ERROR, "Movements");
      w.post(rt::EVENT_CLOSEWINDOW);
      return;
    }
    count = std::to_string(n);
    if (which == Which::ShareNumbers) {
      // The proposal goes straight into the hand-over values, so it stands before any button is
      // pressed.
      const auto numbers = members::nextShareNumbers(highest, THISNOSHARES.value());
      NEXT_SHARENUMBER = numbers.next;
      THIS_FROM = numbers.from;
      THIS_TO = numbers.to;
      from = numbers.from.toString();
      to = numbers.to.toString();
    } else {
      // The previous NEXT_ALL_NO is kept when the highest reference's width is outside 1 to 10.
      NEXT_ALL_NO = members::nextReference(references, THISTYPE.clip(), NEXT_ALL_NO.clip());
      next = NEXT_ALL_NO.clip();
    }
    list.top();
    rows.replace(list.shownRows());
    w.display();
  }

  void declare() {
    using namespace rt::ui;
    w.at({0, 0, 360, 240}).flags(WF_SYSTEM_MENU | WF_CENTRED);
    w.add(Kind::String, SN_HEADING, "", {4, 4, 352, 10}).use(heading);
    auto& l = w.add(Kind::List, SN_LIST, "", {4, 16, 352, 170}).rows(rows).pageLoaded();
    const std::vector<std::pair<const char*, int>> columns =
        which == Which::ShareNumbers
            ? std::vector<std::pair<const char*, int>>{{"Date", 44}, {"Folio", 40}, {"Surname", 100},
                                                       {"No Shares", 50}, {"Numbered From", 50}, {"Numbered To", 50}}
            : std::vector<std::pair<const char*, int>>{{"Date", 44}, {"Share Type", 70}, {"Member Folio", 44},
                                                       {"Surname", 90}, {"No Shares", 44},
                                                       {"Allotment or T/F No.", 60}};
    for (const auto& [h, width] : columns) {
      Column c;
      c.heading = h;
      c.width = width;
      l.column(c);
    }
    w.add(Kind::String, SN_NOTE, "Unregistered transfers are shown in grey", {4, 188, 200, 10})
        .colours(kUnregisteredColour);
    w.add(Kind::Prompt, SN_COUNT_PROMPT, "No. Entries:", {4, 202, 50, 10});
    w.add(Kind::Entry, SN_COUNT, "", {56, 202, 40, 10}).flags(CF_READONLY).use(count);
    if (which == Which::ShareNumbers) {
      w.add(Kind::Prompt, SN_FROM_PROMPT, "Next Share No. - From", {100, 202, 80, 10});
      w.add(Kind::Entry, SN_FROM, "", {180, 202, 60, 10}).flags(CF_READONLY).use(from);
      w.add(Kind::Prompt, SN_TO_PROMPT, "Next Share No. - To", {100, 214, 80, 10});
      w.add(Kind::Entry, SN_TO, "", {180, 214, 60, 10}).flags(CF_READONLY).use(to);
      w.add(Kind::Button, SN_ACCEPT, "Accept No's", {250, 222, 50, 14}).flags(CF_DEFAULT);
      w.add(Kind::Button, SN_CANCEL, "Cancel", {304, 222, 50, 14});
    } else {
      w.add(Kind::Prompt, SN_NEXT_PROMPT, "Next Number:", {100, 202, 60, 10});
      w.add(Kind::Entry, SN_NEXT, "", {160, 202, 80, 10}).flags(CF_READONLY).use(next);
      w.add(Kind::Button, SN_CLOSE, "Close", {304, 222, 50, 14}).flags(CF_DEFAULT);
    }
  }

  void run() {
    declare();
    w.open();
    for (;;) {
      rt::Event e = w.accept();
      if (e.code == rt::EVENT_NONE) break;
      // Refilled on open, on focus and on resize, since a resize can change the number of visible
      // lines.
      if (e.code == rt::EVENT_OPENWINDOW || e.code == rt::EVENT_GAINFOCUS || e.code == rt::EVENT_SIZED) refill();
      if (e.code == rt::EVENT_SCROLLDOWN || e.code == rt::EVENT_PAGEDOWN) {
        e.code == rt::EVENT_SCROLLDOWN ? list.lineDown() : list.pageDown();
        rows.replace(list.shownRows());
      } else if (e.code == rt::EVENT_SCROLLUP || e.code == rt::EVENT_PAGEUP) {
        e.code == rt::EVENT_SCROLLUP ? list.lineUp() : list.pageUp();
        rows.replace(list.shownRows());
      }
      // Accept and Close leave the proposal that refill set; only Cancel zeroes THIS_FROM and
      // THIS_TO.
      if (e.code != rt::EVENT_ACCEPTED) continue;
      if (e.control == SN_ACCEPT || e.control == SN_CLOSE) {
        w.post(rt::EVENT_CLOSEWINDOW);
      } else if (e.control == SN_CANCEL) {
        THIS_FROM = rt::Decimal(0);
        THIS_TO = rt::Decimal(0);
        w.post(rt::EVENT_CLOSEWINDOW);
      }
    }
  }
};

// Loads the class into SHA and returns its description; on a miss SHA is cleared and the text is
// empty.
std::string classDescription(int32_t id) {
  SHARETYPES.clear();
  SHA.SHARETYPEID = id;
  if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) {
    SHARETYPES.clear();
    return {};
  }
  return SHA.DESCRIPTION.clip();
}

}  // namespace

void Find_next_share_number() {
  rt::TableUse m(MEMBERS), mv(MOVEMENTS), p(PERSON), s(SHARETYPES);
  NumberingWindow n(Which::ShareNumbers);
  n.company = currentCompanyId();
  n.heading = classDescription(THISSHARETYPEID);
  // Starting value; refill replaces it with highest + 1.
  NEXT_SHARENUMBER = rt::Decimal(1);
  n.run();
}

void Find_next_reference_number() {
  rt::TableUse m(MEMBERS), mv(MOVEMENTS), p(PERSON), s(SHARETYPES);
  NumberingWindow n(Which::References);
  n.company = currentCompanyId();
  // The list reads through the same buffers, so the caller's movement and member are copied with
  // their record numbers.
  const MOVEMENTS_RECORD movement = MOV;
  const MEMBERS_RECORD member = MEM;
  const int64_t movementAt = MOVEMENTS.recordNumber(), memberAt = MEMBERS.recordNumber();
  // Called for its effect: SHA then holds class THISSHARETYPEID, and that is what is copied and
  // put back.
  classDescription(THISSHARETYPEID);
  const SHARETYPES_RECORD shareClass = SHA;
  const int64_t classAt = SHARETYPES.recordNumber();
  n.heading = members::pluralType(THISTYPE.clip());
  n.run();
  // Record number 0 means no record was current, so there is no reread. The reread sets the file
  // position, and the copy then restores the buffer as the caller left it.
  if (movementAt) MOVEMENTS.getRecordNumber(movementAt);
  MOV = movement;
  if (classAt) SHARETYPES.getRecordNumber(classAt);
  SHA = shareClass;
  if (memberAt) MEMBERS.getRecordNumber(memberAt);
  MEM = member;
}

static ProcedureRegistration shareNumbers(proc::Find_next_share_number,
                                          [](const rt::ThreadParameters&) { Find_next_share_number(); });
static ProcedureRegistration references(proc::Find_next_reference_number,
                                        [](const rt::ThreadParameters&) { Find_next_reference_number(); });

}  // namespace tq
