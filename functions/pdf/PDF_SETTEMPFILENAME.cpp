/*
 * Builds a report PDF's name from the registration number, the description and a date and time
 * stamp. It stores that name, the full path, the date, the time and the subject in the PDF
 * hand-over globals. The first overload stamps the name with the current date and time.
 */
#include "functions/pdf/PDF_SETTEMPFILENAME.h"

#include <sys/stat.h>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_pdf.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/pdf/stamp.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"

namespace tq {

void PDF_SETTEMPFILENAME(std::string_view description, std::string_view companyRegNo) {
  PDF_SETTEMPFILENAME(description, companyRegNo, rt::today(), rt::clockNow());
}

void PDF_SETTEMPFILENAME(std::string_view description, std::string_view companyRegNo, int32_t date, int32_t time) {
  PDF_DATE = date;
  PDF_TIME = time;
  std::string name = rt::clip(companyRegNo) + " " + rt::clip(description) + " " + dateStamp(date) + " " +
                     timeStamp(time) + ".pdf";
  // For example "01234567 Annual Return 20091231 14301507.pdf", cut to at most 200 characters.
  PDF_FILEDESCRIPTION = rt::left(name, 200);
  std::string folder = ADDSLASH(GLO::TEMPFOLDER.str()) + "Reports";
  // The report writes into the sub-folder: make sure it is there.
  mkdir(folder.c_str(), 0700);
  PDF_FILENAME = folder + "/" + PDF_FILEDESCRIPTION.clip();
  PDF_EMAILSUBJECT = rt::clip(description);
}

}  // namespace tq
