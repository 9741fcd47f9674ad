/*
 * Reads the officer rows of one instruction from EFDIRECTORS by a case-blind match on the company
 * name, then sorts them by surname and forenames. Those rows feed both the officers list and the
 * OfficerCounts totals. stepState combines the counts, the ECORPATION record and the articles row
 * into the tabs, buttons and status lines that the form may show, and it is pure apart from what
 * the caller supplies. The smaller helpers settle the agent's registered office, whether contact
 * details are needed, whether a first-choice name is already taken, and where the list highlight
 * moves when a letter is typed.
 */
#include "formations/instructions/updatecompany_rules.h"

#include <algorithm>

#include "dictionary/tables/formation/efdirectors.h"
#include "formations/instructions/price_matrix.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::ef {
namespace {

// A string counts as blank when nothing is left after clipping.
bool blank(const std::string& s) { return rt::clip(s).empty(); }

}  // namespace

std::vector<EFDIRECTORS_RECORD> instructionOfficers(const std::string& name, bool& failed) {
  std::vector<EFDIRECTORS_RECORD> out;
  failed = false;
  const std::string wanted = rt::upper(rt::clip(name));
  // An empty name gives no rows, and `failed` stays false.
  if (wanted.empty()) return out;
  // A table that was already open is used as it stands and left open; otherwise it is opened
  // read-only and shared here, and closed again below.
  const bool wasOpen = ALIAS_EFDIRECTORS.isOpen();
  int rc = wasOpen ? rt::kNoError : ALIAS_EFDIRECTORS.open(rt::AccessMode::ReadOnlyShared);
  // A missing file means no officers, not a failure.
  if (rc == rt::kFileNotFound) return out;
  if (rc != rt::kNoError) {
    failed = true;
    return out;
  }
  // Every row is walked in CONAMEDIRNAMKEY order and filtered by the upper-cased, clipped name.
  // The walk ends at the first code other than kNoError, and only kRecordNotAvailable (the end of
  // the table) counts as a whole read, so a failing `set` also sets `failed`.
  rc = ALIAS_EFDIRECTORS.set(A_EFD.CONAMEDIRNAMKEY);
  while (rc == rt::kNoError && (rc = ALIAS_EFDIRECTORS.next()) == rt::kNoError)
    if (rt::upper(rt::clip(A_EFD.COMPANYNAME.str())) == wanted) out.push_back(A_EFD);
  failed = rc != rt::kRecordNotAvailable;
  if (!wasOpen) ALIAS_EFDIRECTORS.close();
  // The sort is stable, so rows with equal surname and forenames keep the order they were read in.
  std::stable_sort(out.begin(), out.end(), [](const EFDIRECTORS_RECORD& a, const EFDIRECTORS_RECORD& b) {
    const std::string x = rt::upper(rt::clip(a.SURNAME.str())), y = rt::upper(rt::clip(b.SURNAME.str()));
    if (x != y) return x < y;
    return rt::upper(rt::clip(a.FORENAMES.str())) < rt::upper(rt::clip(b.FORENAMES.str()));
  });
  return out;
}

std::vector<rt::ui::Row> officerListRows(const std::vector<EFDIRECTORS_RECORD>& rows, bool padSupply,
                                         int16_t subscriberType) {
  std::vector<rt::ui::Row> list;
  for (const auto& d : rows) {
    rt::ui::Row r;
    r.key = d.DIRECTORID;
    // The "x" marks a row whose authentication data is still needed: the practice supplies it,
    // PAD_ERROR is 0, and the row is a director or secretary, or any row at all when the
    // subscriber type is 3.
    const bool needsData = padSupply && d.PAD_ERROR == 0 &&
                           (d.DIRECTORFLAG == 1 || d.SECFLAG == 1 || subscriberType == 3);
    r.cells.push_back({.text = needsData ? "x" : "", .icon = needsData ? 1 : 0});
    r.cells.push_back({.text = rt::clip(d.SURNAME.str())});
    r.cells.push_back({.text = rt::clip(d.FORENAMES.str())});
    for (int flag : {int(d.DIRECTORFLAG), int(d.SECFLAG), int(d.MEMBERFLAG), int(d.CHAIRMANFLAG)})
      r.cells.push_back({.text = flag == 1 ? "Y" : "", .icon = flag == 1 ? 2 : 0});
    // A zero share count shows as an empty cell rather than "0".
    r.cells.push_back({.text = d.NOSHARES ? std::to_string(d.NOSHARES) : ""});
    r.cells.push_back({.text = d.NOSHARES_B ? std::to_string(d.NOSHARES_B) : ""});
    list.push_back(std::move(r));
  }
  return list;
}

OfficerCounts countOfficers(const std::vector<EFDIRECTORS_RECORD>& rows) {
  OfficerCounts c;
  for (const auto& d : rows) {
    ++c.rows;
    c.directors += d.DIRECTORFLAG == 1;
    c.secretaries += d.SECFLAG == 1;
    c.members += d.MEMBERFLAG == 1;
    c.chairmen += d.CHAIRMANFLAG == 1;
    // A row that is both director and secretary counts once here. Example: A (director and
    // secretary) and B (director) give directors 2, secretaries 1, officers 2 and soleDirectors 1.
    c.officers += d.DIRECTORFLAG == 1 || d.SECFLAG == 1;
    c.soleDirectors += d.DIRECTORFLAG == 1 && d.SECFLAG != 1;
    c.shares += d.NOSHARES;
    c.sharesB += d.NOSHARES_B;
    // The PAD_ERROR values are added as stored, so this acts as a count only while each value is 0
    // or 1.
    c.authenticated += d.PAD_ERROR;
  }
  return c;
}

OfficerCounts countOfficers(const std::string& name) {
  bool failed = false;
  OfficerCounts c = countOfficers(instructionOfficers(name, failed));
  c.readFailed = failed;
  return c;
}

bool authenticationIncomplete(const OfficerCounts& c, bool padSupply, int16_t subscriberType) {
  if (!padSupply) return false;
  // For subscriber type 3 every row must be authenticated; otherwise only the directors and
  // secretaries. Example: type 1 with two officers and authenticated 1 gives true.
  return c.authenticated != (subscriberType == 3 ? c.rows : c.officers);
}

StepState stepState(const StepInput& in) {
  const ECORPATION_RECORD& o = *in.o;
  const ARTICLES_RECORD& a = *in.articles;
  StepState s;
  const bool quick = o.QUICKFLAG == 1;
  const bool hasName = !blank(o.COMPANYNAME.str());
  // On or after the date rt::makeDate(6, 4, 2008), the articles set the minimum number of
  // secretaries and a declarant is required; before it, one secretary is the minimum.
  const bool ca2006 = in.today >= rt::makeDate(6, 4, 2008);
  const int minSecretaries = ca2006 ? a.MINIMUM_SECRETARIES : 1;
  // The agent acting as secretary counts as one more secretary.
  s.totSec2 = in.counts.secretaries + (o.BWA_AS_SECRETARY == 1 ? 1 : 0);
  // A nominal value needs a value per share above zero and a currency.
  const bool nominalGiven = rt::Decimal(o.SHARECAP_VALUEPERSHARE) > rt::Decimal(0) && !blank(o.SHARECAP_CURRENCY.str());
  // The earlier generation's authorised share capital (none for a guarantee company).
  const bool guaranteeArticles = in.guarantee;
  const bool noBShares = in.earlier && in.abShares && o.SHARECAP_NUMBER_B == 0;

  s.tab2 = hasName && !blank(o.ADD1.str()) && !blank(o.ADD3.str()) && !blank(o.ADD5.str());
  if (in.earlier && ((o.SHARECAP_NUMBER == 0 && !guaranteeArticles) || noBShares)) s.tab2 = false;
  // At most one secretary is allowed, the agent included. Example: minimum 0 with totSec2 2 is
  // incomplete.
  bool complete = in.counts.members >= a.MINIMUM_MEMBERS && in.counts.directors >= a.MINIMUM_DIRECTORS &&
                  s.totSec2 >= minSecretaries && s.totSec2 <= 1 && hasName && o.HOLDFLAG != 1 &&
                  in.counts.chairmen <= 1;
  if (!in.guarantee && (in.counts.shares <= 0 || !nominalGiven)) complete = false;
  // A formation that is not quick needs the client's name, first address line and country.
  if (!quick && (blank(o.MRBIGNAME.str()) || blank(o.MRBIGADD1.str()) || blank(o.MRBIGADDCOUNTRY.str())))
    complete = false;
  if (ca2006 && blank(o.DECLARANTNAME.str())) complete = false;
  // RTM articles need at least one line of the property's address.
  if (in.rtm && blank(o.RTM_ADD1.str()) && blank(o.RTM_ADD2.str()) && blank(o.RTM_ADD3.str()) &&
      blank(o.RTM_ADD4.str()) && blank(o.RTM_ADD5.str()))
    complete = false;
  if (in.earlier && (soleDirectorMissing(in.counts, s.totSec2) || (o.SHARECAP_NUMBER == 0 && !guaranteeArticles) ||
                     o.SHARECAP_NUMBER < in.counts.shares || noBShares))
    complete = false;
  s.tab3 = complete && hasName;
  if (o.OWNMEMARTS == 1 && blank(o.MEMARTSFILENAME.str())) s.tab2 = s.tab3 = false;
  // A quick formation skips step 2, and step 3 needs only the name and nominal value (and, for the
  // earlier form, at least one authorised share).
  if (quick) {
    s.tab2 = false;
    s.tab3 = hasName && nominalGiven && (!in.earlier || o.SHARECAP_NUMBER >= 1);
  }
  if (o.HOLDFLAG == 1) s.tab3 = false;
  // For a formation that is not quick, step 3 can be reached only through step 2.
  if (!s.tab2 && !quick) s.tab3 = false;

  if (authenticationIncomplete(in.counts, o.PAD_SUPPLY != 0, o.TYPE_SUBSCRIBERFLAG)) {
    s.padMessage = o.TYPE_SUBSCRIBERFLAG == 3 ? "Directors/Secretary/Members Personal Authentication Data not complete"
                                              : "Directors/Secretary Personal Authentication Data not complete";
    s.tab3 = false;
  }
  // Checks later in this function override earlier ones: a taken name replaces the unsaved-name
  // prompt.
  if (in.nameChangedUnsaved) {
    s.tab2 = s.tab3 = false;
    s.promptName = "Company Name changed - you must save information before continuing";
  }
  if (o.SUPPORTDOC == 1 && blank(o.SUPPORTDOCFILENAME.str())) s.tab2 = s.tab3 = false;
  if (in.nameTaken) {
    s.tab2 = s.tab3 = false;
    s.promptName = "1st choice Company name already used in previous instruction";
  }
  if (noBShares) s.tab2 = s.tab3 = false;
  if (in.contactNeeded && (blank(in.contactName) || (blank(in.contactTel) && blank(in.contactEmail))))
    s.tab3 = false;
  // A value per share above 1 only shows a warning and blocks nothing.
  if (rt::Decimal(o.SHARECAP_VALUEPERSHARE) > rt::Decimal(1)) s.nominal = "** value PER SHARE more than 1.00 **";
  s.next1 = (s.tab2 || s.tab3) && !in.nameChangedUnsaved && !in.nameTaken &&
            !(o.SUPPORTDOC == 1 && blank(o.SUPPORTDOCFILENAME.str())) && !noBShares;
  s.next2 = s.tab3;
  s.extras = s.tab3;
  // Submit depends only on a reply address and the money-laundering agreement, not on the tabs;
  // the caller adds any further conditions.
  s.submit = !blank(in.replyEmail) && o.MONEYLAUNDERAGREE != 0;
  return s;
}

bool soleDirectorMissing(const OfficerCounts& c, int totSec2) {
  // Example: one director who is also the secretary, with totSec2 1, gives soleDirectors 0 and 1
  // <= 1, so it is missing. With the agent as secretary too, totSec2 is 2 and nothing is missing.
  return c.soleDirectors == 0 && totSec2 <= c.directors;
}

bool agentOfficeRule(ECORPATION_RECORD& o) {
  std::string office[5];
  for (int i = 0; i < 5; ++i) office[i] = rt::getIni("Brackwater", "Office " + std::to_string(i + 1), "", "ecorp.ini");
  rt::Text<50>* lines[5] = {&o.ADD1, &o.ADD2, &o.ADD3, &o.ADD4, &o.ADD5};
  // Offices count as configured only when Office 1 or Office 2 is set; otherwise the record is
  // left alone.
  const bool configured = !office[0].empty() || !office[1].empty();
  if (!configured) return false;
  if (o.BWA_AS_SECRETARY == 1) {
    // All five lines are copied, empty ones included.
    for (int i = 0; i < 5; ++i) *lines[i] = office[i];
    return true;
  }
  const std::string first = rt::upper(o.ADD1.clip());
  if ((!office[0].empty() && first == rt::upper(office[0])) || (!office[1].empty() && first == rt::upper(office[1])) ||
      (!office[1].empty() && o.ADD2.clip() == office[1]))
    for (auto* l : lines) *l = "";
  return false;
}

bool contactNeeded(const EFPRICE_RECORD& m, const std::array<int16_t, 10>& extras) {
  // `extras` is 0-based while the matrix's extras are numbered from 1.
  for (int n = 1; n <= 10; ++n)
    if (extras[size_t(n - 1)] >= 1 && extraOf(m, n).needsContact) return true;
  return false;
}

bool nameTaken(const std::string& name, const std::string& own) {
  const std::string wanted = rt::clip(name);
  // An empty name, or the instruction's own name, is never taken, and then no table is read.
  if (wanted.empty() || wanted == rt::clip(own)) return false;
  rt::TableUse use(ALIAS_ECORPATION);
  ALIAS_ECORPATION.clear();
  A_EFO.COMPANYNAME = wanted;
  // This is an exact lookup on NAMEKEY with the clipped name.
  return ALIAS_ECORPATION.get(A_EFO.NAMEKEY) == rt::kNoError;
}

int locateSurname(const std::vector<std::string>& surnames, int highlighted, const std::string& typed) {
  if (typed.empty()) return 0;
  // Only the first character typed counts, upper-cased.
  const std::string key = rt::upper(typed.substr(0, 1));
  auto starts = [&](int row) { return rt::upper(surnames[size_t(row - 1)]).rfind(key, 0) == 0; };
  const int n = int(surnames.size());
  // The highlight steps down only while both it and the next row start with the letter; otherwise
  // the first match from the top is chosen. Example: Adams, Allen, Baker with "a" goes from row 1
  // to 2, and from row 2 back to 1.
  if (highlighted >= 1 && highlighted <= n && starts(highlighted) && highlighted < n && starts(highlighted + 1))
    return highlighted + 1;
  for (int row = 1; row <= n; ++row)
    if (starts(row)) return row;
  return 0;
}

std::string nameTakenMessage(const std::string& name) {
  // The name is shown in capitals.
  return "An existing formation instruction for " + rt::upper(rt::clip(name)) +
         " already exists.  Please enter a different 1st choice of Company Name.\r\n\r\nAlternatively, abandon this "
         "new instruction and select the existing instruction from the list (if it is not visible then tick the "
         "\"show hidden companies\" box).";
}

}  // namespace tq::ef
