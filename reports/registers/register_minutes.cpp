#include "reports/registers/register_minutes.h"

#include <cctype>
#include <vector>

#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/events/minutes.h"
#include "reports/office/layout_parts.h"
#include "reports/registers/register_frame.h"
#include "reports/registers/register_parts.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/core/utf8.h"
#include "runtime/core/windows1252.h"
#include "runtime/richtext/document.h"
#include "runtime/richtext/layout.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace registers {

namespace {

void appendUtf8(std::string& out, long code) {
  // For example, -200 becomes 65336.
  if (code < 0) code += 65536;  // rich text writes code points above 32767 negative
  rt::appendUtf8(out, static_cast<char32_t>(code));
}

}  // namespace

std::string plainTextOfRichText(std::string_view rtf) {
  size_t start = rtf.find_first_not_of(" \r\n\t");
  // Only text whose first non-blank characters are "{\rtf" is parsed. Anything else, including
  // empty or all-blank input, comes back unchanged.
  if (start == std::string_view::npos || rtf.substr(start, 5) != "{\\rtf") return std::string(rtf);
  std::string out;
  struct Group {
    bool skip;
    int uc;
  };
  std::vector<Group> stack{{false, 1}};
  int pendingSkip = 0;  // characters to drop after a \u
  for (size_t i = start; i < rtf.size();) {
    char c = rtf[i];
    Group& g = stack.back();
    if (c == '{') {
      stack.push_back(g);
      ++i;
      if (rtf.substr(i, 2) == "\\*") stack.back().skip = true;
      continue;
    }
    if (c == '}') {
      // Extra closing braces never pop the outer group.
      if (stack.size() > 1) stack.pop_back();
      ++i;
      continue;
    }
    if (c == '\\') {
      ++i;
      if (i >= rtf.size()) break;
      char n = rtf[i];
      if (n == '\\' || n == '{' || n == '}') {
        if (!g.skip) {
          if (pendingSkip > 0) --pendingSkip;
          else out += n;
        }
        ++i;
        continue;
      }
      if (n == '\'') {
        int value = 0;
        size_t digits = 0;
        // \' reads up to two hex digits; for example, \'4a gives 4 × 16 + 10 = 74. The byte is
        // mapped from Windows-1252 to a code point. With no hex digit after \' nothing is written.
        for (; digits < 2 && i + 1 + digits < rtf.size(); ++digits) {
          int d = std::isxdigit(static_cast<unsigned char>(rtf[i + 1 + digits]))
                      ? std::stoi(std::string(1, rtf[i + 1 + digits]), nullptr, 16)
                      : -1;
          if (d < 0) break;
          value = value * 16 + d;
        }
        i += 1 + digits;
        if (digits > 0 && !g.skip) {
          if (pendingSkip > 0) --pendingSkip;
          else appendUtf8(out, long(rt::fromWindows1252(static_cast<unsigned char>(value))));
        }
        continue;
      }
      if (!std::isalpha(static_cast<unsigned char>(n))) {
        ++i;  // control symbols such as \~ \- \_ : a hard blank, else nothing
        if (n == '~' && !g.skip) out += ' ';
        continue;
      }
      size_t wordStart = i;
      while (i < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i]))) ++i;
      std::string word(rtf.substr(wordStart, i - wordStart));
      long param = 0;
      bool hasParam = false;
      size_t numStart = i;
      if (i < rtf.size() && (rtf[i] == '-' || std::isdigit(static_cast<unsigned char>(rtf[i])))) {
        ++i;
        while (i < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i]))) ++i;
        std::string digits(rtf.substr(numStart, i - numStart));
        // A lone '-' or a parameter of ten or more characters is dropped and leaves hasParam
        // false. This keeps a parsed value within nine digits.
        if (digits != "-" && digits.size() < 10) {
          param = std::stol(digits);
          hasParam = true;
        }
      }
      // One space after a control word only delimits it and is not text.
      if (i < rtf.size() && rtf[i] == ' ') ++i;
      if (word == "fonttbl" || word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
          word == "header" || word == "footer" || word == "listtable" || word == "listoverridetable") {
        // Destination words such as the font or colour table set the current group skipping, so
        // all their contents up to the group's closing brace are dropped.
        g.skip = true;
      } else if (g.skip) {
      } else if (word == "par" || word == "line") {
        out += '\n';
      } else if (word == "tab") {
        out += '\t';
      } else if (word == "uc" && hasParam) {
        g.uc = static_cast<int>(param);
      } else if (word == "u" && hasParam) {
        appendUtf8(out, param);
        pendingSkip = g.uc;
      }
      continue;
    }
    ++i;
    // Raw line breaks are only source formatting; line breaks in the output come from \par and
    // \line.
    if (c == '\r' || c == '\n' || g.skip) continue;
    if (pendingSkip > 0) {
      --pendingSkip;
      continue;
    }
    out += c;
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace registers

void PRINT_REGISTER_MINUTES() {
  namespace rr = rt::report;
  using namespace office::layout;
  using namespace registers;
  if (REGISTER_PRINT_12 != 1) {
    // Still no part of an earlier run may stay behind for the join.
    partPath("Print_register_minutes.pdf");
    return partSwitchedOff();
  }
  std::string path = partPath("Print_register_minutes.pdf");
  PDF_FILENAME = path;
  // The minutes part sets no FOOTER_TEXT here, so the footer shows whatever FOOTER_TEXT already
  // holds.
  if (path.empty()) return partSwitchedOff();
  NO_DATA = 1;
  SNO = sectionPrefix(12, PRINT_PAGENUMBERS == 1);
  rt::TableUse minutes(MINUTES);
  const int32_t coid = static_cast<int32_t>(rt::Decimal::fromText(COID.clip()).toInt64());

  rr::Report report;
  report.paperCode = 9;
  report.font = arial(11);
  report.bodyX = 490;
  report.bodyY = 490;
  report.bodyH = 10458;
  std::string prefix = SNO.clip();
  report.pageFooter.x = 490, report.pageFooter.y = 10979;
  sectionFooter(report.pageFooter, 7500, &prefix);
  // controls[2] is the footer text from sectionFooter; this layout moves it from 4125 to 4052.
  report.pageFooter.controls[2].x = 4052;

  rr::Band closing{rr::BandKind::GroupFooter};
  closing.h = 52;
  // The band printed after each narrative ends the page, so every minute starts on a new page.
  closing.pageAfter = true;

  KeyRangeSource source(
      MINUTES, MIN.COMPANYIDKEY, "Minutes", [coid] { MIN.COMPANYID = coid; }, [coid] { return MIN.COMPANYID == coid; });
  rr::View view(source);
  view.setFilter([coid] {
    return MIN.COMPANYID == coid && REGISTER_PRINT_12 == 1 && MIN.DATE >= FROM_DATE && MIN.DATE <= TO_DATE;
  });
  PartRun run(report, view, "Minutes", 1, 25);
  run.frame.printRecord = [&](rr::Report& r) {
    // The rich-text block: the narrative with its formatting, running on over pages.
    rt::richtext::printDocument(r, rt::richtext::readNarrative(MIN.NARRATIVE.str()), 52, 6583);
    r.print(closing);
    // NO_DATA is cleared once any minute prints.
    NO_DATA = 0;
  };
  run.run();
}

namespace {
ProcedureRegistration regMinutes("PRINT_REGISTER_MINUTES", [](const rt::ThreadParameters&) { PRINT_REGISTER_MINUTES(); });
}  // namespace

}  // namespace tq
