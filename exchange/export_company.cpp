// The company, its presenters and the copies of its memorandum and
// certificate of incorporation.
#include "dictionary/tables/company.h"
#include "dictionary/tables/exchange/xcompany.h"
#include "dictionary/tables/exchange/xpresenters.h"
#include "dictionary/tables/person/presenters.h"
#include "exchange/export_steps.h"
#include "exchange/export_processes.h"
#include "exchange/export_walk.h"
#include "exchange/row_copy.h"
#include "functions/paths/company_pdf_copies.h"
#include "runtime/storage/data_folder.h"

namespace tq::exchange {

// Writes at most the one COMPANY row whose id is job.coid. An id of 0 is never in range, so
// nothing is written, and the PDF copies are skipped too.
bool exportCompany(ExportJob& job, std::string& problem) {
  Walk w;
  w.source = &COMPANY;
  w.key = COMPANY_RECORD::COMPANYIDKEY;
  w.readName = "Company";
  w.progressText = "Exporting Company Info";
  w.procedure = "ExportCompany";
  w.estimate = 1;
  // The COMPANY record buffer is cleared and keyed with the company id here, before runWalk is
  // called. inRange compares against its own copy of the id.
  COMPANY.clear();
  COM.COMPANYID = job.coid;
  const int32_t coid = job.coid;
  w.inRange = [coid] { return COM.COMPANYID == coid && coid != 0; };
  w.build = [] {
    // Dates are turned into text forms. Entries with a third name pair columns whose names differ
    // between COMPANY and XCOMPANY, and the Chdata flags travel as number text.
    buildRow(COMPANY, XCOMPANY,
             {{"DATEINCORP", Form::Dmy},
              {"DATE_LAST_AR", Form::Dmy},
              {"DATE_LAST_ACS", Form::Dmy},
              {"N1", Form::Dmy},
              {"DATE1", Form::Dmy},
              {"DATE2", Form::Dmy},
              {"DATE3", Form::Dmy},
              {"DATE4", Form::Dmy},
              {"DATE5", Form::Dmy},
              {"DATE6", Form::Dmy},
              {"DATE7", Form::Dmy},
              {"DATE8", Form::Dmy},
              {"DATE9", Form::Dmy},
              {"DATE10", Form::Dmy},
              {"DCOM_NEXTAC", Form::Copy, "DCOMP_NEXTAC"},
              {"LASTFULLMEMDATE", Form::DmyOrBlank},
              {"NEXTARDUEDATE", Form::DmyOrBlank},
              {"NEXTARTODATE", Form::DmyOrBlank},
              {"NEXTACSTODATE", Form::DmyOrBlank},
              {"CHDATAFLAG", Form::NumberText},
              {"CHDONTCHECK", Form::NumberText, "CHDATA_DONTCHECK"},
              {"CHDATECHECKED", Form::DmyOrBlank, "DATECHECKED"},
              {"CHDATAFLAG_DETAILED", Form::NumberText},
              {"DATECHECKED_DETAILED", Form::DmyOrBlank}});
  };
  if (!runWalk(job, XCOMPANY, w, problem)) return false;
  // The PDFs are copied only after the row was written, when the option is ticked and there is a
  // company id. The certificate copy is attempted only when the memorandum copy returned true, and
  // both are named by job.regno.
  if (!job.options.memArtsAndCertificate || job.coid == 0) return true;
  const std::string data = rt::dataFolder();
  return copyWhenPresent(companyPdfCopy(data, job.regno, CompanyPdf::MemorandumAndArticles), job.folder + "memarts.pdf",
                         problem) &&
         copyWhenPresent(companyPdfCopy(data, job.regno, CompanyPdf::CertificateOfIncorporation),
                         job.folder + "certinc.pdf", problem);
}

// Unlike the other steps, this walks the whole PRESENTERS table from its start, not tied to the
// company. It skips rows whose ID is 0.
bool exportPresenters(ExportJob& job, std::string& problem) {
  Walk w;
  w.source = &PRESENTERS;
  w.key = PRESENTERS_RECORD::NAMEKEY;
  w.fromStart = true;
  w.readName = "Presenters";
  w.progressText = "Exporting Presenters";
  w.procedure = "ExportPresenters";
  w.wanted = [](std::string&) { return PRE.ID != 0; };
  // The presenter's secrets never travel.
  w.build = [] {
    // These five columns are written blank. Every other column is left to buildRow.
    buildRow(PRESENTERS, XPRESENTERS,
             {{"CHEF_AUTHCODE", Form::Blank},
              {"CHEF_SMTP_PASSWORD", Form::Blank},
              {"CHEF_POP3_EMAILADDRESS", Form::Blank},
              {"CHEF_POP3_PASSWORD", Form::Blank},
              {"CHEF_PIN", Form::Blank}});
  };
  return runWalk(job, XPRESENTERS, w, problem);
}

}  // namespace tq::exchange
