/*
 * Loads the company, presenter and register rows behind an annual return and copies them into
 * hand-over and e-filing values. It also joins part PDFs into one file and writes the moved return
 * dates back to the company. The current company is the number in COID. readCompanyAndPresenter
 * loads COMPANY and then the PRESENTERS row it names, leaving a blank buffer when a row is
 * missing. The set and fill functions copy from those buffers, so they depend on that load having
 * been done first.
 */
#include "main/annual_return/return_setup.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "main/annual_return/return_rules.h"
#include "main/common/efile_company.h"
#include "main/common/saved_error.h"
#include "main/common/standard_warning.h"
#include "reports/engine/pdf_manager_class.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq::annual_return {

// Clips COID and parses it base 10, so blank or non-numeric text gives 0.
int32_t currentCompanyId() { return int32_t(std::strtol(rt::clip(COID.view()).c_str(), nullptr, 10)); }

// A missed company leaves a blank buffer, and the presenter lookup then uses the blank buffer's
// id. Only the company's result is returned.
bool readCompanyAndPresenter(int32_t id) {
  rt::TableUse companies(COMPANY), presenters(PRESENTERS);
  COMPANY.clear();
  COM.COMPANYID = id;
  const bool found = COMPANY.get(COM.COMPANYIDKEY) == 0;
  if (!found) COMPANY.clear();
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  return found;
}

void setCompanyGlobals() {
  setEfileCompanyGlobals(fullCompanyName());
}

void setPresenterGlobals() {
  EFILE_REF = PRE.EFILE_ACCOUNT.view();
  EFILE_EMAIL = PRE.EFILE_EMAIL.view();
  EFILE_FIRMNAME = PRE.NAME.view();
  EFILE_PIN = PRE.DESCRIPTION.view();
  GLO::PRESENTERID = PRE.ID;
  // A blank logo file name falls back to "logo.gif".
  LOGOFILE = PRE.LOGOFILE.clip().empty() ? std::string("logo.gif") : PRE.LOGOFILE.str();
  PRESENTER_EMAILFOOTER = PRE.EMAIL_FOOTER.view();
}

void fillPresenterContact() {
  // Parts are joined with single spaces, so blank fields leave stray spaces.
  ARCONTACT1 = PRE.NAME.clip() + " " + PRE.TRADE.clip();
  ARCONTACT2 = PRE.ADD1.clip() + " " + PRE.ADD2.clip() + " " + PRE.ADD3.clip();
  ARCONTACT3 = PRE.POSTCODE.view();
  ARTEL = PRE.TELEPHONE.view();
  ARDX = PRE.DX_NUMBER.view();
  ARDXEXCH = PRE.DX_EXCHANGE.view();
}

// A missing registers row gives blank address lines; every line is cut to 35 characters and the
// two resolution flags are stored as number text.
void readRegisterLocations(int32_t companyId) {
  rt::TableUse use(REGISTERS);
  REGISTERS.clear();
  REG.COMPANYID = companyId;
  if (REGISTERS.get(REG.COMPANYIDKEY) != 0) REGISTERS.clear();
  ROM1 = rt::cut(REG.MEMBER_ADD1.view(), 35);
  ROM2 = rt::cut(REG.MEMBER_ADD2.view(), 35);
  ROM3 = rt::cut(REG.MEMBER_TOWN.view(), 35);
  ROM4 = rt::cut(REG.MEMBER_COUNTY.view(), 35);
  ROM5 = rt::cut(REG.MEMBER_POSTCODE.view(), 35);
  ROD1 = rt::cut(REG.DEB_ADD1.view(), 35);
  ROD2 = rt::cut(REG.DEB_ADD2.view(), 35);
  ROD3 = rt::cut(REG.DEB_TOWN.view(), 35);
  ROD4 = rt::cut(REG.DEB_COUNTY.view(), 35);
  ROD5 = rt::cut(REG.DEB_POSTCODE.view(), 35);
  ACCOUNTSDISPENSE = std::to_string(REG.RESOLUTION_ACCOUNTS);
  AGMDISPENSE = std::to_string(REG.RESOLUTION_AGM);
}

// The correspondence address field holds the long name; when it is blank, the company name is
// used.
std::string fullCompanyName() {
  const std::string longName = rt::clip(std::string(COM.CORRESPADDRESS.view()));
  return longName.empty() ? COM.NAME.clip() : longName;
}

// Missing files are skipped, and the first readable file starts the document. With stopAtFailure
// false, failed parts are passed over; with true, the first failure abandons the join. Output goes
// to "<output>.joining" and is then renamed, so a failed write never leaves a partial output file.
// The result is false when no file started the document or the write or rename failed.
bool joinParts(const std::vector<std::string>& files, const std::string& output, bool stopAtFailure,
               const std::string& title, const std::string& subject) {
  std::error_code ec;
  PDFManagerClass joined;
  bool started = false;
  for (const std::string& file : files) {
    if (!std::filesystem::exists(file, ec)) continue;
    if (!started) {
      if (joined.INIT() == 0 && joined.READDOCUMENT(file) == 0) {
        started = true;
        continue;
      }
      joined.KILL();
      if (stopAtFailure) return false;
      continue;
    }
    PDFManagerClass part;
    const bool ok = part.INIT() == 0 && part.READDOCUMENT(file) == 0 && joined.MERGE(part, -1, 1, -1) == 0;
    part.KILL();
    if (!ok && stopAtFailure) {
      joined.KILL();
      return false;
    }
  }
  if (!started) return false;
  joined.SETTITLE(title);
  joined.SETSUBJECT(subject);
  joined.SETAUTHOR(GLO::PRODUCTNAME.clip());
  joined.SETKEYWORDS();
  joined.SETCREATOR(GLO::PRODUCTNAME.clip());
  joined.OPTIMIZE(true, true, true);
  std::filesystem::create_directories(std::filesystem::path(output).parent_path(), ec);
  const std::string temp = output + ".joining";
  const bool written = joined.WRITEDOCUMENT(temp, -1, 2, 1) == 0;
  joined.KILL();
  if (!written) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  // A rename failure shows in ec, so the result reports whether the output file now exists under
  // its final name.
  std::filesystem::rename(temp, output, ec);
  return !ec;
}

// Reads the company by the current COID, not by the loaded buffer. A failed read or write saves
// the error, warns and returns false without the dates message; success shows the changed dates.
bool moveCompanyDates(int32_t returnDate, int32_t nextReturnDate, bool fullListOnPaper) {
  rt::TableUse use(COMPANY);
  const DateMove move = moveDates(returnDate, nextReturnDate, fullListOnPaper);
  COMPANY.clear();
  COM.COMPANYID = currentCompanyId();
  int code = COMPANY.get(COM.COMPANYIDKEY);
  if (code == 0) {
    COM.DATE_LAST_AR = move.lastReturn;
    COM.NEXTARTODATE = move.nextMadeUpTo;
    COM.NEXTARDUEDATE = move.nextDue;
    if (move.lastFullList != 0) COM.LASTFULLMEMDATE = move.lastFullList;
    code = COMPANY.put();
  }
  if (code != 0) {
    RISAVEERROR(COMPANY);
    STANDARDWARNING(WARN_UPDATE_ERROR, "Company");
    return false;
  }
  rt::message(dateMoveText(move), "Annual Return Dates", rt::Icon::Asterisk);
  return true;
}

Hooks& hooks() {
  // The default hook opens the print options for the company and passes defaultNoSave through;
  // because a reference is returned, the hook can be replaced.
  static Hooks h{[](int32_t companyId, uint8_t defaultNoSave) { PDF_PRINTOPTIONS(companyId, 0, 0, {}, defaultNoSave); }};
  return h;
}

}  // namespace tq::annual_return
