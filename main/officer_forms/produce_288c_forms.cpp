// Produce_288c_PDF: the pre-2009 change forms of one person in one document,
// Forms 288c for the companies first, then Forms LLP288c for the LLPs.
#include <cstdio>
#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "main/officer_forms/produce_change_forms.h"
#include "runtime/core/date.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"

namespace tq {

namespace officer_forms {

// The fields are zero-padded in the order year, month, day, hour, minute, second, hundredths,
// giving a 16-digit stamp that sorts by time.
std::string pdfStamp(int32_t date, int32_t time) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d%02d%02d%02d%02d", rt::yearOf(date), rt::monthOf(date), rt::dayOf(date),
                rt::hourOf(time), rt::minuteOf(time), rt::secondOf(time), rt::hundredthsOf(time));
  return buf;
}

}  // namespace officer_forms

void Produce_288c_PDF() {
  using namespace officer_forms;
  const std::string stamp = pdfStamp(rt::today(), rt::clockNow());
  const std::string folder = ADDSLASH(GLO::TEMPFOLDER.view());
  const std::string form288c = folder + "288c_" + stamp, formLlp = folder + "LLP288c_" + stamp;
  // Each print procedure gets a base name without extension. Only forms whose base name plus
  // ".pdf" exists afterwards are joined, in 288c-then-LLP order.
  PDF_FILENAME = form288c;
  callProcedure(proc::PRINT_288C_PERSON, "1");
  PDF_FILENAME = formLlp;
  callProcedure(proc::LLP288C_PERSON, "1");
  std::vector<std::string> files;
  std::error_code ec;
  for (const std::string& f : {form288c + ".pdf", formLlp + ".pdf"})
    if (std::filesystem::is_regular_file(f, ec)) files.push_back(f);
  if (files.empty()) {
    rt::message("Nothing to print.", "Form 288c", rt::Icon::Information);
    return;
  }
  // With a single file, which one exists chooses the description: only288c when it is the 288c
  // file, otherwise the LLP file.
  const bool both = files.size() == 2, only288c = !both && files[0] == form288c + ".pdf";
  const std::string description = both ? "Form 288c & LLP288c" : only288c ? "Form 288c" : "Form LLP288c";
  PDF_LONGDESCRIPTION = both       ? "Form 288c & LLP288c - Change of Particulars of a Director/Secretary/Member."
                        : only288c ? "Form 288c - Change of Particulars of a Director/Secretary."
                                   : "Form LLP288c - Change of Particulars of a Member.";
  PDF_SETTEMPFILENAME(description, "");
  // The joined document is written to PDF_FILENAME as it stands after PDF_SETTEMPFILENAME, with
  // the subject set to the title.
  if (!joinPdfs(files, PDF_FILENAME.clip(), PDF_EMAILSUBJECT.clip(), true)) {
    rt::message("The forms could not be joined into one document, so there is nothing to print.", "Form 288c",
                rt::Icon::Exclamation);
    return;
  }
  // Print options are offered only after a successful join.
  PDF_PRINTOPTIONS(0, GLO::PERSONID);
}

namespace {
// The static registration binds the procedure name to this function; the thread parameters are
// ignored.
const ProcedureRegistration kProduce288c(proc::Produce_288c_PDF,
                                         [](const rt::ThreadParameters&) { Produce_288c_PDF(); });
}  // namespace

}  // namespace tq
