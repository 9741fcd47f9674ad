/*
 * Works out and checks member folio references. folioAfter strips a folio's suffix, adds one to
 * its number part, then restores its width and letter prefix. proposeNextFolio scans the company's
 * members for the highest folio and refuses any result that overflows its width or already exists.
 * folioTaken looks the folio up through the members alias, so the main MEMBERS buffer is not used.
 * A folio change is recorded by appending a dated line to the member's notes.
 */
#include "main/members/folio_rules.h"

#include "dictionary/tables/member/members.h"
#include "runtime/core/picture.h"
#include "runtime/core/text.h"

namespace tq::members {

namespace {

bool isFolioDigit(char c) { return c >= '0' && c <= '9'; }

// Width of the suffix: the non-digits at the end, or everything from the
// first separator; a separator later in the list decides.
size_t suffixLength(const std::string& h) {
  const size_t l = h.size();
  size_t s = 0;
  while (s < l && !isFolioDigit(h[l - 1 - s])) ++s;
  // A separator found anywhere replaces the trailing count. For "0012/X", the trailing non-digits
  // "X" and "/" give 2, and '/' at index 4 of 6 also gives 2.
  for (char sep : std::string_view("/\\ -_:.")) {
    const size_t at = h.find(sep);
    if (at != std::string::npos) s = l - at;
  }
  return s;
}

}  // namespace

std::string memberLink(std::string_view folio, int32_t companyId) {
  return rt::clip(folio) + "C" + std::to_string(companyId);
}

std::string folioAfter(std::string_view highest) {
  const std::string h = rt::clip(highest);
  if (h.empty()) return "0001";
  const size_t l = h.size();
  // w is the width of the part kept. A suffix as long as the whole folio leaves w at 0, and no
  // folio is produced.
  const size_t w = l - std::min(l, suffixLength(h));
  if (w == 0) return {};
  long long n = 0;
  for (size_t i = 0; i < w; ++i)
    if (isFolioDigit(h[i]) && n < 1'000'000'000'000LL) n = n * 10 + (h[i] - '0');
  ++n;
  std::string f = std::to_string(n);
  // Widths of 2 or more are zero-padded back to w. A width of 1 keeps the bare number, so "9"
  // gives "10".
  if (w >= 2) {
    if (f.size() > w) f = std::string(w, '#');
    else f = std::string(w - f.size(), '0') + f;
  }
  // Leading letters are copied over the front of the new number. For "A012B": w=4, n=12, then 13,
  // padded to "0013", and the prefix 'A' gives "A013".
  size_t prefix = 0;
  while (prefix < h.size() && !isFolioDigit(h[prefix])) ++prefix;
  for (size_t i = 0; i < prefix && i < f.size(); ++i) f[i] = h[i];
  return f;
}

FolioProposal proposeNextFolio(int32_t companyId) {
  std::string highest;
  {
    // The caller's member buffer and record position are saved before the scan and restored after
    // it. The scan needs both, and the caller keeps its current member.
    MEMBERS_RECORD kept = MEM;
    const int64_t at = MEMBERS.recordNumber();
    MEMBERS.clear();
    MEM.COMPANYID = companyId;
    if (MEMBERS.setAt(MEM.COMPANYIDKEY) == 0) {
      while (MEMBERS.next() == 0 && MEM.COMPANYID == companyId) {
        const std::string folio = rt::upper(MEM.MEMBERID.clip());
        if (rt::compareClipped(folio, highest) > 0) highest = folio;
      }
    }
    if (at) MEMBERS.getRecordNumber(at);
    MEM = kept;
  }
  FolioProposal p;
  if (highest.empty()) {
    p.folio = "0001";
    return p;
  }
  p.folio = folioAfter(highest);
  // Passing ownRecord 0 means any existing member holding the folio blocks the proposal.
  if (p.folio.find('#') != std::string::npos || folioTaken(companyId, 0, p.folio)) {
    p.folio.clear();
    p.refused = true;
  }
  return p;
}

bool folioTaken(int32_t companyId, int64_t ownRecord, std::string_view folio) {
  rt::TableUse use(ALIAS_MEMBERS);
  ALIAS_MEMBERS.clear();
  A_MEM.MEMBERID = folio;
  A_MEM.COMPANYID = companyId;
  if (ALIAS_MEMBERS.get(A_MEM.MEMBERIDKEY) != 0) return false;
  // The member's own record holding the folio does not count as taken. This lets a member keep or
  // re-type its current folio.
  return ALIAS_MEMBERS.recordNumber() != ownRecord;
}

FolioCheck checkNewFolio(int32_t companyId, int64_t ownRecord, std::string_view newFolio) {
  if (rt::clip(newFolio).empty()) return FolioCheck::Blank;
  return folioTaken(companyId, ownRecord, newFolio) ? FolioCheck::Taken : FolioCheck::Accepted;
}

std::string notesAfterFolioChange(std::string_view notes, int32_t date, std::string_view oldFolio,
                                  std::string_view newFolio) {
  std::string out = rt::clip(notes);
  if (!out.empty()) out += "\r\n";
  out += rt::format(int64_t(date), "@d06") + ": Changed Folio from " + rt::clip(oldFolio) + " to " +
         rt::clip(newFolio);
  return rt::cut(out, 4000);
}

}  // namespace tq::members
