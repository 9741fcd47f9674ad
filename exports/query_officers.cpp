/*
 * Answers a query about one company by writing three CSV files to the output folder: one company
 * row, one row for each director and share description, and one row for each secretary.
 * QueryCompanyOfficers reads the arguments and calls findCompany, which leaves that company's COM
 * record current. writeOfficers then walks DIRECTORS for that company and loads PER for each
 * officer. A director's share figures come from holdingsOf, which joins DIRINTEREST, MOVEMENTS and
 * SHARETYPES, and from Sums, which compares each holding's date with the current DIR record. Every
 * row passes through write, which fits it to its column table.
 */
#include "exports/query_officers.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dictionary/tables/company.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "dictionary/tables/person/person.h"
#include "exports/export_frame.h"
#include "import/csv_reader.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/transaction.h"

namespace exports {

namespace {

using OfficerRow = std::vector<std::string>;

// One output column: its heading, and the most characters any cell in that column keeps.
struct OfficerColumn {
  const char* header;
  int width;
};

constexpr OfficerColumn kOfficerCompanyColumns[] = {
    {"Company Name", 160}, {"Co Reg No", 50}, {"Date Incorp", 50}, {"Address 1", 100}, {"Address 2", 100},
    {"Town", 100}, {"County", 100}, {"Postcode", 100}, {"Country", 100}, {"Type Company", 100},
    {"Place Reg", 50}, {"Client Ref", 20}, {"Yearend Day", 20}, {"Yearend Month", 10}, {"Dormant", 20},
    {"Date Last Accounts", 20}, {"Next A/cs filed by", 20}, {"Last Annual Return", 20}, {"Last AGM No", 20},
    {"PAYE Ref", 20}, {"Telephone", 20}, {"Fax", 20}, {"Email", 50}, {"ThirdPartyGUID", 255}};

constexpr OfficerColumn kDirectorColumns[] = {
    {"Surname", 160}, {"Forenames", 50}, {"Title", 50}, {"Honours", 50}, {"Share Description", 50},
    {"Date Appointed", 50}, {"No shares when appointed (Total)", 50}, {"Date Left", 50},
    {"No shares when left (Total)", 50}, {"B/Fwd Date", 50}, {"No shares B/Fwd (Total)", 50}, {"Query Date", 50},
    {"No Shares at Query Date (Total)", 50}, {"Company Name", 160}, {"Address 1", 50}, {"Address 2", 50},
    {"Town", 50}, {"County", 50}, {"Postcode", 50}, {"Country", 50}, {"Date of Birth", 20},
    {"ThirdPartyGUID", 255}, {"No shares when appointed (Family)", 50}, {"No shares when left (Family)", 50},
    {"No shares B/Fwd (Family)", 50}, {"No Shares at Query Date (Family)", 50}};

constexpr OfficerColumn kSecretaryColumns[] = {
    {"Surname", 160}, {"Forenames", 50}, {"Title", 50}, {"Honours", 50}, {"Date Appointed", 50},
    {"Date Left", 50}, {"Company Name", 160}, {"Address 1", 50}, {"Address 2", 50}, {"Town", 50},
    {"County", 50}, {"Postcode", 50}, {"Country", 50}, {"ThirdPartyGUID", 255}};

template <std::size_t N>
void write(OutputFile& out, const OfficerColumn (&columns)[N], OfficerRow row) {
  // Pads a short row with empty cells and drops extra ones, so each file keeps exactly N columns;
  // the one-cell not-found company row becomes 24 cells.
  row.resize(N);
  // Cuts each cell to its column's width; for example, a 200-character company name keeps 160.
  for (std::size_t i = 0; i < N; ++i) row[i] = imp::cutChars(row[i], static_cast<std::size_t>(columns[i].width));
  out.row(row);
}

template <std::size_t N>
void writeHeader(OutputFile& out, const OfficerColumn (&columns)[N]) {
  OfficerRow row;
  // Builds the heading row from the same table that sets the widths, so headings and data columns
  // cannot drift apart.
  for (const auto& c : columns) row.push_back(c.header);
  out.row(row);
}

std::string text(std::string_view v) { return rt::clip(v); }

// The query date (argument 2) and the brought-forward date (argument 3), compared with movement
// dates by Sums::add.
struct Dates {
  int32_t query = 0, broughtForward = 0;
};

// The company of argument 1: by outside identifier or name, else by long name.
// OfficerColumn A of its row, "***NOT FOUND***" when there is none.
std::string findCompany(const std::string& wanted) {
  COMPANY.clear();
  bool found = false;
  // The prefix is compared case-insensitively. Everything after its 14 characters is the
  // identifier looked up through GUID_3RDPARTYKEY.
  if (rt::upper(wanted.substr(0, 14)) == "GUID_3RDPARTY:") {
    COM.GUID_3RDPARTY = wanted.substr(14);
    found = COMPANY.get(COM.GUID_3RDPARTYKEY) == rt::kNoError;
  } else {
    // Names are looked up cut to 50 characters.
    COM.NAME = rt::cut(wanted, 50);
    found = COMPANY.get(COM.NAMEKEY) == rt::kNoError;
  }
  // The found record stays loaded in COM; officersCompanyRow and writeOfficers read it from there.
  if (found) return text(COM.NAME.view());
  // Fallback: reads every record in turn after set(-1) and compares the clipped, lowercased
  // CORRESPADDRESS with the lowercased argument. The first match returns that field and stays
  // current.
  const std::string lower = rt::lower(wanted);
  COMPANY.set(-1);
  while (COMPANY.next() == rt::kNoError)
    if (rt::lower(rt::clip(COM.CORRESPADDRESS.view())) == lower) return text(COM.CORRESPADDRESS.view());
  // QueryCompanyOfficers compares the result with this exact marker to decide whether officers are
  // written.
  return "***NOT FOUND***";
}

// Builds the company row in kOfficerCompanyColumns order from the current COM record, with the
// found name first and number fields in decimal.
OfficerRow officersCompanyRow(const std::string& name) {
  return {name, text(COM.REGNO.view()), dateText(COM.DATEINCORP), text(COM.ADD1.view()), text(COM.ADD2.view()),
          text(COM.ADD3.view()), text(COM.ADD4.view()), text(COM.ADD5.view()), text(COM.ADD_COUNTRY.view()),
          text(COM.TYPECOMPANY.view()), text(COM.PLACEREG.view()), text(COM.CLIENTREF.view()),
          std::to_string(COM.YEAR_END_DAY), text(COM.YEAR_END_MONTH.view()), std::to_string(COM.DORMANT_FLAG),
          dateText(COM.DATE_LAST_ACS), dateText(COM.N1), dateText(COM.DATE_LAST_AR), std::to_string(COM.N2),
          text(COM.PAYE_REFERENCE.view()), text(COM.TELEPHONE.view()), text(COM.FAX.view()), text(COM.T1.view()),
          text(COM.GUID_3RDPARTY.view())};
}

std::string address2() {
  // Joins the two address lines: "Flat 2" and "High St" give "Flat 2, High St"; a blank ADDRESS3
  // gives ADDRESS2 alone.
  if (rt::clip(PER.ADDRESS3.view()).empty()) return text(PER.ADDRESS2.view());
  return text(PER.ADDRESS2.view()) + ", " + text(PER.ADDRESS3.view());
}

// One share movement reached through an interest: its date, its shares, its share type's
// description (empty when the type is not found), and the interest's OWNSHARES flag.
struct Holding {
  int32_t date = 0;
  int64_t shares = 0;
  std::string description;
  uint8_t ownShares = 0;
};

// The director's holdings through the interests current at the query date.
std::vector<Holding> holdingsOf(int32_t directorId, int32_t companyId, int32_t queryDate) {
  std::vector<Holding> list;
  DIRINTEREST.clear();
  DIRINT.DIRECTORID = directorId;
  // Positions on the director's first interest; if there is none, the result is an empty list.
  if (DIRINTEREST.setAt(DIRINT.DIRECTORIDKEY) != rt::kNoError) return list;
  while (DIRINTEREST.next() == rt::kNoError && DIRINT.DIRECTORID == directorId) {
    // Skips interests not in force on the query date: those starting after it, or ending on or
    // before it. A TODATE of 0 counts as still open.
    if (DIRINT.FROMDATE > queryDate || (DIRINT.TODATE != 0 && DIRINT.TODATE <= queryDate)) continue;
    // The movements key is the interest's member id, then "C", then the company id: "M12" and 7
    // give "M12C7".
    const std::string member = rt::clip(DIRINT.MEMBERID.view()) + "C" + std::to_string(companyId);
    MOVEMENTS.clear();
    MOV.MEMBE_COMPANYRID = member;
    if (MOVEMENTS.setAt(MOV.MEMBERID_SHARE_IDKEY) != rt::kNoError) continue;
    // Movements are read while their key matches, compared case-insensitively. Movements dated
    // after the query date are left out.
    while (MOVEMENTS.next() == rt::kNoError && rt::upper(rt::clip(MOV.MEMBE_COMPANYRID.view())) == rt::upper(member)) {
      if (MOV.DATE > queryDate) continue;
      SHARETYPES.clear();
      SHA.SHARETYPEID = MOV.SHARETYPEID;
      const std::string description =
          SHARETYPES.get(SHA.SHARETYOEIDKEY) == rt::kNoError ? text(SHA.DESCRIPTION.view()) : std::string();
      list.push_back({MOV.DATE, MOV.NOSHARES.value().toInt64(), description, DIRINT.OWNSHARES});
    }
  }
  // A stable sort by description groups equal descriptions together for writeDirector and keeps
  // their reading order within each group.
  std::stable_sort(list.begin(), list.end(),
                   [](const Holding& a, const Holding& b) { return a.description < b.description; });
  return list;
}

// Four running share totals for one director. add reads the appointment and leave dates from DIR,
// so DIR must still hold that director. The left total counts only when a leave date is set.
// Example: holdings of 50 on day 100 and 30 on day 200, with query 250, brought forward 150,
// appointed 120: query 80, broughtForward 50, appointed 50.
struct Sums {
  int64_t appointed = 0, left = 0, broughtForward = 0, query = 0;
  void add(const Holding& h, const Dates& d) {
    if (h.date <= d.query) query += h.shares;
    if (h.date <= d.broughtForward) broughtForward += h.shares;
    if (h.date <= DIR.DATE_APPOINTED) appointed += h.shares;
    if (DIR.DATE_LEFT != 0 && h.date <= DIR.DATE_LEFT) left += h.shares;
  }
};

void writeDirector(OutputFile& out, const std::string& companyName, const Dates& d, int32_t companyId) {
  // A director with no holdings on the query date gets no row at all.
  const std::vector<Holding> holdings = holdingsOf(DIR.DIRECTORID, companyId, d.query);
  if (holdings.empty()) return;
  // The base row holds the person and date columns. The share cells (4, 6, 8, 10, 12 and 22 to 25)
  // start blank and are filled for each description.
  OfficerRow base = {text(PER.SURNAME.view()), text(PER.FORENAMES.view()), text(PER.TITLE.view()),
              text(PER.HONOURS.view()), "", dateText(DIR.DATE_APPOINTED), "", dateText(DIR.DATE_LEFT), "",
              dateText(d.broughtForward), "", dateText(d.query), "", companyName, text(PER.ADDRESS1.view()),
              address2(), text(PER.ADDRESSTOWN.view()), text(PER.ADDRESSCOUNTY.view()),
              text(PER.ADDRESSPOSTCODE.view()), text(PER.ADDRESSCOUNTRY.view()), dateText(PER.DATE_BIRTH, true),
              text(DIR.GUID_3RDPARTY.view()), "", "", "", ""};
  std::size_t i = 0;
  // Each pass of this loop takes one run of equal descriptions and writes one row with that run's
  // totals.
  while (i < holdings.size()) {
    Sums total, family;
    const std::string description = holdings[i].description;
    for (; i < holdings.size() && holdings[i].description == description; ++i) {
      total.add(holdings[i], d);
      // The family totals count only holdings whose interest has OWNSHARES 0; the total counts
      // every holding.
      if (holdings[i].ownShares == 0) family.add(holdings[i], d);
    }
    OfficerRow row = base;
    row[4] = description;
    row[6] = std::to_string(total.appointed);
    row[8] = std::to_string(total.left);
    row[10] = std::to_string(total.broughtForward);
    row[12] = std::to_string(total.query);
    row[22] = std::to_string(family.appointed);
    row[23] = std::to_string(family.left);
    row[24] = std::to_string(family.broughtForward);
    row[25] = std::to_string(family.query);
    write(out, kDirectorColumns, row);
  }
}

void writeSecretary(OutputFile& out, const std::string& companyName) {
  // A secretary has no share columns, so each one gets exactly one row.
  write(out, kSecretaryColumns,
        {text(PER.SURNAME.view()), text(PER.FORENAMES.view()), text(PER.TITLE.view()), text(PER.HONOURS.view()),
         dateText(DIR.DATE_APPOINTED), dateText(DIR.DATE_LEFT), companyName, text(PER.ADDRESS1.view()), address2(),
         text(PER.ADDRESSTOWN.view()), text(PER.ADDRESSCOUNTY.view()), text(PER.ADDRESSPOSTCODE.view()),
         text(PER.ADDRESSCOUNTRY.view()), text(DIR.GUID_3RDPARTY.view())});
}

void writeOfficers(OutputFile& directors, OutputFile& secretaries, const std::string& companyName, const Dates& d) {
  const int32_t id = COM.COMPANYID;
  DIRECTORS.clear();
  DIR.COMPANYID = id;
  if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != rt::kNoError) return;
  // Stops at the first record of another company; the saved id is the loop's bound.
  while (DIRECTORS.next() == rt::kNoError && DIR.COMPANYID == id) {
    // Keeps only officers in office on the query date: appointed on or before it, and either not
    // left or left after it.
    if (DIR.DATE_APPOINTED > d.query || (DIR.DATE_LEFT != 0 && DIR.DATE_LEFT <= d.query)) continue;
    PERSON.clear();
    PER.PERSONID = DIR.PERSONID;
    // When the person is not found, PER is cleared, so the row cannot carry the previous officer's
    // name or address.
    if (PERSON.get(PER.BYPERSONID) != rt::kNoError) PERSON.clear();
    // The role is chosen by the exact DIRECTORFLAG text; any other value writes nothing.
    const std::string role = text(DIR.DIRECTORFLAG.view());
    if (role == "Company Secretary") writeSecretary(secretaries, companyName);
    else if (role == "Director") writeDirector(directors, companyName, d, id);
  }
}

}  // namespace

int QueryCompanyOfficers() {
  const int32_t start = rt::clockNow();
  // Arguments: 1 company, 2 query date, 3 brought-forward date, 4 output folder, 5 SHOWHEADINGS, 6
  // SHOWTIME.
  const std::string wanted = rt::cut(rt::commandArgument(1), 160);
  Dates dates{readDate(rt::commandArgument(2)), readDate(rt::commandArgument(3))};
  const bool headings = rt::upper(rt::clip(rt::commandArgument(5))) == "SHOWHEADINGS";
  int code = 0;
  {
    InDataFolder inData;
    const std::string folder = rt::clip(rt::cut(rt::commandArgument(4), 500));
    // Without a folder, the run ends with code 0 before any table or file is opened.
    if (folder.empty()) {
      rt::message("No Output path specified.");
      return 0;
    }
    // The tables and files live in this block, so they are closed before the duration is shown.
    rt::TableUse a(COMPANY), b(DIRINTEREST), c(DIRECTORS), d(MOVEMENTS), e(PERSON), f(SHARETYPES);
    rt::ReadTogether together(COMPANY);
    OutputFile company(outputPath(folder, "company.csv"));
    OutputFile directors(outputPath(folder, "directors.csv"));
    OutputFile secretaries(outputPath(folder, "secretaries.csv"));
    if (headings) {
      writeHeader(company, kOfficerCompanyColumns);
      writeHeader(directors, kDirectorColumns);
      writeHeader(secretaries, kSecretaryColumns);
    }
    const std::string name = findCompany(rt::clip(wanted));
    // The company file always gets exactly one row: the full row, the not-found marker, or the
    // sync-disabled marker.
    OfficerRow row = {name};
    if (name != "***NOT FOUND***") {
      if (COM.NOSYNCOUT != 0) {
        // Kept out of the exports: no officers either.
        row = {"***Sync Disabled***"};
      } else {
        row = officersCompanyRow(name);
        writeOfficers(directors, secretaries, name, dates);
      }
    }
    write(company, kOfficerCompanyColumns, row);
    // All three files are committed even after one fails. Any failure prints its error and makes
    // the exit code 1.
    for (OutputFile* o : {&company, &directors, &secretaries}) {
      if (!o->commit()) {
        std::fprintf(stderr, "%s\n", o->error().c_str());
        code = 1;
      }
    }
  }
  // Argument 6 asks for the elapsed time.
  if (rt::upper(rt::clip(rt::commandArgument(6))) == "SHOWTIME") showDuration(start);
  return code;
}

}  // namespace exports
