/*
 * Works out the fixed texts of the instruction report's rows from the instruction and officer
 * records. The three address blocks share one helper that drops blank lines and joins the rest
 * with CR LF, so they differ only in the fields they pass in.
 */
#include "formations/instructions/instruction_report_rules.h"

#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace tq::ef {

std::string sealLine(const ECORPATION_RECORD& o) {
  // Only a SEAL of exactly 1 prints the seal type; any other value reads as no seal.
  return o.SEAL == 1 ? "Company Seal - " + rt::clip(o.SEALTYPE.str()) : "No Company Seal";
}

std::string memArtsLine(const ECORPATION_RECORD& o) {
  if (o.PRINTEDMA < 1) return "No Printed copies of Memorandum & Articles of Association";
  if (o.PRINTEDMA == 1) return "1 Printed copy of Memorandum & Articles of Association";
  return std::to_string(o.PRINTEDMA) + " Printed copies of Memorandum & Articles of Association";
}

std::string agentReference(const std::string& account, int32_t id) {
  // An id of 0 gives an empty reference; otherwise account "ABC" and id 42 give "ABC/42".
  return id == 0 ? std::string() : rt::clip(account) + "/" + std::to_string(id);
}

std::string mark(int flag) { return flag == 1 ? "YES" : "NO"; }

std::string addressBlock(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& l : lines) {
    const std::string v = rt::clip(rt::trimLeft(l));
    // Lines left empty after trimLeft and clip are skipped, and CR LF goes only between kept
    // lines.
    if (v.empty()) continue;
    if (!out.empty()) out += "\r\n";
    out += v;
  }
  return out;
}

std::string registeredOfficeBlock(const ECORPATION_RECORD& o) {
  return addressBlock({o.ADD1.str(), o.ADD2.str(), o.ADD3.str(), o.ADD4.str(), o.ADD5.str(), o.ADDCOUNTRYCODE.str()});
}

std::string residentialBlock(const EFDIRECTORS_RECORD& d) {
  return addressBlock({d.ADDRESS1.str(), d.ADDRESS2.str(), d.ADDRESS3.str(), d.ADDRESSTOWN.str(),
                       d.ADDRESSCOUNTY.str(), d.ADDRESSPOSTCODE.str(),
                       rt::clip(d.ADDRESSCOUNTRYISO.str()) + " " + rt::clip(d.ADDRESSCOUNTRY.str())});
}

std::string serviceBlock(const EFDIRECTORS_RECORD& d) {
  return addressBlock({d.SERVICEADDRESS1.str(), d.SERVICEADDRESS2.str(), d.SERVICEADDRESS3.str(),
                       d.SERVICEADDRESSTOWN.str(), d.SERVICEADDRESSCOUNTY.str(), d.SERVICEADDRESSPOSTCODE.str(),
                       rt::clip(d.SERVICEADDRESSCOUNTRYISO.str()) + " " + rt::clip(d.SERVICEADDRESSCOUNTRY.str())});
}

std::string separatorLine() {
  const std::string run(117, '-');
  // Three runs of 117 dashes with two spaces make 353 characters; cut keeps 300, so the third run
  // is shortened.
  return rt::cut(run + " " + run + " " + run, 300);
}

}  // namespace tq::ef
