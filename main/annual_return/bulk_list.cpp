/*
 * Writes the bulk shareholder list of an annual return. The extract procedures fill ARTMP, which
 * is then walked in name-key order and grouped by member and share class. For each class there is
 * a transfers-away line for every negative transfer row and a closing balance. The text goes to a
 * working file first and is then copied through a WorkFile that is committed only when the whole
 * copy succeeds. readHolder loads the MEMBERS and PERSON buffers that memberNameLine then reads,
 * so it must run first for each member.
 */
#include "main/annual_return/bulk_list.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/artmp.h"
#include "functions/address/CONCATADDRESS.h"
#include "main/annual_return/return_rules.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

// Joins the non-blank title, forenames and surname with single spaces; for example, "", "Ann",
// "Lee" gives "Ann Lee".
std::string memberNameLine() {
  std::string name;
  for (std::string part : {PER.TITLE.clip(), PER.FORENAMES.clip(), PER.SURNAME.clip()}) {
    if (part.empty()) continue;
    if (!name.empty()) name += ' ';
    name += part;
  }
  return rt::trimLeft(name);
}

// The member of the ARTMP row and its person; both blank when not found.
void readHolder() {
  MEMBERS.clear();
  PERSON.clear();
  // A blank member id leaves both buffers cleared, so the name line comes out empty.
  if (ART.MEMBE_COMPANYRID.clip().empty()) return;
  MEM.MEMBER_COMPANYID = ART.MEMBE_COMPANYRID.view();
  // When the member is not found, PERSON is still clear from above, so both are blank.
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) {
    MEMBERS.clear();
    return;
  }
  PER.PERSONID = MEM.PERSONID;
  if (PERSON.get(PER.BYPERSONID) != 0) PERSON.clear();
}

std::vector<std::string> listLines(bool full) {
  using namespace annual_return;
  std::vector<std::string> lines =
      bulkHeading(full, AR_REGNO.view(), ARLONGCONAME.clip().empty() ? AR_NAME.str() : ARLONGCONAME.str(),
                  FROM_DATE, TO_DATE);
  std::string folio;
  int32_t type = 0;
  int64_t holding = 0;
  bool first = true;
  ARTMP.clear();
  ARTMP.set(ART.NAMEKEY);
  while (ARTMP.next() == 0) {
    // A change of member always counts as a change of class too, so every member starts with a
    // class heading.
    const bool newMember = first || ART.MEMBERID.clip() != folio;
    const bool newClass = newMember || ART.SHARETYPEID != type;
    // Closes the previous class with its balance before the next one starts, but never before the
    // first row.
    if (newClass && !first) lines.push_back(bulkBalanceLine(TO_DATE, holding));
    if (newMember) {
      readHolder();
      lines.push_back(std::string(79, '-') + "\r\n" + memberNameLine());
      const std::string address = CONCATADDRESS(ART.ADD1.view(), ART.ADD2.view(), ART.ADD3.view(), ART.ADD4.view(),
                                                ART.ADD5.view());
      if (!rt::clip(address).empty()) lines.push_back(address);
      lines.push_back("");
    }
    if (newClass) {
      lines.push_back("   " + ART.SHARE_DESCR.clip());
      lines.push_back("");
      // The holding restarts for each class. For example, +100 followed by a -40 transfer closes
      // with a balance of 60.
      holding = 0;
    }
    const int64_t shares = ART.NO_SHARES.value().toInt64();
    // Only negative rows narrated "Transfer" get a line, though every row adds to the holding.
    if (ART.NARRATIVE.clip() == "Transfer" && shares < 0) lines.push_back(bulkTransferLine(shares, ART.TRANS_DATE));
    holding += shares;
    folio = ART.MEMBERID.clip();
    type = ART.SHARETYPEID;
    first = false;
  }
  // When ARTMP is empty, only the heading is written, with no balance or trailer.
  if (!first) {
    lines.push_back(bulkBalanceLine(TO_DATE, holding));
    for (const std::string& l : bulkTrailer()) lines.push_back(l);
  }
  return lines;
}

}  // namespace

void BulkShareholderExport(std::string_view kind) {
  using namespace annual_return;
  const bool full = kind == "Full";
  std::string temp = GLO::TEMPFOLDER.clip();
  if (!temp.empty() && temp.back() != '/') temp += '/';
  const std::string working = temp + "annualreturn/bulkshareholder.txt";
  std::error_code ec;
  std::filesystem::create_directories(temp + "annualreturn", ec);
  // Errors from creating the folder or removing an old working file are ignored through `ec`.
  std::filesystem::remove(working, ec);
  rt::TableUse members(MEMBERS), people(PERSON), rows(ARTMP);
  if (full) {
    // The full list uses one extract, and the list of changes runs two in this order.
    callProcedure(proc::EXTRACT_363);
  } else {
    callProcedure(proc::EXTRACT_363_MEMBERSWITHCHANGES);
    callProcedure(proc::EXTRACT_363_CHANGES);
  }
  std::string text;
  // Each line ends with CRLF, and the binary stream writes it unchanged.
  for (const std::string& line : listLines(full)) text += line + "\r\n";
  std::ofstream(working, std::ios::binary) << text;

  std::string folder = GLO::BULKSHAREHOLDERFOLDER.clip();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string target = folder + bulkFileName(AR_NAME.view());
  bool written = false;
  // The copy is attempted only into an existing folder. The message appears if the folder is
  // missing or if opening, copying or committing fails.
  if (std::filesystem::is_directory(GLO::BULKSHAREHOLDERFOLDER.clip(), ec)) {
    rt::WorkFile out(target, 0644, true);
    written = out.ok() && out.copyFrom(working) && out.commit();
  }
  if (!written)
    rt::message("There was an error trying to create the Bulk Shareholder List|in " +
                    GLO::BULKSHAREHOLDERFOLDER.clip() + ".||Please check the selected folder and try again.",
                "Can't create file", rt::Icon::Information);
}

namespace {
const ProcedureRegistration kBulk(proc::BulkShareholderExport,
                                  [](const rt::ThreadParameters& p) { BulkShareholderExport(p.p1); });
}  // namespace

}  // namespace tq
