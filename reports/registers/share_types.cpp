/*
 * Prints section 2 of the combined register: one line per share class of the current company, read
 * along the share-types company key, then a bold total of the authorised values. The part stops
 * through partSwitchedOff when startPart refuses or REGISTER_PRINT_2 is not 1. printRecord works
 * out each line's nominal text and value and adds the value to the sum that afterLast prints.
 * NO_DATA stays 1 until a line prints.
 */
#include "reports/registers/share_types.h"

#include "dictionary/globals/handover_annual_return.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/member/sharetypes.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

// Only the first 20 characters count: "1.5" has 1 place raised to 2, "0.001" gives 3, "10" gives
// 2, and "1." gives 0.
int nominalPlaces(std::string_view typed) {
  std::string text = rt::clip(typed.substr(0, 20));
  size_t point = text.find('.');
  if (point == std::string::npos) return 2;
  int places = static_cast<int>(text.size() - point - 1);
  return places == 1 ? 2 : places;
}

// The nominal text is parsed before multiplying. For example, "0.125" × 3 = 0.375, which rounds to
// 0.38.
rt::Decimal authorisedValue(std::string_view nominal, const rt::Decimal& authorised) {
  return (rt::Decimal::fromText(rt::clip(nominal)) * authorised).round(2);
}

}  // namespace registers

void PRINT_SHARE_TYPES() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  // NO_DATA and SNO are set before the switch check, so they hold this part's values even when
  // section 2 is switched off.
  if (!startPart("Print_share_types.pdf")) return partSwitchedOff();
  NO_DATA = 1;
  SNO = sectionPrefix(2, PRINT_PAGENUMBERS == 1);
  if (REGISTER_PRINT_2 != 1) return partSwitchedOff();
  rt::TableUse types(SHARETYPES);
  // COID is text; it is parsed as a decimal, truncated to a whole number and narrowed to 32 bits.
  // The same value bounds the key range and the filter.
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(10);
  report.bodyX = 510;
  report.bodyY = 1792;
  report.bodyH = 9094;
  std::string name = ARLONGCONAME.clip(), number = COMP_NUMBER.clip(), prefix = SNO.clip(), nominal, value, total;
  rr::Band& h = report.pageHeader;
  h.x = 500, h.y = 479, h.h = 1302;
  h.add(office::layout::block(&name, 52, 177, 3479, 170, arial(10, BOLD)));
  h.add(field(&number, 52, 354, 3958, 160, arial(8, BOLD)));
  h.add(label("List of Share Types", 5688, 167, 1700, 220, arial(12, BOLD)));
  h.add(rule(52, 542, 7250));
  h.add(label("Nominal Value", 4365, 917, 1150, 180, arial(10, BOLD)));
  h.add(label("Authorised Capital", 5781, 760, 1500, 180, arial(10, BOLD)));
  h.add(label("if applicable", 5979, 917, 1100, 180, arial(10, BOLD)));
  h.add(rule(5521, 1083, 1688));
  h.add(label("Description", 52, 1094, 1500, 180, arial(10, BOLD)));
  h.add(label("Class of Shares", 3198, 1094, 1200, 180, arial(10, BOLD)));
  h.add(label("per Share", 4531, 1094, 900, 180, arial(10, BOLD)));
  h.add(label("No. Shares", 5510, 1094, 900, 180, arial(10, BOLD)));
  h.add(label("Value", 6833, 1094, 500, 180, arial(10, BOLD)));
  // Taken right after the name block is added, so it points at that block only while the block is
  // the header's first control.
  const rr::Control* longName = &h.controls.front();
  report.pageFooter.x = 500, report.pageFooter.y = 10958;
  sectionFooter(report.pageFooter, 7302, &prefix);

  rr::Band line{rr::BandKind::Detail}, totalLine{rr::BandKind::Detail};
  line.h = 220;
  line.add(computed([] { return SHA.DESCRIPTION.clip(); }, 42, 10, 3052, 180, arial(10)));
  line.add(computed([] { return SHA.TYPE.clip(); }, 3135, 10, 1135, 180, arial(10), rr::Align::Centre));
  line.add(field(&nominal, 4198, 21, 979, 180, arial(10), rr::Align::Right));
  line.add(computed([] { return numberText(SHA.AUTHORISED_CAPITAL.value(), "@n15"); }, 5208, 10, 1010, 180, arial(10),
                    rr::Align::Right));
  line.add(field(&value, 6281, 10, 1000, 180, arial(10), rr::Align::Right));
  totalLine.h = 271;
  totalLine.add(rule(6313, 10, 896));
  totalLine.add(field(&total, 6094, 21, 1187, 180, arial(10, BOLD), rr::Align::Right));

  // The first lambda sets the key to the company to position the read, and the second ends the
  // range when the company changes. The view's filter repeats the company test and also drops
  // everything once REGISTER_PRINT_2 is not 1.
  KeyRangeSource source(
      SHARETYPES, SHA.COMPANYIDKEY, "Sharetypes", [coid] { SHA.COMPANYID = coid; },
      [coid] { return SHA.COMPANYID == coid; });
  rr::View view(source);
  view.setFilter([coid] { return SHA.COMPANYID == coid && REGISTER_PRINT_2 == 1; });
  rt::Decimal sum;
  PartRun run(report, view, "Share Types", 1, 25);
  run.frame.longName = longName;
  run.frame.printRecord = [&](rr::Report& r) {
    // The value and the sum use the parsed nominal, while the shown nominal keeps its typed
    // places: S_1 "1.5" is printed with "@N19.2".
    rt::Decimal v = authorisedValue(SHA.S_1.clip(), SHA.AUTHORISED_CAPITAL.value());
    sum += v;
    nominal = numberText(rt::Decimal::fromText(SHA.S_1.clip()),
                         "@N19." + std::to_string(nominalPlaces(SHA.S_1.str())));
    value = numberText(v, "@n16.2");
    r.print(line);
    NO_DATA = 0;
  };
  // The total follows the last class, before the frame ends the page.
  run.frame.afterLast = [&](rr::Report& r) {
    total = numberText(sum, "@n19.2");
    r.print(totalLine);
  };
  run.run();
}

namespace {
// Registered under the same name registerParts lists, so the run finds it by name; the thread
// parameters are ignored.
ProcedureRegistration regTypes("PRINT_SHARE_TYPES", [](const rt::ThreadParameters&) { PRINT_SHARE_TYPES(); });
}  // namespace

}  // namespace tq
