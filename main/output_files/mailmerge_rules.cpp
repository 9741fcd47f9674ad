/*
 * Writes a comma-separated mail-merge file of members, or of directors and secretaries, with one
 * quoted row for each record that passes the date, company, hidden and protected filters.
 * writeMailmerge picks writeMembers or writeDirectors. Each walks MEMBERS or DIRECTORS in NAMEKEY
 * order through a caller-supplied RecordWalk (walkStraight when none is given), reads the company
 * and person for each row, and streams lines into memory. The whole text then replaces the target
 * file. Each row relies on companyPasses having just loaded COMPANY, because the LLP test and the
 * last column read that buffer.
 */
#include "main/output_files/mailmerge_rules.h"

#include <functional>
#include <ostream>
#include <sstream>
#include <map>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "functions/paths/URLENCODE.h"
#include "functions/text/ACTUALOCCUPATION.h"
#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/core/work_file.h"
#include "runtime/storage/open_protocol.h"

namespace tq::output_files {


namespace {

using MergeRow = std::vector<std::string>;

std::string mergeDate(int32_t date) { return rt::format(int64_t(date), "@d06"); }

// Every field is clipped and quoted, with each inner quote doubled; fields are joined by commas
// and the row ends with CR LF. For example, He said "hi" becomes "He said ""hi""".
std::string line(const MergeRow& r) {
  std::string out;
  for (size_t i = 0; i < r.size(); ++i) {
    if (i) out += ',';
    out += '"';
    for (char c : rt::clip(r[i])) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    out += '"';
  }
  return out + "\r\n";
}

std::string fullName() {
  // The correspondence name is cut to 160 characters, and the company name is used when it is
  // blank.
  std::string memo = rt::clip(COM.CORRESPADDRESS.view()).substr(0, 160);
  return memo.empty() ? COM.NAME.clip() : memo;
}

std::string serviceOption(uint8_t option) {
  // Only 1 and 2 name the two fixed choices; any other value, 0 included, gives "Other".
  return option == 1 ? "Same as Residential" : option == 2 ? "At Registered Office" : "Other";
}

bool readCompany(int32_t id) {
  COMPANY.clear();
  COM.COMPANYID = id;
  return COMPANY.get(COM.COMPANYIDKEY) == 0;
}

bool readPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  return PERSON.get(PER.BYPERSONID) == 0;
}

bool companyPasses(const MergeOptions& o, int32_t companyId) {
  // A companyId of 0 in the options means every company, and a company that cannot be read is left
  // out.
  if (o.companyId && companyId != o.companyId) return false;
  if (!readCompany(companyId)) return false;
  // Hidden means a non-zero ARCHIVE_FLAG and protected means a non-blank PASSWORD; each is let
  // through only when its option is set.
  if (!o.includeHidden && COM.ARCHIVE_FLAG != 0) return false;
  return o.includeProtected || COM.PASSWORD.blank();
}

struct Classes {
  std::vector<std::pair<int32_t, std::string>> list;  // at most ten, by description
};

Classes classesOf(int32_t companyId) {
  Classes c;
  rt::TableUse use(SHARETYPES);
  SHARETYPES.clear();
  SHA.COMPANYID = companyId;
  // Takes at most the first ten share types, in COMPANYIDKEY order, of the company given by
  // o.classesOf.
  for (SHARETYPES.setAt(SHA.COMPANYIDKEY); SHARETYPES.next() == 0 && SHA.COMPANYID == companyId && c.list.size() < 10;)
    c.list.emplace_back(SHA.SHARETYPEID, SHA.DESCRIPTION.clip());
  return c;
}

// The member's shares at `to`: the total and per class (registered movements only).
void holdings(const MergeOptions& o, const Classes& classes, MergeRow& row) {
  rt::TableUse use(MOVEMENTS);
  rt::Decimal total;
  std::map<int32_t, rt::Decimal> byClass;
  bool any = false;
  const std::string key = MEM.MEMBER_COMPANYID.clip();
  MOVEMENTS.clear();
  MOV.MEMBE_COMPANYRID = key;
  // Movements are matched on the member's MEMBER_COMPANYID text, ignoring case, and the walk stops
  // at the first movement that differs.
  for (MOVEMENTS.setAt(MOV.MEMBERCOMPANYIDKEY); MOVEMENTS.next() == 0 && rt::equalNoCase(MOV.MEMBE_COMPANYRID.clip(), key);) {
    if (MOV.DATE > o.to || MOV.UNREGISTERED == 1) continue;
    rt::Decimal n(MOV.NOSHARES);
    total = total + n;
    byClass[MOV.SHARETYPEID] = byClass[MOV.SHARETYPEID] + n;
    any = true;
  }
  // A member with no counted movement leaves the total and class columns empty rather than writing
  // 0.
  if (!any) return;
  row[28] = std::to_string(total.toInt64());
  // Per-class columns are filled only for a single-company export, because the header lists one
  // company's classes. Column 29 + i belongs to the i-th class, so 3 shares of the second class go
  // to column 30.
  if (!o.companyId) return;
  for (size_t i = 0; i < classes.list.size(); ++i) {
    auto it = byClass.find(classes.list[i].first);
    if (it != byClass.end()) row[29 + i] = std::to_string(it->second.toInt64());
  }
}

// Reads the table from where it was set to its end, straight through.
void walkStraight(rt::Table& table, const std::string&, const std::function<void()>& each) {
  while (table.next() == 0) each();
}

bool writeMembers(const MergeOptions& o, std::ostream& out, MergeResult& r, const RecordWalk& walk) {
  Classes classes = o.balances ? classesOf(o.classesOf) : Classes{};
  MergeRow header = {"Folio", "Reference1", "Reference2", "Surname", "Forenames", "Title", "Address1", "Address2",
                "Address3", "Town", "County", "Postcode", "Country", "Date Joined", "Date Left", "Joint - Surname",
                "Joint - Forename", "Joint - Title", "Email", "Service Address Option", "Service Address 1",
                "Service Address 2", "Service Address 3", "Service Address Town", "Service Address County",
                "Service Address Postcode", "Service Address Country", "Member of"};
  if (o.balances) {
    header.push_back("Total Shareholding");
    if (o.companyId)
      for (const auto& c : classes.list) header.push_back(c.second);
  }
  out << line(header);
  rt::TableUse members(MEMBERS);
  MEMBERS.clear();
  // If positioning fails, the file still holds the header line and nothing else.
  if (MEMBERS.set(MEM.NAMEKEY) != 0) return true;
  walk(MEMBERS, "Extracting Members Details", [&] {
    // A record is kept when it was entered on or after from and did not cease on or before to.
    // With from 100 and to 200, one entered 150 and ceased 180 is dropped, while one that ceased 0
    // or 250 is kept.
    if (MEM.DATE_ENTERED < o.from || (MEM.DATE_CEASED != 0 && MEM.DATE_CEASED <= o.to)) return;
    if (!companyPasses(o, MEM.COMPANYID)) return;
    readPerson(MEM.PERSONID);
    MergeRow row(header.size());
    const bool llp = COM.TYPECOMPANY.clip() == "LLP";
    MergeRow base = {MEM.MEMBERID.str(), MEM.REFERENCE1.str(), MEM.REFERENCE2.str(), PER.SURNAME.str(), PER.FORENAMES.str(),
                PER.TITLE.str(), PER.ADDRESS1.str(), PER.ADDRESS2.str(), PER.ADDRESS3.str(), PER.ADDRESSTOWN.str(),
                PER.ADDRESSCOUNTY.str(), PER.ADDRESSPOSTCODE.str(), PER.ADDRESSCOUNTRY.str(), mergeDate(MEM.DATE_ENTERED),
                mergeDate(MEM.DATE_CEASED), MEM.USER_3.str(), MEM.USER_2.str(), MEM.USER_1.str(), PER.EMAIL.str()};
    // Non-LLP rows pad the eight service-address columns with blanks, so "Member of" always lands
    // at index 27 and every row has 28 base columns, like the header.
    if (llp)
      for (std::string s : {serviceOption(MEM.SERVICEADDRESSOPTION), MEM.SERVICEADDRESS1.str(), MEM.SERVICEADDRESS2.str(),
                            MEM.SERVICEADDRESS3.str(), MEM.SERVICEADDRESSTOWN.str(), MEM.SERVICEADDRESSCOUNTY.str(),
                            MEM.SERVICEADDRESSPOSTCODE.str(), MEM.SERVICEADDRESSCOUNTRY.str()})
        base.push_back(s);
    else
      base.resize(27);
    base.push_back(fullName());
    // Copying into a row sized from the header leaves the balance columns blank unless holdings
    // fills them.
    std::copy(base.begin(), base.end(), row.begin());
    if (o.balances) holdings(o, classes, row);
    out << line(row);
    ++r.written;
  });
  return true;
}

bool writeDirectors(const MergeOptions& o, std::ostream& out, MergeResult& r, const RecordWalk& walk) {
  const MergeRow header = {"Honours", "Surname", "Forenames", "Title", "Address1", "Address2", "Address3", "Address4",
                      "Address5", "Country", "Type", "Date Joined", "Date Left", "Email", "Filed As",
                      "Previous Surname", "Previous Forename", "Occupation", "Nationality", "Date of Birth",
                      "Date App Filed", "Date Changed", "Date Change Filed", "Date Left Filed", "1st Director?",
                      "Service Address Option", "Service Address 1", "Service Address 2", "Service Address 3",
                      "Service Address Town", "Service Address County", "Service Address Postcode",
                      "Service Address Country", "Corporate?", "Corp. Officer Surname", "Corp. Officer Forenames",
                      "Within EEA?", "Corp. Place Registered", "Corp. Reg. No.", "Corp. Law Governed",
                      "Corp. Legal Form", "Director/Secretary of"};
  out << line(header);
  rt::TableUse directors(DIRECTORS);
  DIRECTORS.clear();
  if (DIRECTORS.set(DIR.NAMEKEY) != 0) return true;
  walk(DIRECTORS, "Extracting Directors Details", [&] {
    if (DIR.DATE_APPOINTED < o.from || (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= o.to)) return;
    if (!companyPasses(o, DIR.COMPANYID)) return;
    readPerson(DIR.PERSONID);
    // Address3 is folded into the Address2 column, so the columns headed Address3 to Address5
    // carry town, county and postcode.
    std::string address2 = PER.ADDRESS2.clip();
    if (!PER.ADDRESS3.blank()) address2 += ", " + PER.ADDRESS3.clip();
    const bool corporate = PER.CORPORATE_INDICATOR == 1;
    MergeRow row = {PER.HONOURS.str(), PER.SURNAME.str(), PER.FORENAMES.str(), PER.TITLE.str(), PER.ADDRESS1.str(),
               address2, PER.ADDRESSTOWN.str(), PER.ADDRESSCOUNTY.str(), PER.ADDRESSPOSTCODE.str(),
               PER.ADDRESSCOUNTRY.str(), DIR.DIRECTORFLAG.str(), mergeDate(DIR.DATE_APPOINTED), mergeDate(DIR.DATE_LEFT),
               PER.EMAIL.str(), PER.FILEDAS.str(), PER.PREVIOUS_NAME.str(), PER.PREVIOUS_FORENAME.str(),
               ACTUALOCCUPATION(), PER.NATIONAILTY.str(), mergeDate(PER.DATE_BIRTH), mergeDate(DIR.DATE_APP_FILED),
               mergeDate(DIR.DATE_CHANGED), mergeDate(DIR.DATE_CHANGE_FILED), mergeDate(DIR.DATE_LEFT_FILED),
               DIR.S_1 == 1 ? "1st Director" : "", serviceOption(DIR.SERVICEADDRESSOPTION), DIR.SERVICEADDRESS1.str(),
               DIR.SERVICEADDRESS2.str(), DIR.SERVICEADDRESS3.str(), DIR.SERVICEADDRESSTOWN.str(),
               DIR.SERVICEADDRESSCOUNTY.str(), DIR.SERVICEADDRESSPOSTCODE.str(), DIR.SERVICEADDRESSCOUNTRY.str(),
               corporate ? "Corporate" : "Individual"};
    // Non-corporate rows pad the seven corporate columns with blanks. This keeps the row at 41
    // columns before "Director/Secretary of" is added as the 42nd, to match the header.
    if (corporate)
      for (std::string s : {PER.COMPANY_PERSON_SURNAME.str(), PER.COMPANY_PERSON_FORENAMES.str(),
                            std::string(PER.CORPORATEEEA == 1 ? "Within EEA" : "Outside EEA"),
                            PER.CORPORATEPLACEOFREGISTRATION.str(), PER.CORPORATEREGNO.str(),
                            PER.CORPORATELAWGOVERNED.str(), PER.CORPORATELEGALFORM.str()})
        row.push_back(s);
    else
      row.resize(41);
    row.push_back(fullName());
    out << line(row);
    ++r.written;
  });
  return true;
}

}  // namespace

std::string mergeFolderName(std::string_view companyName) {
  std::string name = URLENCODE(rt::clip(companyName), 1);
  // The clipped name goes through URLENCODE with mode 1. An empty result, "." or ".." falls back
  // to "company", since those would name no folder or the current or parent one.
  return name.empty() || name == "." || name == ".." ? std::string("company") : name;
}

// Stops at the first record that passes the same date filter as the writers and belongs to a
// password-protected company in scope. It reloads COMPANY as it goes, so afterwards the buffer may
// no longer hold the caller's company.
bool protectedCompanyInRange(const MergeOptions& o) {
  rt::TableUse companies(COMPANY);
  auto isProtected = [&](int32_t companyId) {
    if (o.companyId && companyId != o.companyId) return false;
    return readCompany(companyId) && !COM.PASSWORD.blank();
  };
  if (o.kind == MergeKind::Members) {
    rt::TableUse members(MEMBERS);
    for (MEMBERS.set(MEM.NAMEKEY); MEMBERS.next() == 0;)
      if (MEM.DATE_ENTERED >= o.from && (MEM.DATE_CEASED == 0 || MEM.DATE_CEASED > o.to) && isProtected(MEM.COMPANYID))
        return true;
  } else {
    rt::TableUse directors(DIRECTORS);
    for (DIRECTORS.set(DIR.NAMEKEY); DIRECTORS.next() == 0;)
      if (DIR.DATE_APPOINTED >= o.from && (DIR.DATE_LEFT == 0 || DIR.DATE_LEFT > o.to) && isProtected(DIR.COMPANYID))
        return true;
  }
  return false;
}

MergeResult writeMailmerge(const MergeOptions& o, const std::string& path, const RecordWalk& walk) {
  // When no walk is given, records are read straight through with no progress label.
  const RecordWalk reader = walk ? walk : RecordWalk(walkStraight);
  MergeResult r;
  // Rows are built in memory, so the file is replaced only once, after every row has been written.
  std::ostringstream out;
  {
    rt::TableUse companies(COMPANY), persons(PERSON);
    if (o.kind == MergeKind::Members)
      writeMembers(o, out, r, reader);
    else
      writeDirectors(o, out, r, reader);
  }
  // Written whole in place of the old file, never through a link.
  std::string why;
  // On failure the result is returned with error naming the path and the reason, without ok being
  // set.
  if (!rt::replaceFileWith(path, out.str(), 0644, &why)) {
    r.error = "The file " + path + " cannot be written (" + why + ").";
    return r;
  }
  r.ok = true;
  return r;
}

}  // namespace tq::output_files
