/*
 * Gives the director registers two helpers: the text of an appointment's service address, and the
 * filling of the workstation's SORT file with the current officer's other directorships.
 * collectOtherDirectorships first empties SORT, then adds the officer's director appointments in
 * other companies from ALIAS_DIRECTORS, then their outside directorships from OTHERDIRECTORSHIPS.
 * It leaves COMPANY and the alias buffers holding the last records read.
 */
#include "reports/registers/officer_block.h"

#include "dictionary/tables/company.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/otherdirectorships.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/work_files/sort.h"
#include "functions/address/CONCATADDRESS.h"
#include "reports/registers/person_address.h"
#include "reports/registers/reg_directors_rules.h"

namespace tq::registers {

std::string officerServiceAddress() {
  // Option 2 gives a fixed text and option 3 gives the appointment's own address fields; any other
  // value, 0 included, falls back to the person's address.
  switch (DIR.SERVICEADDRESSOPTION) {
    case 2: return "The Company's Registered Office";
    case 3:
      return CONCATADDRESS(DIR.SERVICEADDRESS1.clip(), DIR.SERVICEADDRESS2.clip(), DIR.SERVICEADDRESS3.clip(),
                           DIR.SERVICEADDRESSTOWN.clip(), DIR.SERVICEADDRESSCOUNTY.clip(),
                           DIR.SERVICEADDRESSPOSTCODE.clip(), DIR.SERVICEADDRESSCOUNTRY.clip());
    default: return personAddressText();
  }
}

// Empties SORT and fills it with the current officer's other directorships;
// the number of rows, and whether one came from this program's own appointments.
std::pair<int, bool> collectOtherDirectorships(int32_t today, bool anyDate) {
  int rows = 0;
  bool within = false;
  // Every existing row is deleted one by one, so earlier officers' rows never show up.
  if (SORT.set() == 0)
    while (SORT.next() == 0) SORT.deleteRecord();
  const int32_t cutoff = otherDirectorshipsCutoff(today);
  const int32_t person = DIR.PERSONID, company = DIR.COMPANYID;
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = person;
  if (person != 0 && ALIAS_DIRECTORS.setAt(A_DIR.PERSONIDKEY) == 0) {
    while (ALIAS_DIRECTORS.next() == 0 && A_DIR.PERSONID == person) {
      // Roles that isDirectorRole rejects and appointments in the officer's own company are
      // skipped.
      if (!isDirectorRole(A_DIR.DIRECTORFLAG.clip()) || A_DIR.COMPANYID == company) continue;
      // Unless `anyDate` is set, an appointment is skipped when it starts after today or when it
      // ended on or before the cutoff. A DATE_LEFT of 0 counts as still serving.
      if (!anyDate && (A_DIR.DATE_APPOINTED > today || !(A_DIR.DATE_LEFT == 0 || A_DIR.DATE_LEFT > cutoff)))
        continue;
      COMPANY.clear();
      COM.COMPANYID = A_DIR.COMPANYID;
      // Companies that cannot be read or that are archived are left out altogether.
      if (COMPANY.get(COM.COMPANYIDKEY) != 0 || COM.ARCHIVE_FLAG != 0) continue;
      SORT.clear();
      SOR.S1 = COM.CORRESPADDRESS.str().find_first_not_of(' ') != std::string::npos ? COM.CORRESPADDRESS.str()
                                                                                       : COM.NAME.clip();
      // "*" marks a row taken from this program's own appointments. S2 keeps the leaving date as
      // decimal text, "0" while serving.
      SOR.S3 = "*";
      SOR.DATE = A_DIR.DATE_APPOINTED;
      SOR.S2 = std::to_string(A_DIR.DATE_LEFT);
      // `within` is set only when a row from the program's own appointments was actually added.
      if (SORT.add() == 0) ++rows, within = true;
    }
  }
  OTHERDIRECTORSHIPS.clear();
  OTH.PERSONID = person;
  if (person != 0 && OTHERDIRECTORSHIPS.setAt(OTH.PERSONIDKEY) == 0) {
    while (OTHERDIRECTORSHIPS.next() == 0 && OTH.PERSONID == person) {
      if (!anyDate && !otherDirectorshipListed(OTH.FROM_DATE, OTH.TO_DATE, today)) continue;
      SORT.clear();
      SOR.S1 = OTH.COMPANY_NAME.clip();
      SOR.DATE = OTH.FROM_DATE;
      SOR.S2 = std::to_string(OTH.TO_DATE);
      if (SORT.add() == 0) ++rows;
    }
  }
  return {rows, within};
}

}  // namespace tq::registers
