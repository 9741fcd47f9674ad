#pragma once
// The run-time file names (FIL:): each names the file of the tables given
// beside it. setTemporaryFileNames() points the work files at the temporary
// folder with their fixed sub-paths (shown beside them); the others are set by
// the procedures that write those files.
#include <string_view>

#include "runtime/core/text_value.h"

namespace FIL {

inline rt::Text<400> ARDCONT;  // ARDCONT; temp/annualreturn/ardcont.tps
inline rt::Text<400> ARDIR;  // ARDIRECTORS; temp/annualreturn/ardir.tps
inline rt::Text<400> ARMAIN;  // ARMAIN; temp/annualreturn/armain.tps
inline rt::Text<400> AROTHER;  // AROTHERDSHP; temp/annualreturn/arother.tps
inline rt::Text<400> ARSEC;  // ARSEC; temp/annualreturn/arsec.tps
inline rt::Text<400> ARSHAR8;  // ARSHARES; temp/annualreturn/arshar8.tps
inline rt::Text<400> ARTMP;  // ARTMP; temp/annualreturn/artmp.tps
inline rt::Text<400> ARTMP3;  // ARTMP3; temp/annualreturn/artmp3.tps
inline rt::Text<400> DIRCOPY;  // DIRECTOR_COPY; temp/dircopy.tps
inline rt::Text<400> DIRINTTP;  // DIRINTTMP; temp/dirinttp.tps
inline rt::Text<400> DL;  // DOWNLOAD; temp/dl.txt
inline rt::Text<400> EF123;  // EFILE_123_CSV; temp/efile/ef123.exp
inline rt::Text<400> EF363A;  // EFILE_363A_CSV; temp/efile/ef363a.exp
inline rt::Text<400> EF363ADIR;  // EFILE_363A_DIR_CSV; temp/efile/ef363adir.exp
inline rt::Text<400> EF363SC1;  // EFILE_363A_SCAP1_CSV; temp/efile/ef363sc1.exp
inline rt::Text<400> EF363SC2;  // EFILE_363A_SCAP2_CSV; temp/efile/ef363sc2.exp
inline rt::Text<400> EF363SC3;  // EFILE_363A_SCAP3_CSV; temp/efile/ef363sc3.exp
inline rt::Text<400> EF363SC4;  // EFILE_363A_SCAP4_CSV; temp/efile/ef363sc4.exp
inline rt::Text<400> EF363ASEC;  // EFILE_363A_SEC_CSV; temp/efile/ef363asec.exp
inline rt::Text<400> EFILE;  // EFILE_COMPANY_CSV; temp/efile/efile.exp
inline rt::Text<400> EFILE_OD;  // EFILE_OTHERDIR_CSV; temp/efile/efile_od.exp
inline rt::Text<400> EF_COMP;  // EF_COMPANY_CSV; temp/efile/ef_comp.exp
inline rt::Text<400> EF_COSTS;  // EF_COSTS_CSV; temp/efile/ef_costs.exp
inline rt::Text<400> EF_FIRM;  // EF_FIRM_CSV; temp/efile/ef_firm.exp
inline rt::Text<400> EF_OD;  // EF_OTHERDIR_CSV; temp/efile/ef_od.exp
inline rt::Text<400> EF_PERS;  // EF_PERSONS_CSV; temp/efile/ef_pers.exp
inline rt::Text<400> ES_COMP;  // QUARLOW_COMPANY_CSV; temp/efile/es_comp.exp
inline rt::Text<400> ES_INSTR;  // QUARLOW_INSTRUCTION_CSV; temp/efile/es_instr.exp
inline rt::Text<400> MEMCOPY;  // MEMBERS_COPY; temp/memcopy.tps
inline rt::Text<400> OTHRCOPY;  // OTHERDIR_COPY; temp/othrcopy.tps
inline rt::Text<400> SHCERT;  // SHCERTS; temp/shcert.tps
inline rt::Text<400> SORT;  // SORT; temp/sort.tps
inline rt::Text<400> VERSION;  // VERSION_TEXT; temp/version.txt
inline rt::Text<400> WWWSTATUS;  // WWWSTATUS, WWWSTATUS_CREATE; temp/wwwstatus.csv
inline rt::Text<400> SEARCH_CATEGORY;  // XSRCH_CATEGORY; temp/efile/search_category.exp
inline rt::Text<400> SRCH_OPTIONS;  // XSRCH_OPTIONS; temp/efile/srch_options.exp
inline rt::Text<400> SRCH_REQUIRED;  // XSRCH_REQUIRED; temp/efile/srch_required.exp
inline rt::Text<400> SRCH_TYPE;  // XSRCH_TYPE; temp/efile/srch_type.exp
inline rt::Text<400> QCOMPANY_FILE;  // ALLCOMPQUERY
inline rt::Text<255> QDIRECTOR_FILE;  // ALLDIRQUERY
inline rt::Text<400> TEXTFILE;  // TEXTFILE
inline rt::Text<254> MAPI_ATTACHMENT;  // MAPI_ATTACHMENT
inline rt::Text<254> MAPI_MESSAGE;  // MAPI_MESSAGE
inline rt::Text<254> INFO;  // ALIAS_INFO, INFO; temp/ServiceMsg/info.tps
inline rt::Text<254> INFOREAD;  // INFOREAD; temp/ServiceMsg/infoRead.tps
inline rt::Text<254> BIGTEXTFILE;  // BIGTEXTFILE

}  // namespace FIL

namespace tq {

// Sets every work-file name above that lives in the temporary folder to
// `tempFolder` joined with its fixed sub-path. The sub-folders (annualreturn,
// efile, ServiceMsg) are not created here.
void setTemporaryFileNames(std::string_view tempFolder);

}  // namespace tq
