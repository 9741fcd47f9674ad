// The register locations and the members with their persons.
#include "dictionary/tables/company/registers.h"
#include "dictionary/tables/exchange/xmembers.h"
#include "dictionary/tables/exchange/xregisters.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/person.h"
#include "exchange/export_processes.h"
#include "exchange/export_steps.h"
#include "exchange/export_walk.h"
#include "exchange/row_copy.h"
#include "runtime/storage/open_protocol.h"

namespace tq::exchange {

// Writes every REGISTERS row of job.coid, in the order of the company id key. It stops at the
// first row of another company.
bool exportRegisterLocations(ExportJob& job, std::string& problem) {
  Walk w;
  w.source = &REGISTERS;
  w.key = REGISTERS_RECORD::COMPANYIDKEY;
  w.readName = "Registers";
  w.progressText = "Exporting Register Locations";
  w.procedure = "ExportRegisterLocations";
  // The buffer is cleared and keyed before runWalk so that the walk starts at this company's rows.
  REGISTERS.clear();
  REG.COMPANYID = job.coid;
  const int32_t coid = job.coid;
  // An id of 0 never matches, so a job without a company writes nothing.
  w.inRange = [coid] { return coid != 0 && REG.COMPANYID == coid; };
  // The filing days of the inspection-location registers travel as day
  // numbers; only the four spare dates are written as text.
  w.build = [] {
    buildRow(REGISTERS, XREGISTERS,
             {{"DATE_1", Form::Dmy}, {"DATE_2", Form::Dmy}, {"DATE_3", Form::Dmy}, {"DATE_4", Form::Dmy}});
  };
  return runWalk(job, XREGISTERS, w, problem);
}

// Writes one XMEMBERS row per member of the company, filled from the member's PERSON record when
// there is one.
bool exportMembers(ExportJob& job, std::string& problem) {
  // PERSON stays taken into use until the function returns, which covers every buildChecked call
  // runWalk makes.
  rt::TableUse person(PERSON);
  Walk w;
  w.source = &MEMBERS;
  w.key = MEMBERS_RECORD::COMPANYIDKEY;
  w.readName = "Person";
  w.progressText = "Exporting Members";
  w.procedure = "ExportMembers";
  MEMBERS.clear();
  MEM.COMPANYID = job.coid;
  const int32_t coid = job.coid;
  w.inRange = [coid] { return coid != 0 && MEM.COMPANYID == coid; };
  // Returning false, with `problem` set, stops the walk. Returning true lets the row be written.
  w.buildChecked = [](std::string& problem) {
    // The member's own names and address lines stay behind: the person's travel.
    buildRow(MEMBERS, XMEMBERS,
             {{"TITLE", Form::Blank},
              {"SURNAME", Form::Blank},
              {"FORENAMES", Form::Blank},
              {"ADD1", Form::Blank},
              {"ADD2", Form::Blank},
              {"ADD3", Form::Blank},
              {"ADD4", Form::Blank},
              {"ADD5", Form::Blank},
              {"DATE_ENTERED", Form::Dmy},
              {"DATE_CEASED", Form::Dmy},
              {"D_1", Form::Dmy},
              {"D_2", Form::Dmy},
              {"BANKREF", Form::Copy, "BACSREF"},
              {"DIVWAIVERTYPE", Form::Copy, "WAIVERTYPE"},
              {"DIVWAIVERMONVALUE", Form::Copy, "MONETARYVALUE"},
              {"USEDEFAULTPERSONPAYMENT", Form::Copy, "USEDEFAILTPERSONPAYMENTS"},
              {"LLP_DESIGNATEDMEMBER", Form::NumberText},
              {"LLP_DATECHANGED", Form::DmyOrBlank},
              {"LLP_DATEAPPOINTMENTFILED", Form::DmyOrBlank},
              {"LLP_DATECHANGEFILED", Form::DmyOrBlank},
              {"LLP_DATELEFTFILED", Form::DmyOrBlank},
              {"SERVICEADDRESSOPTION", Form::NumberText},
              {"USEPERSONPAD", Form::Copy, "USEDEFAULTPAD"}});
    // PERSON is cleared and keyed before the lookup. A PERSONID of 0 skips the read and is treated
    // as not found.
    PERSON.clear();
    PER.PERSONID = MEM.PERSONID;
    int rc = MEM.PERSONID == 0 ? rt::kRecordNotFound : PERSON.get(PERSON_RECORD::BYPERSONID);
    // In that case the row keeps the blank names and address set by buildRow above.
    if (rc == rt::kRecordNotFound) return true;  // a member without a person: names and address blank
    // Any result other than found or not found stops the export.
    if (rc != 0) {
      problem = "The Person records could not be read (" + PERSON.errorText() +
                ").||The export has stopped; the company is not marked as exported.";
      return false;
    }
    // The person's columns overlay the row built above. The town, county, postcode and country go
    // to ADD2 to ADD5 and the second and third address lines to ADD6 and ADD7, a different layout
    // from the directors' rows. A birth date may be written blank.
    fillColumns(PERSON, XMEMBERS,
                {{"TITLE"},
                 {"SURNAME"},
                 {"FORENAMES"},
                 {"ADD1", Form::Copy, "ADDRESS1"},
                 {"ADD2", Form::Copy, "ADDRESSTOWN"},
                 {"ADD3", Form::Copy, "ADDRESSCOUNTY"},
                 {"ADD4", Form::Copy, "ADDRESSPOSTCODE"},
                 {"ADD5", Form::Copy, "ADDRESSCOUNTRY"},
                 {"ADD6", Form::Copy, "ADDRESS2"},
                 {"ADD7", Form::Copy, "ADDRESS3"},
                 {"CONFIDENTIALADDRESS"},
                 {"CORPORATE_INDICATOR"},
                 {"COMPANY_PERSON_SURNAME"},
                 {"COMPANY_PERSON_FORENAMES"},
                 {"PERSONUNIQUEREF", Form::Copy, "UNIQUEREF"},
                 {"COUNTRYISO"},
                 {"CORPORATEEEA"},
                 {"CORPORATEPLACEOFREGISTRATION"},
                 {"CORPORATEREGNO"},
                 {"CORPORATELAWGOVERNED"},
                 {"CORPORATELEGALFORM"},
                 {"BUSINESS_OCCUPATION"},
                 {"NATIONAILTY"},
                 {"DATE_BIRTH", Form::DmyOrBlank},
                 {"NI_NUMBER"},
                 {"EMAIL"}});
    return true;
  };
  return runWalk(job, XMEMBERS, w, problem);
}

}  // namespace tq::exchange
