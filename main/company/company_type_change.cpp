// ChangeCompanyType: when a saved company is given a type without share
// capital or the type "LLP", warns and deletes the register entries the new
// type cannot have.
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/member/certlog.h"
#include "dictionary/tables/member/dividends.h"
#include "dictionary/tables/member/movements.h"
#include "dictionary/tables/member/sharetypes.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/dirinterest.h"
#include "main/company/company_form.h"
#include "main/company/company_rules.h"
#include "main/integrity/ri_delete.h"
#include "runtime/core/message.h"
#include "runtime/storage/open_protocol.h"

namespace tq::coform {

namespace {

// Deletes every row of `table` that `positionFirst` reaches while `belongs` holds.
template <class Position, class Belongs>
void deleteRows(rt::Table& table, Position positionFirst, Belongs belongs) {
  // Each pass positions again from the first key match instead of stepping on, because the row
  // just read is deleted at the bottom of the loop. The loop ends on the first failed position,
  // failed read or row past the owner, so an empty set deletes nothing.
  for (;;) {
    if (!positionFirst() || table.next() != 0 || !belongs()) return;
    // A failed delete ends the loop; otherwise the next pass would find the same row again and
    // retry it without end.
    if (table.deleteRecord() != 0) return;
  }
}

}  // namespace

void changeCompanyType(CompanyForm& f) {
  // cancelFlag is cleared first so a true left from an earlier call cannot carry over. Only
  // refusing the first warning sets it again.
  f.cancelFlag = false;
  TypeGroup group = typeGroup(COM.TYPECOMPANY.view());
  // Only the LLP group and the group without share capital go further. TypeGroup::Other returns
  // with nothing deleted and cancelFlag false.
  if (group == TypeGroup::Other) return;
  bool llp = group == TypeGroup::LLP;
  std::string warning =
      llp ? "Changing the Company Type to \"LLP\" will delete any existing entries|for this Company, in respect "
            "of:||    Directors & Secretaries|    Directors' Interests in Shares|    Other Directorships|    Share "
            "Types|    Share Transactions|    Share Certificates|    Dividends|    Trade Classifications (SIC "
            "Codes)||Are you sure you wish to do this?"
          : "Changing the Company Type to a Company without Share Capital|will delete any existing entries for this "
            "Company, in respect of:||    Directors' Interests in Shares|    Share Types|    Share Transactions|    "
            "Dividends||Are you sure you wish to do this?";
  // The default button is No, so pressing Enter keeps the data. Refusing here sets cancelFlag,
  // while refusing the second prompt below returns with cancelFlag still false.
  if (rt::message(warning, "Warning", rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) !=
      rt::BUTTON_YES) {
    f.cancelFlag = true;
    return;
  }
  if (rt::message("Deletion of entries cannot be undone.||Are you sure you wish to continue?", "Warning",
                  rt::Icon::Exclamation, rt::BUTTON_YES | rt::BUTTON_NO, rt::BUTTON_NO) != rt::BUTTON_YES)
    return;

  // The id is read once so every lookup below keys on the same company.
  const int32_t id = COM.COMPANYID;
  // Each TableUse keeps its table open until the function returns. When llp is false, CERTLOG is
  // opened but never read.
  rt::TableUse d(DIRECTORS), di(DIRINTEREST), mv(MOVEMENTS), sh(SHARETYPES), cl(CERTLOG), dv(DIVIDENDS), rg(REGISTERS);
  // 1. Officers.
  if (llp) {
    // For an LLP every officer row of the company goes through RIDelete_Directors. The search
    // restarts from the company key each pass because the row found is gone, and any failure
    // leaves the later rows in place.
    for (;;) {
      DIRECTORS.clear();
      DIR.COMPANYID = id;
      if (DIRECTORS.setAt(DIR.COMPANYIDKEY) != 0 || DIRECTORS.next() != 0 || DIR.COMPANYID != id) break;
      if (RIDelete_Directors() != 0) break;
    }
  } else {
    DIRECTORS.clear();
    DIR.COMPANYID = id;
    // Without share capital the officers themselves stay. Their ids are collected in one full pass
    // first, so the DIRECTORS scan finishes before any DIRINTEREST row is deleted.
    std::vector<int32_t> officers;
    if (DIRECTORS.setAt(DIR.COMPANYIDKEY) == 0)
      while (DIRECTORS.next() == 0 && DIR.COMPANYID == id) officers.push_back(DIR.DIRECTORID);
    for (int32_t officer : officers)
      deleteRows(
          DIRINTEREST,
          [&] {
            // The buffer is cleared before the key is set so no field of a previous row takes part
            // in the positioning.
            DIRINTEREST.clear();
            DIRINT.DIRECTORID = officer;
            return DIRINTEREST.setAt(DIRINT.DIRECTORIDKEY) == 0;
          },
          [&] { return DIRINT.DIRECTORID == officer; });
  }
  // 2. to 5. Share transactions, share classes, certificates (LLP), dividends.
  deleteRows(
      MOVEMENTS,
      [&] {
        // Only the company id is set, so COIDDATETFFOLIOKEY positions at that company's first
        // transaction in key order.
        MOVEMENTS.clear();
        MOV.COMPANYID = id;
        return MOVEMENTS.setAt(MOV.COIDDATETFFOLIOKEY) == 0;
      },
      [&] { return MOV.COMPANYID == id; });
  deleteRows(
      SHARETYPES,
      [&] {
        SHARETYPES.clear();
        SHA.COMPANYID = id;
        return SHARETYPES.setAt(SHA.COMPANYIDKEY) == 0;
      },
      [&] { return SHA.COMPANYID == id; });
  // Certificates are deleted only for an LLP.
  if (llp)
    deleteRows(
        CERTLOG,
        [&] {
          CERTLOG.clear();
          CERTLOG.COID = id;
          return CERTLOG.setAt(CERTLOG.COMPANYCERTNOKEY) == 0;
        },
        [&] { return CERTLOG.COID == id; });
  deleteRows(
      DIVIDENDS,
      [&] {
        DIVIDENDS.clear();
        DIV.COID = id;
        return DIVIDENDS.setAt(DIV.COIDKEY) == 0;
      },
      [&] { return DIV.COID == id; });
  // 6. Register locations that an LLP does not keep.
  if (llp) {
    // REG is saved first so that, when the company has no REGISTERS row, the buffer is put back as
    // it was.
    REGISTERS_RECORD kept = REG;
    REGISTERS.clear();
    REG.COMPANYID = id;
    if (REGISTERS.get(REG.COMPANYIDKEY) == 0) {
      // A fold expression calls clear() on each field passed to it.
      auto clear = [](auto&... field) { (field.clear(), ...); };
      clear(REG.MEMBER_ADD1, REG.MEMBER_ADD2, REG.MEMBER_TOWN, REG.MEMBER_COUNTY, REG.MEMBER_POSTCODE,
            REG.DIRSERVCONT_ADD1, REG.DIRSERVCONT_ADD2, REG.DIRSERVCONT_TOWN, REG.DIRSERVCONT_COUNTY,
            REG.DIRSERVCONT_POSTCODE, REG.DIRINT_ADD1, REG.DIRINT_ADD2, REG.DIRINT_TOWN, REG.DIRINT_COUNTY,
            REG.DIRINT_POSTCODE);
      // After the row is written back, kept takes the updated row, so REG ends holding the record
      // with the cleared addresses.
      REGISTERS.put();
      kept = REG;
    }
    REG = kept;
  }
  // All four lists are marked stale, even when no row was found to delete.
  f.officers.stale = f.shares.stale = f.members.stale = f.certlog.stale = true;
}

}  // namespace tq::coform
