/*
 * Keeps an officer record consistent with its own flags and the company's share settings, fills
 * country names from the country table, and stores, numbers and removes EFDIRECTORS rows inside
 * transactions. The apply functions edit only the record passed in and can run again on every
 * event without further change. addNewOfficer, removeOfficer and updateOfficer work through the
 * shared EFD buffer, so its contents change under the caller: addNewOfficer copies d into it,
 * removeOfficer loads the row into it, and updateOfficer may reload it.
 */
#include "formations/instructions/updateofficer_rules.h"

#include "dictionary/tables/formation/efodir.h"
#include "dictionary/tables/settings/countries.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/transaction.h"

namespace tq::ef {
namespace {

// This also sets the option to 0, so applyAddresses saves the option and puts it back when it
// clears the lines for options 1 and 2.
void clearService(EFDIRECTORS_RECORD& d) {
  d.SERVICEADDRESSOPTION = 0;
  for (auto* f : {&d.SERVICEADDRESS1, &d.SERVICEADDRESS2, &d.SERVICEADDRESS3, &d.SERVICEADDRESSTOWN,
                  &d.SERVICEADDRESSCOUNTY, &d.SERVICEADDRESSPOSTCODE})
    *f = "";
  d.SERVICEADDRESSCOUNTRYISO = "";
  d.SERVICEADDRESSCOUNTRY = "";
}

// This is the number of numbering transactions tried before addNewOfficer gives up. Each inactive
// transaction also counts as one try.
constexpr int kNewOfficerAttempts = 8;

}  // namespace

// Example: a person with MEMBERFLAG 1 and neither DIRECTORFLAG nor SECFLAG loses the corporate
// fields and the service address, and the call returns false. The same person with DIRECTORFLAG 1
// keeps the service address, and an option of 0 becomes 3.
bool applyPersonOrCorporate(EFDIRECTORS_RECORD& d) {
  if (d.COMPANY_FLAG == 1) {
    d.FORENAMES = d.TITLE = d.HONOURS = "";
    d.PREVIOUS_NAME = "";
    d.PREVIOUS_FORENAME = "";
    d.BUSINESS_OCCUPATION = "";
    d.NATIONAILTY = "";
    d.DATE_BIRTH = 0;
    clearService(d);
    return false;
  }
  d.CORPORATEPLACEREG = "";
  d.CORPORATEREGNO = "";
  d.CORPORATELAWGOVERNED = "";
  d.CORPORATELEGALFORM = "";
  d.CORPORATEEEA = 0;
  if (d.MEMBERFLAG == 1 && d.DIRECTORFLAG != 1 && d.SECFLAG != 1) {
    clearService(d);
    return false;
  }
  // An option of 0 means none was chosen, so a person who is asked for a service address defaults
  // to "Other".
  if (d.SERVICEADDRESSOPTION == 0) d.SERVICEADDRESSOPTION = 3;
  return true;
}

void applyEea(EFDIRECTORS_RECORD& d) {
  if (d.COMPANY_FLAG == 1 && d.CORPORATEEEA == 1) {
    d.CORPORATELAWGOVERNED = "";
    d.CORPORATELEGALFORM = "";
  }
}

void applyRoles(EFDIRECTORS_RECORD& d) {
  if (d.DIRECTORFLAG != 1) d.CHAIRMANFLAG = 0;
  if (d.MEMBERFLAG != 1) {
    d.NOSHARES = 0;
    d.JOINT_SURNAME = "";
    d.JOINT_FORENAME = "";
    d.JOINT_TITLE = "";
  }
}

// Example: when abShares is true, NOSHARES is 0 and NOSHARES_B is 5, saving is allowed. When
// abShares is false and NOSHARES is 0, OK is disabled and the message is set. A guarantee company
// hides both counts and zeroes them.
SharesState applyShares(EFDIRECTORS_RECORD& d, bool guarantee, bool abShares) {
  SharesState s;
  const bool member = d.MEMBERFLAG == 1;
  s.aShown = member && !guarantee;
  s.bShown = member && abShares && !guarantee;
  if (!s.aShown) d.NOSHARES = 0;
  if (!s.bShown) d.NOSHARES_B = 0;
  s.aPrompt = abShares ? "No. \"A\" Subscriber Shares:" : "No. Subscriber Shares:";
  if (member && !guarantee && (abShares ? d.NOSHARES == 0 && d.NOSHARES_B == 0 : d.NOSHARES == 0)) {
    s.okEnabled = false;
    s.message = "Cannot save without entering number of shares";
  }
  return s;
}

// The loop stops on the first code other than kNoError, including the end of the table. An empty
// table or a failed set() gives an empty list, and open() then leaves the country codes unset.
std::vector<std::pair<std::string, std::string>> countryList() {
  std::vector<std::pair<std::string, std::string>> out;
  rt::TableUse use(ALIAS_COUNTRIES);
  ALIAS_COUNTRIES.clear();
  int rc = ALIAS_COUNTRIES.set(ACOU.BYDISPLAYORDER);
  while (rc == rt::kNoError && (rc = ALIAS_COUNTRIES.next()) == rt::kNoError)
    out.push_back({ACOU.CODE.clip(), ACOU.NAME.clip()});
  return out;
}

// A blank code returns before the table is touched. An unknown code also gives a blank name.
std::string countryName(const std::string& code) {
  if (rt::clip(code).empty()) return {};
  rt::TableUse use(COUNTRIES);
  COUNTRIES.clear();
  COU.CODE = rt::clip(code);
  return COUNTRIES.get(COU.BYCODE) == rt::kNoError ? COU.NAME.clip() : std::string();
}

// Example: a corporate row with option 3 still has its service lines cleared, because it is not an
// officer in this sense. The option itself survives because it is saved before clearService and
// restored after.
void applyAddresses(EFDIRECTORS_RECORD& d) {
  const bool officer = (d.DIRECTORFLAG == 1 || d.SECFLAG == 1) && d.COMPANY_FLAG != 1;
  if (!officer || d.SERVICEADDRESSOPTION == 1 || d.SERVICEADDRESSOPTION == 2) {
    const uint8_t option = d.SERVICEADDRESSOPTION;
    clearService(d);
    d.SERVICEADDRESSOPTION = option;
  } else if (d.SERVICEADDRESSOPTION == 3 && rt::clip(d.SERVICEADDRESSCOUNTRYISO.str()).empty()) {
    d.SERVICEADDRESSCOUNTRYISO = "GBR";
    d.SERVICEADDRESSCOUNTRY = "United Kingdom";
  }
  // The names follow the codes, so a second pass changes nothing.
  if (rt::clip(d.ADDRESSCOUNTRYISO.str()) != "OTHER") d.ADDRESSCOUNTRY = countryName(d.ADDRESSCOUNTRYISO.str());
  // A blank service code keeps the service name as it is, whereas a blank residential code blanks
  // the residential name through countryName.
  if (rt::clip(d.SERVICEADDRESSCOUNTRYISO.str()) != "OTHER" && !rt::clip(d.SERVICEADDRESSCOUNTRYISO.str()).empty())
    d.SERVICEADDRESSCOUNTRY = countryName(d.SERVICEADDRESSCOUNTRYISO.str());
}

std::string sharesQuestion(const EFDIRECTORS_RECORD& d) {
  // The two counts are summed in long long so the total cannot overflow their own type. For
  // example, 3 and 2 give a question stating 5 shares.
  const long long total = static_cast<long long>(d.NOSHARES) + d.NOSHARES_B;
  if (total < 1) return {};
  return "You have entered a total of " + std::to_string(total) + " subscriber shares for this member.||Is this correct?";
}

// The next identifier is read inside the same transaction that adds the row. setEnd then previous
// finds the highest DIRECTORID; for example, 41 gives 42. An empty table reports
// kRecordNotAvailable and starts at 1. Any other read failure stops at once with the table's error
// text.
int32_t addNewOfficer(EFDIRECTORS_RECORD& d, std::string& error) {
  rt::TableUse use(EFDIRECTORS);
  for (int attempt = 0; attempt < kNewOfficerAttempts; ++attempt) {
    rt::Transaction tx({&EFDIRECTORS}, 10);
    if (!tx.active()) continue;
    EFDIRECTORS.clear();
    int rc = EFDIRECTORS.setEnd(EFD.IDKEY);
    if (rc == rt::kNoError) rc = EFDIRECTORS.previous();
    int32_t id = 1;
    if (rc == rt::kNoError)
      id = EFD.DIRECTORID + 1;
    else if (rc != rt::kRecordNotAvailable) {
      error = EFDIRECTORS.errorText();
      return 0;
    }
    // The identifier is also written into the caller's d, so after a success the caller's copy
    // matches the stored row.
    d.DIRECTORID = id;
    EFD = d;
    rc = EFDIRECTORS.add();
    if (rc == rt::kNoError) rc = tx.commit();
    if (rc == rt::kNoError) return id;
    error = "Attempts to automatically number this record have failed.  Error: " + EFDIRECTORS.errorText() + " (" +
            std::to_string(rc) + ").";
  }
  return 0;
}

// Each pass searches again from the key for the first EFODIR row with this id and deletes it. The
// loop ends when the next row belongs to another director or no row is left.
bool removeOfficer(int32_t id, std::string& error) {
  rt::TableUse a(EFDIRECTORS), b(EFODIR);
  rt::Transaction tx({&EFDIRECTORS, &EFODIR}, 10);
  if (!tx.active()) {
    error = tx.status().text;
    return false;
  }
  int rc = rt::kNoError;
  for (;;) {
    EFODIR.clear();
    EFODIR.DIRECTORID = id;
    rc = EFODIR.setAt(EFODIR.IDKEY);
    if (rc == rt::kNoError) rc = EFODIR.next();
    if (rc != rt::kNoError || EFODIR.DIRECTORID != id) break;
    if ((rc = EFODIR.deleteRecord()) != rt::kNoError) break;
  }
  // Not-available and not-found only mean that no EFODIR rows remain for this id, so the main row
  // is removed next.
  if (rc != rt::kNoError && rc != rt::kRecordNotAvailable && rc != rt::kRecordNotFound) {
    error = EFODIR.errorText();
    return false;
  }
  EFDIRECTORS.clear();
  EFD.DIRECTORID = id;
  rc = EFDIRECTORS.get(EFD.IDKEY);
  if (rc == rt::kNoError) rc = EFDIRECTORS.deleteRecord();
  if (rc == rt::kNoError) rc = tx.commit();
  if (rc != rt::kNoError) {
    error = EFDIRECTORS.errorText();
    return false;
  }
  return true;
}

// With fresh set, the stored row is fetched by key, the buffer is put back to the caller's values,
// and then put() writes it, skipping the unchanged test. Otherwise putIfUnchanged reports
// kRecordChanged when another station wrote the row first.
int updateOfficer(std::string& error, bool fresh) {
  rt::TableUse use(EFDIRECTORS);
  rt::Transaction tx({&EFDIRECTORS}, 10);
  if (!tx.active()) {
    error = tx.status().text;
    return 1;
  }
  int rc = rt::kNoError;
  if (fresh) {
    const EFDIRECTORS_RECORD mine = EFD;
    rc = EFDIRECTORS.get(EFD.IDKEY);
    EFD = mine;
    if (rc == rt::kNoError) rc = EFDIRECTORS.put();
  } else {
    rc = EFDIRECTORS.putIfUnchanged();
  }
  if (rc == rt::kNoError) rc = tx.commit();
  if (rc == rt::kNoError) return 0;
  tx.rollback();
  // The stored row is reloaded into EFD by its id so the caller can show it. The result of get()
  // is not checked here.
  if (rc == rt::kRecordChanged) {
    const int32_t id = EFD.DIRECTORID;
    EFDIRECTORS.clear();
    EFD.DIRECTORID = id;
    EFDIRECTORS.get(EFD.IDKEY);
    return 2;
  }
  error = EFDIRECTORS.errorText();
  return 1;
}

}  // namespace tq::ef
