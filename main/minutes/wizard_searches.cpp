// The wizard searches, each in its own "Processing Records" window.
// Appointments and resignations are put in date order in memory rather than
// through the workstation's shared SORT file, which any other thread or
// report could empty between the two passes.
#include "main/minutes/wizard_searches.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_minutes.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/tables/events/minwiz.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "main/common/current_company.h"
#include "main/minutes/minutes_rules.h"
#include "main/process/records_process.h"
#include "runtime/core/decimal.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

std::string clipSearchText(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

std::string date06(int32_t d) { return rt::format(d, "@d06"); }

// The officers of the company in DIR:COMPANYIDKEY order, the person of each read.
void eachOfficer(RecordsProcess p, const std::function<void()>& row) {
  // Positions at the current company's first officer. Reading stops when COMPANYID changes. An
  // officer whose person is not found gets a cleared PERSON, so `row` never sees the previous
  // officer's person.
  rt::TableUse officers(DIRECTORS), persons(PERSON);
  const int32_t co = currentCompanyId();
  DIRECTORS.clear();
  DIR.COMPANYID = co;
  bool started = DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0;
  p.pastEnd = [co] { return DIR.COMPANYID != co; };
  runRecordsProcess(p, DIRECTORS, started, [&row] {
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    row();
  });
}

constexpr const char* kOfficersLine = "Directors and Secretaries";

bool inOffice() {
  // An officer is in office when appointed on or before TO_DATE and not yet left. One who left on
  // TO_DATE itself counts as gone.
  return DIR.DATE_APPOINTED <= TO_DATE && (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT > TO_DATE);
}

// Title, forenames and surname are joined without separators ("Mr"+"John"+"Smith" gives
// "MrJohnSmith"). This key matches one person across their director and secretary rows.
std::string nameKey() { return clipSearchText(PER.TITLE.str()) + clipSearchText(PER.FORENAMES.str()) + clipSearchText(PER.SURNAME.str()); }
std::string sortName() { return clipSearchText(PER.SURNAME.str()) + clipSearchText(PER.FORENAMES.str()) + clipSearchText(PER.TITLE.str()); }
// Sets FNAME_INITIALS as a side effect before returning the display name.
std::string officerName() {
  using namespace minutes;
  FNAME_INITIALS = initials(PER.FORENAMES.str());
  return displayName(PER.TITLE.str(), PER.FORENAMES.str(), PER.SURNAME.str());
}

struct Dated {
  int32_t date;
  std::string sortName, line;
};

// Appointments or resignations waiting for their sorting pass (this thread's).
thread_local std::vector<Dated> appointments, resignations;

// Orders by date, then by upper-cased surname-first name. It feeds the rows through
// runRecordsProcess as if they were a file: the reader returns 0 and advances, or
// kRecordNotAvailable at the end. Each line is appended on a new line with trailing spaces
// trimmed.
void writeSorted(std::vector<Dated>& rows, const char* procedure) {
  using namespace minutes;
  std::stable_sort(rows.begin(), rows.end(), [](const Dated& a, const Dated& b) {
    if (a.date != b.date) return a.date < b.date;
    return rt::upper(a.sortName) < rt::upper(b.sortName);
  });
  size_t next = 0;
  const Dated* row = nullptr;
  runRecordsProcess(
      RecordsProcess{procedure, "Sorting", "Sort", static_cast<long long>(rows.size())},
      [&] { return next < rows.size() ? (row = &rows[next++], 0) : rt::kRecordNotAvailable; }, true,
      [&] { appendNarrative("\r\n" + clipSearchText(row->line)); });
}

std::string limited(std::string line) {
  // Cuts a line to 300 UTF-8 characters without splitting one, in the same way as the select
  // window's firstChars.
  size_t chars = 0, i = 0;
  for (; i < line.size(); ++i) {
    if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80 && chars++ == 300) break;
  }
  return line.substr(0, i);
}

}  // namespace

namespace minutes {

void readTemplates() {
  rt::TableUse use(MINWIZ);
  // Takes the first template record, or a cleared one when none can be read.
  if (MINWIZ.set() != 0 || MINWIZ.next() != 0) MINWIZ.clear();
}

// Trailing spaces of the narrative so far are dropped before appending, but line breaks are kept.
void appendNarrative(const std::string& pieces) { MINUTES_NARRATIVE = clipSearchText(MINUTES_NARRATIVE.str()) + pieces; }

// The order matters: the director check reads the secretary found first, and the names pass reads
// both results.
void findOfficersPresent() {
  Minutes_Wizard_FindSecretary();
  Minutes_Wizard_FindSecretaryWhoisaDirector();
  Minutes_Wizard_FindDirectorsNames();
}

}  // namespace minutes

// Resets both results. If several in-office company secretaries exist, the last one in key order
// wins.
void Minutes_Wizard_FindSecretary() {
  MINUTES_WIZARD_SECRETARY = "";
  MINUTES_WIZARD_SECRETARYFLAG = 0;
  eachOfficer(RecordsProcess{"Minutes_Wizard_FindSecretary", kOfficersLine, "Person", 1}, [] {
    if (inOffice() && clipSearchText(DIR.DIRECTORFLAG.str()) == "Company Secretary") MINUTES_WIZARD_SECRETARY = nameKey();
  });
}

// Only ever sets the flag, so it depends on FindSecretary having just reset it.
void Minutes_Wizard_FindSecretaryWhoisaDirector() {
  eachOfficer(RecordsProcess{"Minutes_Wizard_FindSecretaryWhoisaDirector", kOfficersLine, "Person", 1}, [] {
    if (inOffice() && clipSearchText(DIR.DIRECTORFLAG.str()) == "Director" && nameKey() == MINUTES_WIZARD_SECRETARY.clip())
      MINUTES_WIZARD_SECRETARYFLAG = 1;
  });
}

void Minutes_Wizard_FindDirectorsNames() {
  using namespace minutes;
  readTemplates();
  // Replaces any earlier narrative with the PRESENT template.
  MINUTES_NARRATIVE = clipSearchText(MINWIZ.PRESENT.str()) + "\r\n";
  eachOfficer(RecordsProcess{"Minutes_Wizard_FindDirectorsNames", kOfficersLine, "Person", 2}, [] {
    if (!inOffice()) return;
    std::string name = officerName(), kind = clipSearchText(DIR.DIRECTORFLAG.str()), line;
    bool secretary = nameKey() == MINUTES_WIZARD_SECRETARY.clip();
    // For the secretary, the director row reads "Director and Company Secretary" and the separate
    // secretary row is dropped when the flag is set, so that person appears once.
    if (!secretary) line = name + " (" + kind + ")";
    else if (kind == "Director") line = name + " (Director and Company Secretary)";
    else if (kind == "Company Secretary") line = MINUTES_WIZARD_SECRETARYFLAG == 1 ? "" : name + " (Company Secretary)";
    else line = name;
    if (!clipSearchText(line).empty()) appendNarrative("\r\n" + line);
  });
}

void Minutes_Wizard_DirectorsAppointed() {
  using namespace minutes;
  appointments.clear();
  // The list is cleared even when the option is off, so a later SortDirApp writes nothing.
  if (MINUTES_WIZARD_APPDIRS != 1) return;
  bool first = true;
  RecordsProcess p{"Minutes_Wizard_DirectorsAppointed", "Directors/Secretaries Appointed", "Person", 2};
  eachOfficer(p, [&first] {
    // Rows with S_1 set, and appointments outside FROM_DATE–TO_DATE, are skipped.
    if (DIR.S_1 == 1 || DIR.DATE_APPOINTED < FROM_DATE || DIR.DATE_APPOINTED > TO_DATE) return;
    if (first) {
      first = false;
      // The heading is appended at once, while the lines wait for SortDirApp. AGM_MINUTE_FLAG 0
      // takes the directors' template, 1 the AGM one, and any other value leaves it blank.
      std::string heading = AGM_MINUTE_FLAG == 0   ? clipSearchText(MINWIZ.APPOINTMENTS_D.str())
                            : AGM_MINUTE_FLAG == 1 ? clipSearchText(MINWIZ.APPOINTMENTS_AGM.str())
                                                   : std::string();
      appendNarrative("\r\n\r\n" + heading + "\r\n");
    }
    std::string as = clipSearchText(DIR.DIRECTORFLAG.str()) == "Director" ? " was appointed as a Director on "
                                                                : " was appointed as Company Secretary on ";
    appointments.push_back({DIR.DATE_APPOINTED, sortName(), limited(officerName() + as + date06(DIR.DATE_APPOINTED))});
  });
}

void Minutes_Wizard_SortDirApp() { writeSorted(appointments, "Minutes_Wizard_SortDirApp"); }

void Minutes_Wizard_DirectorsLeft() {
  using namespace minutes;
  resignations.clear();
  if (MINUTES_WIZARD_RESIGDIRS != 1) return;
  bool first = true;
  RecordsProcess p{"Minutes_Wizard_DirectorsLeft", "Directors/Secretaries Resigned", "Person", 2};
  eachOfficer(p, [&first] {
    // A DATE_LEFT of 0 means the officer has not left and is skipped.
    if (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT < FROM_DATE || DIR.DATE_LEFT > TO_DATE) return;
    if (first) {
      first = false;
      appendNarrative("\r\n\r\n" + clipSearchText(MINWIZ.RESIGNATIONS.str()) + "\r\n");
    }
    std::string as = DIR.DIRECTORFLAG.clip() == "Director" ? " resigned as a Director on "
                                                           : " resigned as Company Secretary on ";
    resignations.push_back({DIR.DATE_LEFT, sortName(), limited(officerName() + as + date06(DIR.DATE_LEFT))});
  });
}

void Minutes_Wizard_SortDirLeft() { writeSorted(resignations, "Minutes_Wizard_SortDirLeft"); }

namespace {

// The movements of the company in `key` order with their member, person and
// share class read; `row` gets each one that `wanted` lets through.
void eachMovement(RecordsProcess p, int key, const std::function<bool()>& wanted, const std::function<void()>& row) {
  rt::TableUse movements(MOVEMENTS), members(MEMBERS), persons(PERSON), types(SHARETYPES);
  const int32_t co = currentCompanyId();
  MOVEMENTS.clear();
  MOV.COMPANYID = co;
  // The lowest values go in the other fields, so that positioning on `key` lands on the company's
  // first movement whichever of them the key uses.
  MOV.DATE = INT32_MIN;
  MOV.ALLOT_TRANSFER_NUMBER = "";
  MOV.NOSHARES = rt::Decimal::fromText("-9999999999999");
  bool started = MOVEMENTS.setAt(key) == 0;
  p.pastEnd = [co] { return MOV.COMPANYID != co; };
  runRecordsProcess(p, MOVEMENTS, started, [&] {
    if (!wanted()) return;
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = MOV.MEMBE_COMPANYRID;
    if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) MEMBERS.clear();
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    // A member with no PERSONID gets a cleared PERSON rather than a lookup.
    if (!MEM.PERSONID || PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
    SHARETYPES.clear();
    SHA.SHARETYPEID = MOV.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    row();
  });
}

}  // namespace

void Minutes_Wizard_Allotments() {
  using namespace minutes;
  if (MINUTES_WIZARD_ALLOTS != 1) return;
  bool first = true;
  eachMovement(
      RecordsProcess{"Minutes_Wizard_Allotments", "Allotments", "ShareTypes", 2}, MOV.COIDDATETFFOLIOKEY,
      [] {
        // Only allotments in the date range count, and subscriber allotments are left out.
        return MOV.DATE >= FROM_DATE && MOV.DATE <= TO_DATE && MOV.TYPE.clip() == "Allotment" && MOV.SUBSCRIBER != 1;
      },
      [&first] {
        if (first) {
          first = false;
          appendNarrative("\r\n\r\n" + clipSearchText(MINWIZ.ALLOTMENTS.str()) + "\r\n");
        }
        std::string line = date06(MOV.DATE) + "  " + shareCount(MOV.NOSHARES.value().toInt64()) + " " +
                           SHA.DESCRIPTION.clip() + " to " + officerName();
        appendNarrative("\r\n" + clipSearchText(limited(line)));
      });
}

void Minutes_Wizard_Transfers() {
  using namespace minutes;
  if (MINUTES_WIZARD_TRANS != 1) return;
  bool first = true;
  eachMovement(
      RecordsProcess{"Minutes_Wizard_Transfers", "Transfers", "ShareTypes", 2}, MOV.COMPANYTRANSFERKEY,
      [] {
        return MOV.DATE >= FROM_DATE && MOV.DATE <= TO_DATE && MOV.TYPE.clip() == "Transfer" && MOV.UNREGISTERED == 0;
      },
      [&first] {
        if (first) {
          first = false;
          // Unlike the other headings, this one is appended without a line break after it.
          appendNarrative("\r\n\r\n" + clipSearchText(MINWIZ.TRANSFERS.str()));
        }
        int64_t n = MOV.NOSHARES.value().toInt64();
        std::string piece;
        // A negative count is the giving side and starts a new block: date, count made positive,
        // share class and "from" name. For example, -100 prints shareCount(100). A positive count
        // adds an indented "to" line, and zero adds the name alone.
        if (n < 0)
          piece = "\r\n" + date06(MOV.DATE) + "  " + shareCount(-n) + " " + SHA.DESCRIPTION.clip() + " from " +
                  officerName();
        else if (n > 0)
          piece = std::string(23, ' ') + "to " + officerName();
        else
          piece = officerName();
        appendNarrative("\r\n" + clipSearchText(limited(piece)));
      });
}

void Minutes_Wizard_Dividends() {
  using namespace minutes;
  if (MINUTES_WIZARD_DIVIS != 1) return;
  rt::TableUse dividends(DIVIDENDS), types(SHARETYPES);
  const int32_t co = currentCompanyId();
  DIVIDENDS.clear();
  DIV.COID = co;
  // The lowest date and share type make positioning on COIDKEY start at the company's first
  // dividend.
  DIV.DATE = INT32_MIN;
  DIV.SHARETYPEID = INT32_MIN;
  bool first = true;
  bool started = DIVIDENDS.setAt(DIV.COIDKEY) == 0;
  RecordsProcess p{"Minutes_Wizard_Dividends", "Dividends", "ShareTypes", 2};
  p.pastEnd = [co] { return DIV.COID != co; };
  runRecordsProcess(p, DIVIDENDS, started, [&first] {
    if (DIV.DATE < FROM_DATE || DIV.DATE > TO_DATE) return;
    SHARETYPES.clear();
    SHA.SHARETYPEID = DIV.SHARETYPEID;
    if (SHARETYPES.get(SHA.SHARETYOEIDKEY) != 0) SHARETYPES.clear();
    if (first) {
      first = false;
      appendNarrative("\r\n\r\n" + clipSearchText(MINWIZ.DIVIDENDS_D.str()));
    }
    // Each dividend gives three lines: date and description; the rate per share and share class,
    // indented 23 spaces; and the register date. The 300-character cut in limited() covers all
    // three together.
    std::string entry = "\r\n" + date06(DIV.DATE) + "  " + DIV.DESCRIPTION.clip() + "\r\n" + std::string(23, ' ') +
                        "\xC2\xA3" + rateText(DIV.RATE.value().toString()) + " per share in respect of the " +
                        SHA.DESCRIPTION.clip() + "\r\n" + std::string(23, ' ') + "re holders registered as at " +
                        date06(DIV.REGISTERED_DATE);
    appendNarrative("\r\n" + clipSearchText(limited(entry)));
  });
}

}  // namespace tq
