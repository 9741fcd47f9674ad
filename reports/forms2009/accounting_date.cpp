// Forms AA01 and LL AA01: the change of a company's or an LLP's accounting
// reference date.
#include "reports/forms2009/accounting_date.h"

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms2009/form_records.h"
#include "reports/forms2009/form_rules.h"
#include "reports/forms2009/forms2009.h"
#include "reports/forms2009/officer_pages.h"
#include "reports/forms2009/officer_values.h"
#include "reports/forms2009/tick_boxes.h"
#include "runtime/core/text.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace forms2009 {

// Builds the boxed date strings, the ticked provision and the description line from the hand-over
// dates and reason code.
AccountingDateValues accountingDateValues(int32_t periodEnd, int32_t newEnd, std::string_view reason, bool llp) {
  AccountingDateValues v;
  v.periodEnd = dateBoxes(periodEnd);
  // The dates are compared as plain integers, so an unchanged date (newEnd equal to periodEnd) is
  // printed as extended.
  const bool shortened = newEnd < periodEnd;
  v.shortened = shortened ? dateBoxes(newEnd) : std::string(8, ' ');
  v.extended = shortened ? std::string(8, ' ') : dateBoxes(newEnd);
  // The reason is clipped and lowered first, so " C2 " matches "c2" and "3A" matches "3a".
  const std::string r = rt::lower(rt::clip(reason));
  for (int i = 0; i < 4; ++i) {
    // Builds the codes in order. With llp, i = 1 gives "3b"; without it, i = 1 gives "c2".
    const std::string code = llp ? "3" + std::string(1, static_cast<char>('a' + i)) : "c" + std::to_string(i + 1);
    // The codes are distinct, so at most one ground is "1". For LL AA01 the fourth ground is
    // always "0", because that form offers only three.
    v.reasons[i] = (!llp || i < 3) && r == code ? "1" : "0";
  }
  // The description spans two lines joined by CRLF. An example is "Form AA01 - Change of
  // accounting reference date:\r\nFrom " followed by both dates in ddmmyyyy form.
  v.longDescription = std::string(llp ? "Form LL AA01" : "Form AA01") + std::string(" - Change of accounting reference date:\r\nFrom ") + ddmmyyyy(periodEnd) +
                      " to " + ddmmyyyy(newEnd);
  return v;
}

}  // namespace forms2009

namespace {

using namespace forms2009;

// Horizontal positions of the eight date boxes. They are shared by the period-end, shortened and
// extended rows and their date pictures, which differ only in y.
const std::vector<double> kDateX = {1604, 1885, 2469, 2740, 3323, 3594, 3865, 4125};

// Holds the strings that the built bands' controls point to. It must stay alive at one address
// from the build until the last page prints. The print step refills these members in place rather
// than rebuilding the bands.
struct AccountingDateForm {
  OfficerValues v;
  AccountingDateValues a;
  std::string empty = "0";
};

// Appends the three pages in print order: page 1 with sections 1 to 3, page 2 with sections 4 and
// 5, and the presenter page. `llp` changes the wording, the legal basis, the signatories and the
// number of grounds.
void buildAccountingDate(std::vector<rr::Band>& pages, bool llp, AccountingDateForm& x) {
  OfficerValues& v = x.v;
  const std::string code = llp ? "LL AA01" : "AA01";
  const std::string title = llp ? "Change of accounting reference date of a Limited Liability Partnership (LLP)"
                                : "Change of accounting reference date";
  const std::string entity = llp ? "LLP" : "company";
  rr::Band p1 = pageBand("Page1");
  std::vector<std::string> basis{"In accordance with", "Section 392 of the", "Companies Act 2006."};
  // The LLP form adds the regulations applying the Act to LLPs, after the three common lines.
  if (llp)
    basis.insert(basis.end(), {"as applied to LLPs by", "The Limited Liability", "Partnerships (Accounts and",
                               "Audit) (Application of", "Companies Act 2006)", "Regulations 2008."});
  formHead(p1, code, title, basis, &v.logo, &v.version);
  guidance(p1, {"You may use this form", "to change the accounting", "reference date relating to", "either the current, or the",
                "immediately previous,", "accounting period."},
           {"You cannot use this form to", "- change a period for which the", "accounts are already overdue; or",
            "- extend a period beyond 18", "months unless the " + entity + " is in", "administration."});
  section(p1, "1", llp ? "LLP details" : "Company details", 2950);
  boxLabel(p1, llp ? "LLP number" : "Company number", 3478);
  charBoxes(p1, "LOC:COMPANYNUMBER", &v.companyNumber, {1573, 1844, 2115, 2385, 2656, 2917, 3188, 3458}, 3458);
  boxLabel(p1, llp ? "LLP name in full" : "Company name in full", 3853);
  field(p1, "COM:CORRESPADDRESS", &v.fullName, 1563, 3813, 4177, 417, true, true);
  section(p1, "2", "Date of accounting reference period", 4300);
  lines(p1, {"Please enter the end date of the current, or the immediately previous,", "accounting period."}, 1563,
        4620, 4177, 150, arial(8));
  boxLabel(p1, "Accounting period ending on", 5083);
  // The control names of the three date rows are fixed. The boxes read x.a, which print fills anew
  // for each record.
  charBoxes(p1, "LOC:ACCREFDATE", &x.a.periodEnd, kDateX, 5063);
  datePicture(p1, kDateX, 5063);
  lines(p1, {"Date of period you wish to", "change", "The current period means the", "present accounting period",
             "which has not yet come to", "an end.", "The immediately previous period", "means the period immediately",
             "preceding your present", "accounting period."},
        5900, 4620, 1850, 150, arial(7));
  section(p1, "3", "New accounting reference date", 5500);
  text(p1, "Has the accounting reference period been shortened or extended?", 1563, 5820, 4177, 160, arial(8, BOLD));
  text(p1, "Shortened.  \xE2\x86\x92  Please complete 'Date shortened so as to end on'.", 1800, 6020, 4000, 160, arial(8));
  text(p1, "Extended.   \xE2\x86\x92  Please complete 'Date extended so as to end on'.", 1800, 6200, 4000, 160, arial(8));
  text(p1, "Please enter the date the accounting reference period has been shortened to.", 1563, 7000, 4177, 160,
       arial(8));
  boxLabel(p1, "Date Shortened so as to end on", 7374);
  charBoxes(p1, "LOC:SHORTENEDDATE", &x.a.shortened, kDateX, 7354);
  datePicture(p1, kDateX, 7354);
  text(p1, "or", 1563, 7620, 400, 160, arial(8, BOLD));
  text(p1, "Please enter the date the accounting reference period has been extended to.", 1563, 7760, 4177, 160,
       arial(8));
  boxLabel(p1, "Date Extended so as to end on", 8010);
  charBoxes(p1, "LOC:EXTENDEDDATE", &x.a.extended, kDateX, 7990);
  datePicture(p1, kDateX, 7990);
  lines(p1, {"New accounting reference date", "If you wish to move the end of", "your accounting period to an earlier",
             "date, enter it in the box marked", "'Shortened'; to a later date, in", "the box marked 'Extended'.",
             "You cannot change a period for", "which the accounts are", "overdue.", "You cannot extend a period",
             "beyond 18 months unless the", entity + " is in administration."},
        5900, 5820, 1850, 150, arial(7));
  pageFoot(p1, kVersionOfficerForms, nullptr);
  pages.push_back(std::move(p1));

  rr::Band p2 = pageBand("Page2");
  pageHead(p2, code, title);
  section(p2, "4", "Extending more than once in five years", 700);
  lines(p2, {"Have you extended the accounting reference period more than once in", "five years?"}, 1563, 1020, 4177,
        160, arial(8, BOLD));
  text(p2, "Yes.  \xE2\x86\x92  Please complete the section below.", 1800, 1400, 4000, 160, arial(8));
  text(p2, "No.   \xE2\x86\x92  Please go to Section 5.", 1800, 1580, 4000, 160, arial(8));
  boxLabel(p2, "Extending more than once in five years", 2000);
  lines(p2, {"You may not extend periods more than once in five years unless you fall",
             "into one of the following categories.  Please tick only one box."},
        1563, 2000, 4177, 160, arial(8));
  // Vertical positions of the four ground tick boxes. The gaps vary because the second and third
  // texts wrap onto more lines.
  const double ys[4] = {2542, 2729, 3063, 3552};
  const std::string words[4] = {"The " + entity + " is in administration.",
                                "You have specific approval from the Secretary of State\n(please enclose a copy).",
                                "You are extending the " + entity +
                                    "'s accounting reference period\nto align with that of a parent "
                                    "or subsidiary undertaking\nestablished in the European Economic Area.",
                                "You are submitting the form on behalf of an overseas company."};
  // LL AA01 shows only the first three grounds, leaving out the overseas-company one. This matches
  // accountingDateValues never setting the fourth reason for an LLP.
  for (int i = 0; i < (llp ? 3 : 4); ++i) {
    tickBox(p2, "LOC:EXTENDREASON" + std::to_string(i + 1), &x.a.reasons[i], 1594, ys[i]);
    // The ground's text sits 10 units below the top of its tick box and to its right.
    p2.add(rr::Control{.kind = rr::ControlKind::Text, .x = 1927, .y = ys[i] + 10, .w = 3800, .h = 520,
                       .text = words[i], .font = arial(8)});
  }
  lines(p2, {"Extending more than once in five years", "You only need to complete this", "section if you have extended",
             "your accounting reference", "period more than once in five", "years."},
        5900, 2000, 1850, 150, arial(7));
  section(p2, "5", "Signature", 4300);
  text(p2, "I am signing this form on behalf of the " + entity + ".", 1563, 4620, 4177, 170, arial(8));
  p2.add(rr::Control{.kind = rr::ControlKind::Box, .x = 2900, .y = 4900, .w = 2840, .h = 450, .lineWidth = 8,
                     .colour = kGrey});
  text(p2, "Signature", 2950, 4920, 1000, 150, arial(7));
  // The list of who may sign differs between the LLP and company forms.
  if (llp)
    lines(p2, {"This form may be signed by:", "Designated member, Member, Administrator, Administrative receiver,",
               "Receiver, Receiver manager, Judicial factor."},
          1563, 5500, 4177, 160, arial(7));
  else
    lines(p2, {"This form may be signed by:",
               "Director, Secretary, Person Authorised, Permanent representative on behalf of",
               "an overseas company, Administrator, Administrative receiver, Receiver, Receiver",
               "manager, Charity commission receiver and manager, CIC manager, Judicial factor."},
          1563, 5500, 4177, 160, arial(7));
  pageFoot(p2, kVersionOfficerForms, &v.identification);
  pages.push_back(std::move(p2));

  rr::Band p3 = pageBand("Presenter");
  pageHead(p3, code, title);
  // The presenter block is taken from the officer values. The checklist's first line names the LLP
  // record or the company Register to match the form.
  presenterPage(p3, presenterBlockOf(v),
                {llp ? "The LLP name and number match the information held on the public record."
                     : "The company name and number match the information held on the public Register.",
                 "You have completed section 2.", "You have entered the new accounting reference date in section 3.",
                 "You have completed section 4 (if appropriate).", "You have signed the form.",
                 "You have checked your filing deadline through WebCheck at www.companieshouse.gov.uk"},
                llp, &x.empty);
  pageFoot(p3, kVersionOfficerForms, &v.identification);
  pages.push_back(std::move(p3));
}

// Reads the hand-over dates and reason once and builds the pages once. It then prints them for the
// company selected by COID, returning the FormRun outcome.
FormOutcome accountingDateForm(bool llp, std::string_view mode) {
  const int32_t periodEnd = ACCREFDATE, newEnd = ACCREFNEWDATE;
  const std::string reason = ACCREFREASON.clip();
  // The company, events and presenter tables stay open for the whole run through these scope
  // guards.
  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS);
  AccountingDateForm x;
  std::vector<rr::Band> pages;
  rr::Report report;
  formReport(report);
  buildAccountingDate(pages, llp, x);
  TickBoxes ticks;
  int32_t coid = 0;
  FormRun run({.description = llp ? "Form LL AA01" : "Form AA01", .variant = Variant::Company}, std::string(mode));
  // The range is given a start step, a next step and a condition that ends the walk. Only the
  // chosen company's record passes that condition.
  KeyRange source(
      "COMPANY",
      [&] {
        // After the prompt: an interactive run without a company takes the thread's current one.
        coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
        // A non-interactive run with COID 0 keeps coid at 0. The condition below then rejects
        // every record, so nothing prints.
        if (coid == 0 && run.interactive()) {
          coid = COM.COMPANYID;
          // The chosen company is written back to COID so later readers of the hand-over see it.
          COID = std::to_string(coid);
        }
        // The record buffer is cleared so that only COMPANYID positions the key lookup.
        COMPANY.clear();
        COM.COMPANYID = coid;
        return COMPANY.setAt(COMPANY_RECORD::COMPANYIDKEY);
      },
      [] { return COMPANY.next(); }, [&] { return COM.COMPANYID == coid && coid != 0; });
  source.errorOf = [] { return COMPANY.errorText(); };
  run.source = &source;
  run.print = [&](rr::Report& r) {
    // Recomputed for each printed record, although the inputs were read once before the run.
    x.a = accountingDateValues(periodEnd, newEnd, reason, llp);
    // A blank correspondence name is filled from the company name in the record buffer. The full
    // name and the identification below then use it.
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    PDF_LONGDESCRIPTION = x.a.longDescription;
    lookUpPresenter();
    logoAndPresenterRule(PRESENTER_FLAG);
    // Resets every officer value so nothing is left over from an earlier record.
    x.v = OfficerValues{};
    // Both the company number and the presenter's postcode are laid out for eight character boxes.
    x.v.companyNumber = boxText(COM.REGNO.clip(), 8);
    x.v.presenterPcode = boxText(PRE.POSTCODE.clip(), 8);
    x.v.fullName = rt::clip(COM.CORRESPADDRESS.view());
    x.v.preName = PRE.NAME.clip();
    x.v.preAdd1 = PRE.ADD1.clip();
    x.v.preAdd2 = PRE.ADD2.clip();
    x.v.preAdd3 = PRE.ADD3.clip();
    x.v.preCountry = PRE.COUNTRY.clip();
    x.v.preTelephone = PRE.TELEPHONE.clip();
    x.v.preDxNumber = PRE.DX_NUMBER.clip();
    x.v.preDxExchange = PRE.DX_EXCHANGE.clip();
    x.v.logo = LOGOFILE.clip();
    x.v.version = GLO::VERSION.clip();
    // The footer identification, e.g. "Form AA01 for <full name> (Company No.<regno>)". It is also
    // handed back through ARCOMPANYNAME.
    x.v.identification = std::string(llp ? "Form LL AA01 for " : "Form AA01 for ") +
                         fullCompanyName(COM.CORRESPADDRESS.view(), COM.NAME.view()) +
                         (llp ? " (LLP No." : " (Company No.") + COM.REGNO.clip() + ")";
    ARCOMPANYNAME = x.v.identification;
    // Records this company's id as the identifiers of the outcome.
    run.ids = {coid, 0, 0, {}};
    std::vector<rr::Band*> bands;
    for (rr::Band& b : pages) bands.push_back(&b);
    // The tick boxes are applied to the same bands through pointers before each is printed in page
    // order.
    ticks.apply(bands);
    for (rr::Band* b : bands) r.print(*b);
  };
  return run.run(report);
}

}  // namespace

// Each entry point selects the company or LLP variant of the shared form. The caller's mode is
// passed through.
FormOutcome FORM_AA01(std::string_view mode) { return accountingDateForm(false, mode); }
FormOutcome FORM_LLAA01(std::string_view mode) { return accountingDateForm(true, mode); }

// Registered procedures take the thread's first parameter as the mode and discard the outcome.
static ProcedureRegistration registerAa01("FORM_AA01", [](const rt::ThreadParameters& p) { FORM_AA01(p.p1); });
static ProcedureRegistration registerLlAa01("FORM_LLAA01", [](const rt::ThreadParameters& p) { FORM_LLAA01(p.p1); });

}  // namespace tq
