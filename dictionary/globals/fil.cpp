/*
 * Points the temporary work-file names at a given folder. A static table pairs each Text<400> FIL:
 * name with its fixed sub-path, and setTemporaryFileNames joins each sub-path to the folder and
 * stores the result. The two Text<254> service-message names cannot sit in that table, so they are
 * assigned one by one after the loop.
 */
#include "dictionary/globals/fil.h"

#include <string>

#include "runtime/core/path.h"

namespace tq {

namespace {

// One table row: the FIL: name to overwrite and its path relative to the temporary folder.
struct WorkFile {
  // Points at a Text<400> global, so only names of exactly that type fit in the table.
  rt::Text<400>* name;
  const char* subPath;
};

}  // namespace

void setTemporaryFileNames(std::string_view tempFolder) {
  // The FIL: names of the service-message files are narrower (254); they are
  // set apart below.
  static const WorkFile kWorkFiles[] = {
      {&FIL::ARDCONT, "annualreturn/ardcont.tps"},
      {&FIL::ARDIR, "annualreturn/ardir.tps"},
      {&FIL::ARMAIN, "annualreturn/armain.tps"},
      {&FIL::AROTHER, "annualreturn/arother.tps"},
      {&FIL::ARSEC, "annualreturn/arsec.tps"},
      {&FIL::ARSHAR8, "annualreturn/arshar8.tps"},
      {&FIL::ARTMP, "annualreturn/artmp.tps"},
      {&FIL::ARTMP3, "annualreturn/artmp3.tps"},
      {&FIL::DIRCOPY, "dircopy.tps"},
      {&FIL::DIRINTTP, "dirinttp.tps"},
      {&FIL::DL, "dl.txt"},
      {&FIL::EF123, "efile/ef123.exp"},
      {&FIL::EF363A, "efile/ef363a.exp"},
      {&FIL::EF363ADIR, "efile/ef363adir.exp"},
      {&FIL::EF363SC1, "efile/ef363sc1.exp"},
      {&FIL::EF363SC2, "efile/ef363sc2.exp"},
      {&FIL::EF363SC3, "efile/ef363sc3.exp"},
      {&FIL::EF363SC4, "efile/ef363sc4.exp"},
      {&FIL::EF363ASEC, "efile/ef363asec.exp"},
      {&FIL::EFILE, "efile/efile.exp"},
      {&FIL::EFILE_OD, "efile/efile_od.exp"},
      {&FIL::EF_COMP, "efile/ef_comp.exp"},
      {&FIL::EF_COSTS, "efile/ef_costs.exp"},
      {&FIL::EF_FIRM, "efile/ef_firm.exp"},
      {&FIL::EF_OD, "efile/ef_od.exp"},
      {&FIL::EF_PERS, "efile/ef_pers.exp"},
      {&FIL::ES_COMP, "efile/es_comp.exp"},
      {&FIL::ES_INSTR, "efile/es_instr.exp"},
      {&FIL::MEMCOPY, "memcopy.tps"},
      {&FIL::OTHRCOPY, "othrcopy.tps"},
      {&FIL::SHCERT, "shcert.tps"},
      {&FIL::SORT, "sort.tps"},
      {&FIL::VERSION, "version.txt"},
      {&FIL::WWWSTATUS, "wwwstatus.csv"},
      {&FIL::SEARCH_CATEGORY, "efile/search_category.exp"},
      {&FIL::SRCH_OPTIONS, "efile/srch_options.exp"},
      {&FIL::SRCH_REQUIRED, "efile/srch_required.exp"},
      {&FIL::SRCH_TYPE, "efile/srch_type.exp"},
  };
  // Every call rewrites every listed name, so calling again with another folder leaves no name
  // pointing at the old one.
  for (const WorkFile& f : kWorkFiles) *f.name = rt::joinPath(tempFolder, f.subPath);
  // Assigned directly because the table's pointer type cannot point at a Text<254>.
  FIL::INFO = rt::joinPath(tempFolder, "ServiceMsg/info.tps");
  FIL::INFOREAD = rt::joinPath(tempFolder, "ServiceMsg/infoRead.tps");
}

}  // namespace tq
