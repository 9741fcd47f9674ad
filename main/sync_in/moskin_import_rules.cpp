/*
 * Imports companies from an external link program's export. linkProgram locates the program
 * through an ini setting, and runLinkProgram runs it for all companies and checks that it left
 * company.csv in the current folder. readLinkCompanies parses a CSV into the companies whose name
 * is not yet stored, counting the rest. importLinkCompany then adds one such company in its own
 * transaction and records its id in COID.
 */
#include "main/sync_in/moskin_import_rules.h"

#include <filesystem>
#include <fstream>

#include "dictionary/globals/handover_current.h"
#include "dictionary/services/create_guid.h"
#include "dictionary/tables/company.h"
#include "functions/identifiers/GETNEXTCOMPANYID.h"
#include "functions/paths/ADDSLASH.h"
#include "main/sync_in/sync_file_rules.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"
#include "runtime/shell/shell.h"
#include "runtime/storage/transaction.h"

namespace tq::sync_in {

namespace fs = std::filesystem;

namespace {

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};

std::string cut(const std::string& s, size_t n) { return rt::clip(s.substr(0, n)); }

}  // namespace

// No exePath setting gives an empty program, which runLinkProgram treats as failure.
std::string linkProgram() {
  std::string folder = rt::clip(rt::getIni("Controls", "exePath", "", "MoskinDBManager.ini"));
  return folder.empty() ? std::string() : ADDSLASH(folder) + "TSLP_LINK.EXE";
}

bool runLinkProgram(const std::string& program, int waitMs) {
  std::error_code ec;
  // A leftover export is deleted first so that an earlier run's file never counts as this run's
  // output.
  fs::remove("company.csv", ec);
  if (program.empty()) return false;
  int status = rt::shell::runWatched(program, {"All Companies"}, waitMs);
  // The run fails when the program is still running after waitMs or when it returns a negative
  // status. Otherwise success depends only on company.csv existing.
  if (status == rt::shell::kStillRunning || status < 0) return false;
  return fs::is_regular_file("company.csv", ec);
}

bool readLinkCompanies(const std::string& path, LinkList& list, std::string& error) {
  list = LinkList{};
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "The file " + path + " cannot be read.";
    return false;
  }
  std::vector<std::string> cells;
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (rt::clip(line).empty()) continue;
    if (!splitCsvLine(line, cells)) {
      error = "Line " + std::to_string(lineNo) + " ends inside a quoted cell.";
      return false;
    }
    // Short lines are padded to 22 cells, so missing columns read as blank.
    cells.resize(22);
    LinkCompany c;
    c.name = cut(cells[0], 160);
    // Blank names and the "COMPANY_NAME" header row are skipped.
    if (c.name.empty() || c.name == "COMPANY_NAME") continue;
    std::string* texts[] = {&c.regAdd1, &c.regAdd2, &c.regAdd3, &c.regAdd4, &c.regPostcode, &c.regNo,
                            &c.telephone, &c.fax, &c.contactTitle, &c.contactForename, &c.contactSurname,
                            &c.contactAdd1, &c.contactAdd2, &c.contactAdd3, &c.contactAdd4, &c.contactPostcode,
                            &c.taxDistrict, &c.taxRef, &c.clientRef};
    for (size_t i = 0; i < 19; ++i) *texts[i] = rt::clip(cells[i + 1]);
    // The PAYE reference is "district/ref" only when both parts are present.
    if (!c.taxDistrict.empty() && !c.taxRef.empty()) c.payeRef = c.taxDistrict + "/" + c.taxRef;
    if (!rt::clip(cells[20]).empty()) {
      // Dates are read only when the start cell is non-blank. A negative result from readDate is
      // stored as 0.
      c.accountsStart = std::max(0, readDate(cells[20]));
      c.accountsEnd = std::max(0, readDate(cells[21]));
    }
    COMPANY.clear();
    // Presence is tested on the first 50 characters of the name, the length the name field holds.
    COM.NAME = cut(c.name, 50);
    if (COMPANY.get(COM.NAMEKEY) == 0)
      ++list.existing;
    else
      list.toImport.push_back(std::move(c));
  }
  return true;
}

bool importLinkCompany(const LinkCompany& c, std::string& error) {
  rt::Transaction tx({&COMPANY}, 30);
  if (!tx.active()) {
    error = tx.status().text;
    return false;
  }
  int32_t id = GETNEXTCOMPANYID();
  COMPANY.clear();
  COM.COMPANYID = id;
  COM.NAME = cut(c.name, 50);
  // A name over 50 characters is kept whole in CORRESPADDRESS.
  if (c.name.size() > 50) COM.CORRESPADDRESS = c.name;
  COM.REGNO = c.regNo;
  COM.CLIENTREF = c.clientRef;
  COM.ADD1 = c.regAdd1;
  COM.ADD2 = c.regAdd2;
  COM.ADD3 = c.regAdd3;
  COM.ADD4 = c.regAdd4;
  COM.ADD5 = c.regPostcode;
  COM.TELEPHONE = c.telephone;
  COM.FAX = c.fax;
  COM.CONTACT = rt::trimLeft(c.contactTitle + " " + c.contactForename + " " + c.contactSurname);
  COM.CONTACTADD1 = c.contactAdd1;
  COM.CONTACTADD2 = c.contactAdd2;
  COM.CONTACTADD3 = c.contactAdd3;
  COM.CONTACTADD4 = c.contactAdd4;
  COM.CONTACTADD5 = c.contactPostcode;
  COM.PAYE_REFERENCE = c.payeRef;
  // The year end comes from the accounts end date. For example, 31 March gives day 31 and "March".
  if (c.accountsEnd > 0) {
    COM.DATE_LAST_ACS = c.accountsEnd;
    COM.YEAR_END_DAY = static_cast<int16_t>(rt::dayOf(c.accountsEnd));
    COM.YEAR_END_MONTH = kMonths[rt::monthOf(c.accountsEnd) - 1];
  }
  COM.TQ_GUID = CREATEGUID();
  if (COMPANY.add() != 0 || tx.commit() != 0) {
    // The company's error text is preferred. The transaction status is used when the company
    // reports none.
    error = COMPANY.errorText().empty() ? tx.status().text : COMPANY.errorText();
    return false;
  }
  COID = std::to_string(id);
  return true;
}

}  // namespace tq::sync_in
