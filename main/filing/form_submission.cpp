#include "main/filing/form_submission.h"

#include <cstdio>

#include "runtime/core/date.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::filing {

std::string normalisedCompanyNumber(std::string_view number) {
  std::string n = rt::clip(number);
  bool digits = !n.empty();
  for (char c : n) digits = digits && c >= '0' && c <= '9';
  if (digits && n.size() < 8) return std::string(8 - n.size(), '0') + n;
  return digits ? n : rt::upper(n);
}

std::string isoDate(int32_t date) {
  if (date <= 0 || rt::yearOf(date) == 0) return {};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", rt::yearOf(date), rt::monthOf(date), rt::dayOf(date));
  return buf;
}

std::string isoDate(std::string_view ddmmyyyy) {
  std::string t = rt::clip(ddmmyyyy);
  if (t.empty()) return {};
  auto d = rt::readDate(t, "@d06");
  return d ? isoDate(*d) : std::string();
}

std::string designationCode(std::string_view designation) {
  const std::string d = rt::clip(designation);
  if (d == "Secretary") return "SEC";
  if (d == "Administrator") return "ADM";
  if (d == "Administrative Receiver") return "ADMREC";
  if (d == "Receiver Manager") return "RECMGR";
  if (d == "Receiver") return "REC";
  return "DIR";
}

}  // namespace tq::filing
