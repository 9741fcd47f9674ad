/*
 * Fills the instruction form's drop lists. Each list walks a table in key order and keeps the rows
 * that pass a filter, as shown text plus a number where there is one. declarantPosition then fits
 * the declarant's position to the offices the chosen officer holds.
 */
#include "formations/instructions/instruction_lists.h"

#include "dictionary/tables/formation/efdirectors.h"
#include "dictionary/tables/formation/objects_tps.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "runtime/core/decimal.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"

namespace tq::ef {
namespace {

// Spaces are dropped on both sides before parsing. For example, " 120 " gives 120, and text that
// does not parse as a number gives 0.
int32_t numberOf(const std::string& text) {
  const auto d = rt::Decimal::parse(rt::clip(rt::trimLeft(text)));
  return d ? int32_t(d->toInt64()) : 0;
}

// The articles offered, by the reference field of their generation.
std::vector<ListEntry> articlesBy(rt::Text<20> ARTICLES_RECORD::*reference) {
  std::vector<ListEntry> out;
  rt::TableUse use(ARTICLES);
  ARTICLES.clear();
  int rc = ARTICLES.set(ARTICLES.DISPLAYORDERKEY);
  // The loop ends at the first status other than kNoError, so a failed set gives an empty list.
  while (rc == rt::kNoError && (rc = ARTICLES.next()) == rt::kNoError) {
    // The reference field is passed in by the caller, so one walk serves both generations of
    // articles.
    const std::string ref = rt::clip((ARTICLES.*reference).str());
    if (ARTICLES.DEFUNCT == 1 || ref.empty() || ref == "BESPOKE") continue;
    out.push_back({ARTICLES.NAME.clip(), numberOf(ref)});
  }
  return out;
}

}  // namespace

std::vector<ListEntry> articlesList() { return articlesBy(&ARTICLES_RECORD::NEWREF); }

std::vector<ListEntry> earlierArticlesList() { return articlesBy(&ARTICLES_RECORD::REF); }

std::vector<ListEntry> objectsList(const std::string& excluded) {
  std::vector<ListEntry> out;
  rt::TableUse use(OBJECTS_TPS);
  OBJECTS_TPS.clear();
  int rc = OBJECTS_TPS.set(OBJECTSTPS.NAMEKEY);
  while (rc == rt::kNoError && (rc = OBJECTS_TPS.next()) == rt::kNoError)
    if (rt::clip(OBJECTSTPS.REF.str()) != excluded)
      out.push_back({OBJECTSTPS.NAME.clip(), numberOf(OBJECTSTPS.REF.str())});
  return out;
}

std::vector<ListEntry> ukCountriesList() {
  std::vector<ListEntry> out;
  rt::TableUse use(UKCOUNTRIES);
  UKCOUNTRIES.clear();
  int rc = UKCOUNTRIES.set(UKCOU.BYDISPLAYORDER);
  while (rc == rt::kNoError && (rc = UKCOUNTRIES.next()) == rt::kNoError)
    if (UKCOU.CODE.clip() != "NON-UK") out.push_back({UKCOU.CODE.clip()});
  return out;
}

std::vector<std::string> endingsOf(const ARTICLES_RECORD& a) {
  std::vector<std::string> out;
  for (const auto* s : {&a.LIMITED_STYLE1, &a.LIMITED_STYLE2, &a.LIMITED_STYLE3, &a.LIMITED_STYLE4, &a.LIMITED_STYLE5,
                        &a.LIMITED_STYLE6, &a.LIMITED_STYLE7, &a.LIMITED_STYLE8, &a.LIMITED_STYLE9, &a.LIMITED_STYLE10})
    if (!s->clip().empty()) out.push_back(s->clip());
  if (a.LIMITED_ALLOWBLANK == 1) out.push_back("");
  return out;
}

std::vector<ListEntry> declarantsList(const std::string& name) {
  std::vector<ListEntry> out;
  const std::string exact = rt::clip(name);
  if (exact.empty()) return out;
  rt::TableUse use(ALIAS_EFDIRECTORS);
  ALIAS_EFDIRECTORS.clear();
  A_EFD.COMPANYNAME = exact;
  int rc = ALIAS_EFDIRECTORS.setAt(A_EFD.CONAMEDIRNAMKEY);
  // The walk starts at the first row with this company name and stops at the first row with
  // another name. This relies on the key ordering rows by company name first.
  while (rc == rt::kNoError && (rc = ALIAS_EFDIRECTORS.next()) == rt::kNoError &&
         rt::clip(A_EFD.COMPANYNAME.str()) == exact) {
    if (A_EFD.DIRECTORFLAG != 1 && A_EFD.SECFLAG != 1) continue;
    out.push_back({rt::clip(A_EFD.FORENAMES.str()) + " " + rt::clip(A_EFD.SURNAME.str()), A_EFD.DIRECTORID,
                   A_EFD.DIRECTORFLAG == 1, A_EFD.SECFLAG == 1});
  }
  return out;
}

std::string declarantPosition(const ListEntry& entry, const std::string& position) {
  std::string p = rt::clip(position).empty() ? std::string("Secretary") : rt::clip(position);
  // A blank position for an officer who is only a director becomes "Secretary" and then
  // "Director". An officer who is neither ends with "Director".
  if (p == "Director" && !entry.director) p = "Secretary";
  if (p == "Secretary" && !entry.secretary) p = "Director";
  return p;
}

}  // namespace tq::ef
