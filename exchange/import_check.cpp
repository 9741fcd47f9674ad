// The column rules of the exchange files and the check of a whole folder
// before anything is written.
#include <sys/stat.h>

#include <functional>

#include "dictionary/tables/exchange/xcertlog.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/exchange/xdebentures.h"
#include "dictionary/tables/exchange/xdirectors.h"
#include "dictionary/tables/exchange/xdirinterest.h"
#include "dictionary/tables/exchange/xdivi_waivers.h"
#include "dictionary/tables/exchange/xdividend.h"
#include "dictionary/tables/exchange/xdocument.h"
#include "dictionary/tables/exchange/xevents.h"
#include "dictionary/tables/exchange/xfilingaction.h"
#include "dictionary/tables/exchange/xmembers.h"
#include "dictionary/tables/exchange/xminutes.h"
#include "dictionary/tables/exchange/xmortgages.h"
#include "dictionary/tables/exchange/xmovements.h"
#include "dictionary/tables/exchange/xotherdirectorships.h"
#include "dictionary/tables/exchange/xregisters.h"
#include "dictionary/tables/exchange/xsharetypes.h"
#include "exchange/import_job.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"

namespace tq::exchange {

namespace rules {

// Each rules table is a function-local static, built on its first call and returned by reference,
// so repeated checks share one copy. An entry gives a column name and a From kind, and some
// entries also give a second name.
const ImportRules& company() {
  // Second names are not limited to From::Copy: CHDATA_DONTCHECK and DATECHECKED carry one too. No
  // From::Skip entry in these tables has one.
  static const ImportRules r = {
      {"COMPANYID", From::Skip}, {"TQ_GUID", From::Skip}, {"GUID_3RDPARTY", From::Skip},
      {"PRESENTER_ID", From::Skip}, {"EXPORTED", From::Skip}, {"SYNCOUTREQUIRED", From::Skip},
      {"DATEINCORP", From::Dmy}, {"DATE_LAST_AR", From::Dmy}, {"DATE_LAST_ACS", From::Dmy}, {"N1", From::Dmy},
      {"DATE1", From::Dmy}, {"DATE2", From::Dmy}, {"DATE3", From::Dmy}, {"DATE4", From::Dmy},
      {"DATE5", From::Dmy}, {"DATE6", From::Dmy}, {"DATE7", From::Dmy}, {"DATE8", From::Dmy},
      {"DATE9", From::Dmy}, {"DATE10", From::Dmy}, {"DCOMP_NEXTAC", From::Copy, "DCOM_NEXTAC"},
      {"LASTFULLMEMDATE", From::DmyOrBlank}, {"NEXTARDUEDATE", From::DmyOrBlank},
      {"NEXTARTODATE", From::DmyOrBlank}, {"NEXTACSTODATE", From::DmyOrBlank},
      {"CHDATAFLAG", From::NumberText}, {"CHDATA_DONTCHECK", From::NumberText, "CHDONTCHECK"},
      {"DATECHECKED", From::DmyOrBlank, "CHDATECHECKED"}, {"CHDATAFLAG_DETAILED", From::NumberText},
      {"DATECHECKED_DETAILED", From::DmyOrBlank}};
  return r;
}

// Apart from COMPANYID and SAIL_NEEDSCONVERTING, which are From::Skip, the only entries are the
// four dates DATE_1 to DATE_4.
const ImportRules& registers() {
  static const ImportRules r = {{"COMPANYID", From::Skip}, {"DATE_1", From::Dmy}, {"DATE_2", From::Dmy},
                                {"DATE_3", From::Dmy}, {"DATE_4", From::Dmy}, {"SAIL_NEEDSCONVERTING", From::Skip}};
  return r;
}

// TITLE, SURNAME, FORENAMES and ADD1 to ADD5 are From::Skip here. memberPerson() is applied to the
// same members.exp rows in a second pass, and it names all of them.
const ImportRules& members() {
  static const ImportRules r = {
      {"COMPANYID", From::Skip}, {"PERSONID", From::Skip}, {"MEMBER_COMPANYID", From::Skip},
      {"FILEDAS", From::Skip}, {"UNIQUEREF", From::Skip}, {"TITLE", From::Skip}, {"SURNAME", From::Skip},
      {"FORENAMES", From::Skip}, {"ADD1", From::Skip}, {"ADD2", From::Skip}, {"ADD3", From::Skip},
      {"ADD4", From::Skip}, {"ADD5", From::Skip}, {"REQUIRESCONVERSION", From::Skip},
      {"DATE_ENTERED", From::Dmy}, {"DATE_CEASED", From::Dmy}, {"D_1", From::Dmy}, {"D_2", From::Dmy},
      {"BACSREF", From::Copy, "BANKREF"}, {"WAIVERTYPE", From::Copy, "DIVWAIVERTYPE"},
      {"MONETARYVALUE", From::Copy, "DIVWAIVERMONVALUE"},
      {"USEDEFAILTPERSONPAYMENTS", From::Copy, "USEDEFAULTPERSONPAYMENT"},
      {"LLP_DESIGNATEDMEMBER", From::NumberText}, {"LLP_DATECHANGED", From::DmyOrBlank},
      {"LLP_DATEAPPOINTMENTFILED", From::DmyOrBlank}, {"LLP_DATECHANGEFILED", From::DmyOrBlank},
      {"LLP_DATELEFTFILED", From::DmyOrBlank}, {"SERVICEADDRESSOPTION", From::NumberText},
      {"USEDEFAULTPAD", From::Copy, "USEPERSONPAD"}};
  return r;
}

// Entries with only a name take the default From of an ImportRules entry. ADD1 to ADD7 occur only
// as second names of the ADDRESS entries, and GROUPID is both an entry and the second name of
// REFERENCE.
const ImportRules& memberPerson() {
  static const ImportRules r = {
      {"TITLE"}, {"SURNAME"}, {"FORENAMES"}, {"MEMBERID"}, {"GROUPID"}, {"PAYEENAME"}, {"SORTCODE"},
      {"ACCOUNTNO"}, {"PAYEECOMMENTS"}, {"PAD_1"}, {"PAD_2"}, {"PAD_3"}, {"PAD_4"}, {"PAD_5"}, {"PAD_6"},
      {"PAD_7"}, {"PAD_8"}, {"PAD_9"}, {"PAD_10"}, {"BACSREF", From::Copy, "BANKREF"},
      {"ADDRESS1", From::Copy, "ADD1"}, {"ADDRESS2", From::Copy, "ADD6"}, {"ADDRESS3", From::Copy, "ADD7"},
      {"ADDRESSTOWN", From::Copy, "ADD2"}, {"ADDRESSCOUNTY", From::Copy, "ADD3"},
      {"ADDRESSPOSTCODE", From::Copy, "ADD4"}, {"ADDRESSCOUNTRY", From::Copy, "ADD5"}, {"COUNTRYISO"},
      {"CONFIDENTIALADDRESS"}, {"REFERENCE", From::Copy, "GROUPID"}, {"COMPANY_PERSON_SURNAME"},
      {"COMPANY_PERSON_FORENAMES"}, {"CORPORATEEEA"}, {"CORPORATEPLACEOFREGISTRATION"}, {"CORPORATEREGNO"},
      {"CORPORATELAWGOVERNED"}, {"CORPORATELEGALFORM"}, {"DATE_BIRTH", From::DmyOrBlank},
      {"BUSINESS_OCCUPATION"}, {"NATIONAILTY"}, {"NI_NUMBER"}, {"EMAIL"}};
  return r;
}

// As with members, the person columns are From::Skip here and are covered by directorPerson() in a
// second pass over director.exp.
const ImportRules& directors() {
  static const ImportRules r = {
      {"COMPANYID", From::Skip}, {"DIRECTORID", From::Skip}, {"PERSONID", From::Skip}, {"FILEDAS", From::Skip},
      {"SURNAME", From::Skip}, {"FORENAMES", From::Skip}, {"TITLE", From::Skip}, {"HONOURS", From::Skip},
      {"PREVIOUS_NAME", From::Skip}, {"PREVIOUS_FORENAME", From::Skip}, {"BUSINESS_OCCUPATION", From::Skip},
      {"NATIONAILTY", From::Skip}, {"DATE_BIRTH", From::Skip}, {"ADD1", From::Skip}, {"ADD2", From::Skip},
      {"ADD3", From::Skip}, {"ADD4", From::Skip}, {"ADD5", From::Skip}, {"ADD_COUNTRY", From::Skip},
      {"OVERRIDEOCCUPATION", From::Skip}, {"UNIQUEREF", From::Skip}, {"DATE_CHANGED", From::Skip},
      {"DATE_CHANGE_FILED", From::Skip}, {"REQUIRESCONVERSION", From::Skip},
      {"DATE_APPOINTED", From::Dmy}, {"DATE_APP_FILED", From::Dmy}, {"DATE_LEFT", From::Dmy},
      {"DATE_LEFT_FILED", From::Dmy}, {"D_1", From::Dmy}, {"D_2", From::Dmy}, {"S_1", From::NumberText},
      {"CORPORATE_INDICATOR", From::NumberText, "CORP_INDICATOR"}, {"USEDEFAULTPAD", From::Copy, "USEPERSONPAD"},
      {"SERVICEADDRESSOPTION", From::NumberText}};
  return r;
}

// DATE_BIRTH is From::Dmy here, From::DmyOrBlank in memberPerson() and From::Skip in directors().
const ImportRules& directorPerson() {
  static const ImportRules r = {
      {"GROUPID"}, {"REFERENCE", From::Copy, "GROUPID"}, {"SURNAME"}, {"FORENAMES"}, {"TITLE"}, {"HONOURS"},
      {"PREVIOUS_NAME"}, {"PREVIOUS_FORENAME"}, {"BUSINESS_OCCUPATION"}, {"NATIONAILTY"},
      {"DATE_BIRTH", From::Dmy}, {"ADDRESS1", From::Copy, "ADD1"}, {"ADDRESS2", From::Copy, "ADD2"},
      {"ADDRESSTOWN", From::Copy, "ADD3"}, {"ADDRESSCOUNTY", From::Copy, "ADD4"},
      {"ADDRESSPOSTCODE", From::Copy, "ADD5"}, {"ADDRESSCOUNTRY", From::Copy, "ADD_COUNTRY"},
      {"CORPORATE_INDICATOR", From::NumberText, "CORP_INDICATOR"}, {"PAD_1"}, {"PAD_2"}, {"PAD_3"}, {"PAD_4"},
      {"PAD_5"}, {"PAD_6"}, {"PAD_7"}, {"PAD_8"}, {"PAD_9"}, {"PAD_10"}, {"COMPANY_PERSON_SURNAME"},
      {"COMPANY_PERSON_FORENAMES"}, {"ADDRESS3", From::Copy, "ADD_LINE3"}, {"CONFIDENTIALADDRESS"},
      {"EXCLUDEFROMOTHERDIRS", From::NumberText}, {"COUNTRYISO"}, {"CORPORATEEEA"},
      {"CORPORATEPLACEOFREGISTRATION"}, {"CORPORATEREGNO"}, {"CORPORATELAWGOVERNED"}, {"CORPORATELEGALFORM"},
      {"NI_NUMBER"}, {"EMAIL"}};
  return r;
}

const ImportRules& otherDirectorships() {
  static const ImportRules r = {{"DIRECTORID", From::Skip}, {"PERSONID", From::Skip}, {"FROM_DATE", From::Dmy},
                                {"TO_DATE", From::Dmy}, {"D_1", From::Dmy}, {"D_2", From::Dmy}};
  return r;
}

const ImportRules& directorsInterests() {
  static const ImportRules r = {{"DIRECTORID", From::Skip}, {"MEMBER_COMPANYID", From::Skip},
                                {"FROMDATE", From::Dmy}, {"TODATE", From::Dmy}};
  return r;
}

const ImportRules& shareTypes() {
  static const ImportRules r = {{"SHARETYPEID", From::Skip}, {"COMPANYID", From::Skip}, {"D_1", From::Dmy},
                                {"D_2", From::Dmy}, {"LASTDIVIDENDNUMBER", From::Skip},
                                {"FORM42RESTRICTED", From::Skip}};
  return r;
}

// PAYABLE_PER_SHARE is the only From::DecimalText entry in any of these tables.
const ImportRules& movements() {
  static const ImportRules r = {
      {"MOVEMENTID", From::Skip}, {"COMPANYID", From::Skip}, {"SHARETYPEID", From::Skip},
      {"MEMBE_COMPANYRID", From::Skip}, {"DATE", From::Dmy}, {"PAYABLE_PER_SHARE", From::DecimalText},
      {"DATE_PAID", From::Dmy}, {"D_1", From::Dmy}, {"D_2", From::Dmy},
      {"F42_DATENIC_PAIDBYEMPLOYEE", From::Dmy}};
  return r;
}

// dividends() and certificateLog() use COID for the company column, where most other tables use
// COMPANYID.
const ImportRules& dividends() {
  static const ImportRules r = {{"DIVIID", From::Skip}, {"COID", From::Skip}, {"SHARETYPEID", From::Skip},
                                {"DATE", From::Dmy}, {"REGISTERED_DATE", From::Dmy}};
  return r;
}

// This table has no date columns: its entries are only Skip and Copy.
const ImportRules& waivers() {
  static const ImportRules r = {{"DIVIID", From::Skip}, {"MEMBER_CO_ID", From::Skip},
                                {"WAIVERTYPE", From::Copy, "WAVERTYPE"}, {"MONETARYVALUE", From::Copy, "MONVALUE"}};
  return r;
}

// events() and filingActions() are the only tables with a From::Time entry.
const ImportRules& events() {
  static const ImportRules r = {{"EVENTID", From::Skip}, {"COMPANYID", From::Skip}, {"MANUALLYENTERED", From::Skip},
                                {"DATE", From::Dmy}, {"TIME", From::Time}};
  return r;
}

const ImportRules& certificateLog() {
  static const ImportRules r = {{"ID", From::Skip}, {"COID", From::Skip}, {"MEMCOID", From::Skip},
                                {"EVENTLOGID", From::Skip}, {"PERSONID", From::Skip}, {"DATE", From::Dmy},
                                {"CERTSUFFIX", From::NumberText}};
  return r;
}

const ImportRules& minutes() {
  static const ImportRules r = {{"ID", From::Skip}, {"COMPANYID", From::Skip}, {"DATE", From::Dmy}};
  return r;
}

const ImportRules& mortgages() {
  static const ImportRules r = {{"ID", From::Skip}, {"COMPANYID", From::Skip}, {"DATE", From::Dmy},
                                {"DATEDISCHARGE", From::Dmy}, {"COHOUSEREG_CREATION", From::Dmy},
                                {"COHOUSEREG_SATISFACTION", From::Dmy}};
  return r;
}

const ImportRules& debentures() {
  static const ImportRules r = {{"ID", From::Skip}, {"COMPANYID", From::Skip}, {"DATE_DEBENTURE", From::Dmy},
                                {"DATE_DEED", From::Dmy}, {"DATE_REPAYMENT", From::Dmy},
                                {"DATE_RESOLUTION", From::Dmy}};
  return r;
}

// FILINGACTIONID and DIRECTORID are the only From::Skip entries here.
const ImportRules& filingActions() {
  static const ImportRules r = {
      {"FILINGACTIONID", From::Skip}, {"DIRECTORID", From::Skip}, {"DATE", From::Dmy}, {"TIME", From::Time},
      {"FORM225_OLDACREFDATE", From::Dmy}, {"FORM288C_NAMECHANGE", From::NumberText},
      {"FORM288C_ADDRESSCHANGE", From::NumberText}, {"FORM288C_OTHERCHANGE_OLDDOB", From::Dmy},
      {"FORM288C_DATECHANGE", From::Dmy}, {"CREATEDBYCONVERT", From::NumberText}};
  return r;
}

// The range of XDOC.DOCNO is not part of these rules; checkImportFolder checks it with wholeDocNo.
const ImportRules& documents() {
  static const ImportRules r = {{"CONAME", From::Skip}, {"DOCUMENTNUMBER", From::Skip}, {"DATE", From::Dmy},
                                {"DESCRIPTION_SHORT", From::Copy, "SHORTDESCR"},
                                {"DESCRIPTION_LONG", From::Copy, "LONGDESCR"},
                                {"DOCUMENTTYPE", From::Copy, "DOCTYPE"}};
  return r;
}

}  // namespace rules

namespace {

using rt::clip;

// Loads each row of the named file into the table buffer x in turn. It then applies the rules and,
// only if they pass, the extra check more, which reads the same buffer. A file with no rows
// passes.
bool checkFile(ImportJob& job, const char* file, rt::Table& x, const ImportRules& r,
               const std::function<bool(std::string& what)>& more = nullptr) {
  const auto& rows = job.rows(file);
  // The first failing row ends the loop, and the result is whatever job.fail returns.
  for (size_t i = 0; i < rows.size(); ++i) {
    ImportFolder::load(x, rows[i]);
    // what starts empty for each row, so a message from one row never carries into the next.
    std::string what;
    if (!checkRow(x, r, what) || (more && !more(what)))
      return job.fail(std::string(file) + ", line " + std::to_string(job.folder.lineOf(file, i)) + ": " + what);
  }
  return true;
}

}  // namespace

// Works on job in place: it reports through job.fail, sets job.compname, and leaves each exchange
// table buffer holding the last row loaded into it.
bool checkImportFolder(ImportJob& job) {
  // company.exp must hold at least one row. Only the first row is loaded here, to read the company
  // name before the full check.
  const auto& company = job.rows("company.exp");
  if (company.empty()) return job.fail("No Company found in the selected folder.");
  ImportFolder::load(XCOMPANY, company.front());
  // compname is set as soon as the name is read, even when a later check fails.
  job.compname = clip(XCOM.NAME.view());
  // A name that is blank after clipping fails with the same message as an empty company.exp.
  if (job.compname.empty()) return job.fail("No Company found in the selected folder.");
  // "docs" is appended directly to job.folder.folder, with no separator added.
  const std::string docs = job.folder.folder + "docs";
  struct stat st {};
  // lstat only tests that an entry named docs exists. It does not follow a symbolic link, and the
  // entry's type is not checked.
  bool hasDocs = ::lstat(docs.c_str(), &st) == 0;
  // The registration number must be a plain name only when a docs folder was requested and exists.
  // The check reads XCOM, which checkFile has just loaded with the current company.exp row.
  auto plainRegno = [&](std::string& what) {
    if (job.request.include.docsFolder && hasDocs && !isPlainName(clip(XCOM.REGNO.view()))) {
      what = "the registration number \"" + clip(XCOM.REGNO.view()) + "\" cannot name a folder";
      return false;
    }
    return true;
  };
  // A blank report name passes, and a non-blank one must be a plain file name. The check reads
  // XEVE as loaded for the current events.exp row.
  auto plainPdf = [](std::string& what) {
    std::string name = clip(XEVE.PDF_FILENAME.view());
    if (!name.empty() && !isPlainName(name)) {
      what = "the report name \"" + name + "\" is not a plain file name";
      return false;
    }
    return true;
  };
  auto wholeDocNo = [](std::string& what) {
    // Accepts 0 to 99999999 inclusive, so -1 and 100000000 both fail.
    if (XDOC.DOCNO < 0 || XDOC.DOCNO > 99999999) {
      what = "the document number is out of range";
      return false;
    }
    return true;
  };
  // The files are checked in this order, and the && chain stops at the first false result, so this
  // order decides which file's error is reported. The first company.exp row, read above, is
  // checked again with the rest. members.exp and director.exp are each read twice, once per rules
  // table.
  return checkFile(job, "company.exp", XCOMPANY, rules::company(), plainRegno) &&
         checkFile(job, "register.exp", XREGISTERS, rules::registers()) &&
         checkFile(job, "members.exp", XMEMBERS, rules::members()) &&
         checkFile(job, "members.exp", XMEMBERS, rules::memberPerson()) &&
         checkFile(job, "director.exp", XDIRECTORS, rules::directors()) &&
         checkFile(job, "director.exp", XDIRECTORS, rules::directorPerson()) &&
         checkFile(job, "otherdir.exp", XOTHERDIRECTORSHIPS, rules::otherDirectorships()) &&
         checkFile(job, "dirinter.exp", XDIRINTEREST, rules::directorsInterests()) &&
         checkFile(job, "sharetyp.exp", XSHARETYPES, rules::shareTypes()) &&
         checkFile(job, "movement.exp", XMOVEMENTS, rules::movements()) &&
         checkFile(job, "dividend.exp", XDIVIDEND, rules::dividends()) &&
         checkFile(job, "diviwaiv.exp", XDIVI_WAIVERS, rules::waivers()) &&
         checkFile(job, "events.exp", XEVENTS, rules::events(), plainPdf) &&
         checkFile(job, "certlog.exp", XCERTLOG, rules::certificateLog()) &&
         checkFile(job, "minutes.exp", XMINUTES, rules::minutes()) &&
         checkFile(job, "mortgage.exp", XMORTGAGES, rules::mortgages()) &&
         checkFile(job, "debentur.exp", XDEBENTURES, rules::debentures()) &&
         checkFile(job, "filingac.exp", XFILINGACTION, rules::filingActions()) &&
         checkFile(job, "document.exp", XDOCUMENT, rules::documents(), wholeDocNo);
}

}  // namespace tq::exchange
