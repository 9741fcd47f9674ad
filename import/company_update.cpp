#include "import/company_update.h"

#include <algorithm>
#include <set>

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/address/COMPAREADDRESSES.h"
#include "functions/address/CONCATADDRESS.h"
#include "import/countries.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "import/record_fields.h"
#include "import/row_step.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace imp {

namespace {


// Handled by their own steps, or not read at all.
const std::set<std::string> kOwnSteps = {"NAME",      "CORRESPADDRESS", "OLDNAME",       "OLDLONGNAME",
                                         "PRESENTERNAME", "ADD_COUNTRY", "GUID_3RDPARTY", "NOTES",
                                         "COMPANYID", "FILEACTION",     "DATECHANGED",   "TIMECHANGED",
                                         "SOFTWAREBUILDNO"};

// Each company column's COM field, whether it holds a date, and whether a
// step of its own reads it; looked up once.
struct CompanyField {
  const rt::FieldDecl* field;
  bool date, ownStep;
};
const std::vector<CompanyField>& companyFields() {
  static const std::vector<CompanyField> fields = [] {
    std::vector<CompanyField> out;
    for (const auto& c : kCompanyColumns)
      out.push_back({fieldNamed(COMPANY, c.field),
                     std::find(kCompanyDateFields.begin(), kCompanyDateFields.end(), std::string_view(c.field)) !=
                         kCompanyDateFields.end(),
                     kOwnSteps.count(c.field) > 0});
    return out;
  }();
  return fields;
}

// Sets the COM field of a column from an imported cell: "|" keeps the stored value.
void assign(std::size_t column, std::string_view value) {
  const CompanyField& f = companyFields()[column];
  setField(f.field, &COM, value, f.date);
}

std::string registeredOffice() {
  return tq::CONCATADDRESS(COM.ADD1.view(), COM.ADD2.view(), COM.ADD3.view(), COM.ADD4.view(), COM.ADD5.view(),
                           COM.ADD_COUNTRY.view());
}

}  // namespace

void applyCompanyRow(const CsvRow& row, const std::vector<std::string>& header, bool isNew, int32_t today) {
  auto taken = [&](std::size_t column) {
    return isNew || (column < header.size() && !rt::clip(header[column]).empty());
  };
  auto value = [&](const char* field) { return cell(row, companyColumn(field)); };
  auto take = [&](const char* field) {
    const std::size_t column = companyColumn(field);
    if (taken(column)) assign(column, cell(row, column));
  };

  // 1. The name, whatever its header; a change is noted.
  const std::string name(value("NAME"));
  if (!rt::clip(name).empty() && name != "|") {
    if (rt::clip(name) != rt::clip(COM.NAME.view()) && !rt::clip(COM.NAME.view()).empty()) {
      std::string notes(COM.NOTES.view());
      if (!rt::clip(notes).empty()) notes += "\r\n";
      notes += "Name changed during Data Synchronisation on " + dateText(today) + "\r\nFrom: " +
               rt::clip(COM.NAME.view()) + "\r\nTo: " + rt::clip(name);
      COM.NOTES = notes;
    }
    COM.NAME = cutChars(name, 50);
  }
  // 2. Long name, number, group, incorporation.
  if (taken(companyColumn("CORRESPADDRESS")) && value("CORRESPADDRESS") != "|")
    COM.CORRESPADDRESS = cutChars(value("CORRESPADDRESS"), 160);
  for (const char* f : {"REGNO", "GROUPNAME", "DATEINCORP"}) take(f);
  // 3. Presenter by name, when one of that name exists.
  if (taken(companyColumn("PRESENTERNAME")) && value("PRESENTERNAME") != "|") {
    PRESENTERS.clear();
    PRE.NAME = std::string(value("PRESENTERNAME"));
    if (PRESENTERS.get(PRE.NAMEKEY) == rt::kNoError) COM.PRESENTER_ID = PRE.ID;
  }
  // 4. The registered-office flag needs a presenter.
  take("REG_OFFICE_FLAG");
  if (COM.PRESENTER_ID == 0) COM.REG_OFFICE_FLAG = 0;
  // 5-7. The registered office and its country.
  const std::string oldOffice = registeredOffice();
  for (const char* f : {"ADD1", "ADD2", "ADD3", "ADD4", "ADD5"}) take(f);
  if (taken(companyColumn("ADD_COUNTRY")) && value("ADD_COUNTRY") != "|") {
    std::string country = rt::clip(value("ADD_COUNTRY"));
    if (country.empty()) country = "United Kingdom";
    COM.ADD_COUNTRY = country;
    COM.COUNTRYISO = ukCountryCode(country);
  }
  // 8. A moved office is no longer at the presenter's.
  if (COM.REG_OFFICE_FLAG == 1 && !tq::COMPAREADDRESSES(oldOffice, registeredOffice(), 0)) {
    COM.REGOFFICECHANGEDBY3RDPARTY = 1;
    COM.REG_OFFICE_FLAG = 0;
  }
  // 9. The other columns in file order (the flag again, so a flag given stands).
  for (std::size_t i = companyColumn("TELEPHONE"); i < kCompanyColumns.size(); ++i)
    if (!companyFields()[i].ownStep && taken(i)) assign(i, cell(row, i));
  // 10. The outside identifier.
  take("GUID_3RDPARTY");
  // 11. Notes are merged: a new note goes on top unless already held.
  if (taken(companyColumn("NOTES"))) {
    const std::string note = rt::clip(value("NOTES"));
    const std::string old = rt::clip(COM.NOTES.view());
    if (!note.empty() && note != "|" && rt::upper(old).find(rt::upper(note)) == std::string::npos)
      COM.NOTES = note + "\r\n" + old;
  }
}

}  // namespace imp
