// Forms 287, 190, 353, 318 and 325: the registered office, and where the
// register of debenture holders, the register of members, the directors'
// service contracts and the register of directors' interests are kept.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_work.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/events/events.h"
#include "dictionary/tables/person/presenters.h"
#include "reports/forms2009/form_page.h"
#include "reports/forms_pre2009/forms_pre2009.h"
#include "reports/forms_pre2009/old_form_page.h"
#include "reports/forms_pre2009/old_form_rules.h"
#include "reports/line_break.h"
#include "runtime/core/text_value.h"
#include "runtime/report/report.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace {

using namespace forms_pre2009;
using forms2009::FormOutcome;
using forms2009::FormRun;
using forms2009::KeyRange;
using forms2009::Prompt;

// The seven forms printed by one routine; the predicates below group them as LLP,
// debenture-register (190 wording with strike-outs) or registered-office, and those groups steer
// buildPage and registerForm.
enum class LocationForm { F287, F190, F353, F318, F325, LLP190, LLP287 };

// Only LLP forms get the e-mail row and the lower presenter foot.
bool llp(LocationForm w) { return w == LocationForm::LLP190 || w == LocationForm::LLP287; }
bool debentures(LocationForm w) { return w == LocationForm::F190 || w == LocationForm::LLP190; }
bool office(LocationForm w) { return w == LocationForm::F287 || w == LocationForm::LLP287; }

// The fixed texts of one form, filled by position in layoutOf, so reordering fields changes every
// case. captionLines go above the address, note in the framed box at the right, and designation
// under the signature.
struct Layout {
  std::string number;
  std::vector<std::string> title;
  std::vector<std::string> captionLines;
  std::vector<std::string> note;
  std::vector<std::string> designation;
  std::string heading;   // the long description's first line
  std::string multiple;  // the long description in the multiple-forms mode
  // basis and edition keep these defaults unless a case gives all nine values, as the two LLP
  // cases do.
  std::vector<std::string> basis = {};  // under the number
  std::string edition = "10/03";
};

Layout layoutOf(LocationForm w) {
  // The shared designation text of forms 353, 318 and 325.
  const std::vector<std::string> officers = {
      "# a director / secretary / administrator / administrative receiver / receiver manager / receiver"};
  switch (w) {
    case LocationForm::F287:
      return {"287", {"Change in situation or address of", "Registered Office"},
              {"New situation of registered office",
               "For English and Welsh companies, the address must be in England or Wales. For",
               "Scottish companies, the address must be in Scotland."},
              {"NOTE:", "The change in the situation", "of the registered office", "does not take effect until",
               "the Registrar has registered", "this notice.", "For 14 days beginning with", "the date that a change",
               "is registered, documents", "may be validly served on", "the company at its previous",
               "registered office.", "PO Box numbers only", "are not acceptable"},
              {"# a director/ secretary / administrator / administrative receiver / liquidator /",
               "receiver manager / receiver"},
              "Form 287 - Change in situation or address of Registered Office:",
              "Multiple Forms 287 - Change in situation or address of Registered Office"};
    case LocationForm::F190:
      return {"190",
              {"Location of register of", "debenture holders"},
              {},
              {"NOTE:", "This notice is not", "required where the", "register is and has",
               "always been kept at the", "Registered Office."},
              {"# a director / secretary"},
              "Form 190 - Location of register of debenture holders:",
              "Multiple Forms 190 - Location of register of debenture holders"};
    case LocationForm::F353:
      return {"353",
              {"Register of members"},
              {"The register of members is kept at:"},
              {"NOTE:", "The register MUST be kept", "at an address in the", "country of incorporation.",
               "This notice is not", "required where the", "register is, and has", "always been, kept at the",
               "Registered Office or, for", "registers existing on", "1 July 1948, has been kept", "there since then."},
              officers,
              "Form 353 - Location of register of members:",
              "Multiple Forms 353 - Location of register of members"};
    case LocationForm::F318:
      return {"318",
              {"Location of directors' service", "contracts"},
              {"Address where directors' service contracts", "or memoranda are available for inspection",
               "by members."},
              {"NOTE:", "The contracts MUST be", "kept at an address in the", "country of incorporation.",
               "This notice is not", "required where the", "contracts are, and have", "always been, kept at the",
               "Registered Office."},
              officers,
              "Form 318 - Location of directors service contracts:",
              ""};
    case LocationForm::F325:
      return {"325",
              {"Location of register of directors'", "interests in shares etc."},
              {"The register of directors' interests in shares and/or debentures is kept at:"},
              {"NOTE:", "The register MUST be kept", "at an address in the", "country of incorporation.",
               "This notice is not", "required where the", "register is, and has", "always been, kept at the",
               "Registered Office."},
              officers,
              "Form 325 - Location of register of directors interests in shares etc.:",
              ""};
    case LocationForm::LLP190:
      return {"LLP190",
              {"Location of register of debenture holders of", "a Limited Liability Partnership"},
              {},
              {"NOTE:", "This notice is not", "required where the", "register is and has",
               "always been kept at the", "Registered Office."},
              {"# a designated member / member"},
              "Form LLP190 - Location of register of debenture holders of a Limited Liability Partnership:",
              "Multiple Forms LLP190 - Location of register of debenture holders of a Limited Liability Partnership",
              {},
              "Form revised 10/03"};
    case LocationForm::LLP287:
      return {"LLP287",
              {"Change in situation or address of Registered", "Office of a Limited Liability Partnership"},
              {"New situation of registered office"},
              {"NOTE:", "1. The change in the", "situation of the ", "registered office does",
               "not take effect until the", "Registrar has registered", "this notice.", "2. For 14 days beginning",
               "with the date that a", "change of registered", "office is registered at", "Companies House, a",
               "person may validly serve", "any document on the", "LLP at its previous", "registered office.",
               "3. PO Box numbers only", "are not acceptable as a", "registered office address."},
              {"# designated member / administrator / administrative receiver / liquidator / receiver manager",
               "/ receiver"},
              "Form LLP287 - Change in situation or address of Registered Office of a Limited Liability Partnership:",
              "Multiple Forms LLP287 - Change in situation or address of Registered Office of a Limited Liability "
              "Partnership",
              {"(LLP Act 2000 Schedule: paragraph 10)"},
              "Form revised 10/03"};
  }
  // Reached only for a value outside the enumeration, which yields empty texts.
  return {};
}

// The address the form reports, read from its record.
FormAddress recordAddress(LocationForm w) {
  // Office forms read the company's own address, country included. Register forms read the
  // matching group of the REGISTERS buffer, which registerForm loads first, and leave the country
  // blank.
  switch (w) {
    case LocationForm::LLP287:
    case LocationForm::F287:
      return {COM.ADD1.clip(), COM.ADD2.clip(), COM.ADD3.clip(), COM.ADD4.clip(), COM.ADD5.clip(),
              COM.ADD_COUNTRY.clip()};
    case LocationForm::LLP190:
    case LocationForm::F190:
      return {REG.DEB_ADD1.clip(), REG.DEB_ADD2.clip(), REG.DEB_TOWN.clip(), REG.DEB_COUNTY.clip(),
              REG.DEB_POSTCODE.clip(), ""};
    case LocationForm::F353:
      return {REG.MEMBER_ADD1.clip(), REG.MEMBER_ADD2.clip(), REG.MEMBER_TOWN.clip(), REG.MEMBER_COUNTY.clip(),
              REG.MEMBER_POSTCODE.clip(), ""};
    case LocationForm::F318:
      return {REG.DIRSERVCONT_ADD1.clip(), REG.DIRSERVCONT_ADD2.clip(), REG.DIRSERVCONT_TOWN.clip(),
              REG.DIRSERVCONT_COUNTY.clip(), REG.DIRSERVCONT_POSTCODE.clip(), ""};
    case LocationForm::F325:
      return {REG.DIRINT_ADD1.clip(), REG.DIRINT_ADD2.clip(), REG.DIRINT_TOWN.clip(), REG.DIRINT_COUNTY.clip(),
              REG.DIRINT_POSTCODE.clip(), ""};
  }
  return {};
}

// Joins the heading and the address parts with CRLF: the heading and five lines, or six with the
// country. A blank part still leaves its empty line, so the line count never varies.
std::string longDescription(const Layout& l, const FormAddress& a, bool withCountry) {
  std::string d = l.heading + kCrlf + a.line1 + kCrlf + a.line2 + kCrlf + a.town + kCrlf + a.county + kCrlf + a.postcode;
  if (withCountry) d += kCrlf + a.country;
  return d;
}

// The words of form 190 with the strike-outs over the alternatives.
void noticeOf190(rr::Band& band, const StrikeOuts& s, double y) {
  // One run of words. A non-null strike points into the StrikeOuts whose text decides, at print
  // time, whether hyphens cover the words.
  struct Piece {
    const char* text;
    double x, w;
    const std::string* strike;
  };
  // Offsets are thousandths of an inch; each piece starts 50 after the end of the one before, as 0
  // + 1500 + 50 = 1550.
  const Piece line1[] = {{"gives notice that #", 0, 1500, nullptr},
                         {"[a register]", 1550, 900, &s.singleRegister},
                         {" [registers]", 2500, 900, &s.multiRegister},
                         {"[in duplicate form]", 3450, 1400, &s.duplicate},
                         {"of holders of", 4900, 1100, nullptr}};
  const Piece line2[] = {{"debentures of the company of the classes mentioned below #", 0, 4400, nullptr},
                         {"[is]", 4450, 350, &s.is},
                         {"[are]", 4850, 450, &s.are},
                         {"kept at:", 5350, 800, nullptr}};
  auto put = [&](const Piece& p, double py) {
    caption(band, p.text, p.x, py, p.w, 9);
    if (p.strike) {
      const std::string* strike = p.strike;
      const double width = p.w;
      rr::Control c{.kind = rr::ControlKind::String, .x = p.x, .y = py, .w = width, .h = 180,
                    .font = rr::FontSpec{"Arial", 9, 700, 0}};
      // Captures the pointer rather than the text, so the hyphens follow whatever strikes holds
      // when the page prints; a width of 900 gives 900 / 62 = 14 hyphens, truncated, in bold over
      // the caption.
      c.source = [strike, width] {
        // As many hyphens as cover the words.
        return strike->empty() ? std::string() : std::string(static_cast<size_t>(width / 62), '-');
      };
      band.add(std::move(c));
    }
  };
  for (const Piece& p : line1) put(p, y);
  // The second line of the notice sits 220 lower.
  for (const Piece& p : line2) put(p, y + 220);
}

// Lays out one page whose bound controls read through the given pointers when printed. The caller
// can therefore build it once and change the pointed-to values for each record, but the pointers
// must outlive every print. strikes and description are read only on debenture forms, email only
// on LLP forms.
rr::Band buildPage(LocationForm w, const Layout& l, const FormAddress* address, const StrikeOuts* strikes,
                   const std::string* description, const std::string* email) {
  rr::Band p = forms2009::pageBand("Form" + l.number);
  oldFormHead(p, l.number, l.basis, l.title);
  companyBoxes(p, 1700);
  // The body starts at 2750, under the company boxes at 1700; the note box at the right starts
  // level with it.
  double y = 2750;
  if (debentures(w)) {
    noticeOf190(p, *strikes, y);
    y += 550;
  } else {
    for (const std::string& line : l.captionLines) {
      // The first caption line prints in 9 point bold and the rest in 7 point; form 318's three
      // lines move y by 3 × 170 = 510, then 100 more.
      caption(p, line, 0, y, 6000, line == l.captionLines.front() ? 9 : 7, line == l.captionLines.front() ? 700 : 400);
      y += 170;
    }
    y += 100;
  }
  // Each part is read through address at print time, so the presenter address swapped in for
  // multiple mode prints without rebuilding the page.
  AddressValues a{[address] { return address->line1; }, [address] { return address->line2; },
                  [address] { return address->town; }, [address] { return address->county; },
                  [address] { return address->postcode; }};
  addressBoxes(p, a, y);
  // The note beside the form.
  double ny = 2750;
  // The frame runs from 40 above the first line to 40 below the last, that is 150 per line plus
  // 80; form 287's 14 lines give 2180.
  outline(p, 6000, ny - 40, 1700, 150.0 * l.note.size() + 80);
  for (const std::string& line : l.note) {
    caption(p, line, 6050, ny, 1600, 6.5, line == "NOTE:" ? 700 : 400);
    ny += 150;
  }
  // Leaves 1300 below the top of the address boxes before the next block.
  y += 1300;
  if (debentures(w)) {
    caption(p, "of debentures", 0, y + 180, 1800, 8);
    // Debenture forms add the class description, 700 high and wrapping, read through description.
    boxedValue(p, "Brief description of class", "TEMPTEXT", [description] { return *description; }, y,
               1900, 5800, 700, true);
    y += 800;
  }
  // The signature goes below whichever ends lower, the body or the note; for form 287 the note
  // ends at 2750 + 14 × 150 = 4850, so sy is at least 5000.
  const double sy = std::max(y + 100, ny + 150);
  signatureBoxes(p, sy, l.designation);
  // The deletion note sits below the signature boxes, 140 further down for each designation line.
  caption(p, "# Please delete as appropriate.", 0, sy + 400 + 140.0 * l.designation.size(), 4000, 7);
  if (llp(w)) {
    caption(p, "E-mail", 2000, 8170, 600, 7);
    bound(p, "LOC:EMAIL", [email] { return *email; }, 2600, 8170, 3000, 150, 7);
  }
  // The e-mail row at 8170 is 150 high and ends at 8320, so LLP forms start the presenter foot at
  // 8350 instead of 8300.
  presenterFoot(p, l.edition, llp(w) ? 8350 : 8300);
  return p;
}

// Runs one location form. It builds the page, picks the COMPANY records to print, and for each
// record loads the register row, fills the address and prints. A non-blank mode means a batch run;
// multiple starting with 'Y' prints for the presenter's companies.
FormOutcome registerForm(LocationForm which, std::string_view mode, std::string_view multiple) {
  const Layout layout = layoutOf(which);
  // Only a first character of uppercase Y selects multiple mode; any other text, or none, prints a
  // single company.
  const bool many = !multiple.empty() && multiple[0] == 'Y';
  const bool batch = rt::clip(mode).size() > 0;
  const bool readsRegisters = !office(which);
  const bool nameScan = which != LocationForm::F318 && which != LocationForm::F325;
  // atol yields 0 when COID does not start with a number.
  const int32_t coid = static_cast<int32_t>(std::atol(COID.clip().c_str()));
  // A batch run of a debenture form sets the flags itself: SINGLEFLAG 99 strikes neither register
  // alternative, DUPLICATEFLAG 0 strikes the duplicate wording, and the class description is
  // blank.
  if (debentures(which) && batch) {
    SINGLEFLAG = 99;
    DUPLICATEFLAG = 0;
    TEMPTEXT = "";
    PRESENTER_FLAG = 1;
  }

  rt::TableUse useCompany(COMPANY), useEvents(EVENTS), usePresenters(PRESENTERS);
  std::optional<rt::TableUse> useRegisters;
  // REGISTERS is opened only for register forms; office forms never read it.
  if (readsRegisters) useRegisters.emplace(REGISTERS);

  FormAddress address;
  StrikeOuts strikes;
  std::string description, email;
  rr::Report report;
  forms2009::formReport(report);
  // Built once, before any record is read; the locals it points to are filled in by print.
  rr::Band page = buildPage(which, layout, &address, &strikes, &description, &email);

  auto taken = [&] {
    // Single mode takes only the company whose id is COID. Multiple mode takes each company of the
    // current presenter with REG_OFFICE_FLAG 1, or all that presenter's companies when INCLUDEALL
    // is 1.
    if (!many) return COM.COMPANYID == coid;
    return COM.PRESENTER_ID == GLO::PRESENTERID && (COM.REG_OFFICE_FLAG == 1 || GLO::INCLUDEALL == 1);
  };
  std::optional<KeyRange> source;
  // Every form except 318 and 325 walks COMPANY in name order and tests each record with taken.
  if (nameScan) {
    source.emplace("COMPANY", [] { return COMPANY.set(COMPANY_RECORD::NAMEKEY); }, [] { return COMPANY.next(); },
                   taken);
    source->single = !many;
    source->skipOthers = true;
  } else {
    // Forms 318 and 325 position straight on COID by company id and keep records while the id
    // still matches, so they print only that company.
    source.emplace(
        "COMPANY",
        [coid] {
          COMPANY.clear();
          COM.COMPANYID = coid;
          return COMPANY.setAt(COMPANY_RECORD::COMPANYIDKEY);
        },
        [] { return COMPANY.next(); }, [coid] { return COM.COMPANYID == coid; });
  }
  source->errorOf = [] { return COMPANY.errorText(); };

  // Debenture forms use the F190 prompt window and the others the margins prompt; only LLP190 gets
  // a prompt title, and only F325 leaves clearsFormFlag off.
  const Prompt prompt = debentures(which) ? Prompt::F190Window : Prompt::Margins;
  FormRun run({.description = "Form " + layout.number, .variant = forms2009::Variant::Company, .prompt = prompt,
               .promptTitle = which == LocationForm::LLP190 ? "Form LLP190" : "", .presenterBlock = true,
               .clearsFormFlag = which != LocationForm::F325},
              std::string(mode));
  run.source = &*source;
  // setUp lets the first printed record fix the strike-outs, class description, PDF description
  // and e-mail for the whole run, from the flags as they stand at that moment.
  bool setUp = false;
  run.print = [&](rr::Report& r) {
    if (readsRegisters) {
      REGISTERS.clear();
      REG.COMPANYID = COM.COMPANYID;
      // A company with no REGISTERS row prints from a cleared buffer, so its register address is
      // blank rather than the previous company's.
      if (REGISTERS.get(REGISTERS_RECORD::COMPANYIDKEY) != 0) REGISTERS.clear();
    }
    // A blank CORRESPADDRESS is set to the company name in the record buffer before the page
    // prints.
    if (rt::clip(COM.CORRESPADDRESS.view()).empty()) COM.CORRESPADDRESS = COM.NAME.clip();
    address = recordAddress(which);
    if (!setUp) {
      setUp = true;
      strikes = strikeOuts(SINGLEFLAG, DUPLICATEFLAG);
      description = TEMPTEXT.clip();
      // Multiple mode uses the fixed multiple text; otherwise the description uses the first
      // record's address, with the country only on office forms.
      PDF_LONGDESCRIPTION = many ? layout.multiple : longDescription(layout, address, office(which));
      // The e-mail is blank when both A1 and A2 are blank.
      email = A1.blank() && A2.blank() ? std::string() : PRE.EMAIL.clip();
    }
    // In multiple mode each page shows the presenter's address instead, all blank under
    // PRINTBLANKADDRESS. This replaces the record address read above, after the long description
    // was built from it.
    if (many) {
      address = presenterAddress(PRE.ADD1.view(), PRE.ADD2.view(), PRE.ADD3.view(), PRE.POSTCODE.view(),
                                 PRE.COUNTRY.view(), GLO::PRINTBLANKADDRESS != 0);
      // Register forms cut the county to its first 35 characters.
      if (!office(which)) address.county = address.county.substr(0, 35);
    }
    // Only F287 and LLP190 set LOGOFILE, falling back to logo.gif when the presenter has none.
    if (which == LocationForm::F287 || which == LocationForm::LLP190) LOGOFILE = PRE.LOGOFILE.blank() ? std::string("logo.gif") : PRE.LOGOFILE.clip();
    // The ids carry COID in every mode.
    run.ids = {coid, 0, 0, {}};
    r.print(page);
  };
  return run.run(report);
}

}  // namespace

// The entry points pass mode and multiple through; F318 and F325 pass neither, so they never run
// in batch or multiple mode.
FormOutcome F287(std::string_view mode, std::string_view multiple) {
  return registerForm(LocationForm::F287, mode, multiple);
}
FormOutcome F190(std::string_view mode, std::string_view multiple) {
  return registerForm(LocationForm::F190, mode, multiple);
}
FormOutcome F353(std::string_view mode, std::string_view multiple) {
  return registerForm(LocationForm::F353, mode, multiple);
}
FormOutcome F318() { return registerForm(LocationForm::F318, {}, {}); }
FormOutcome LLP190(std::string_view mode, std::string_view multiple) {
  return registerForm(LocationForm::LLP190, mode, multiple);
}
FormOutcome LLP287(std::string_view mode, std::string_view multiple) {
  return registerForm(LocationForm::LLP287, mode, multiple);
}
FormOutcome F325() { return registerForm(LocationForm::F325, {}, {}); }

namespace {
// Each registration maps a procedure name to its entry point, passing parameter p1 as mode and p2
// as multiple.
ProcedureRegistration register287("F287", [](const rt::ThreadParameters& p) { F287(p.p1, p.p2); });
ProcedureRegistration register190("F190", [](const rt::ThreadParameters& p) { F190(p.p1, p.p2); });
ProcedureRegistration register353("F353", [](const rt::ThreadParameters& p) { F353(p.p1, p.p2); });
ProcedureRegistration register318("F318", [](const rt::ThreadParameters&) { F318(); });
ProcedureRegistration register325("F325", [](const rt::ThreadParameters&) { F325(); });
ProcedureRegistration registerLlp190("LLP190", [](const rt::ThreadParameters& p) { LLP190(p.p1, p.p2); });
ProcedureRegistration registerLlp287("LLP287", [](const rt::ThreadParameters& p) { LLP287(p.p1, p.p2); });
}  // namespace

}  // namespace tq
