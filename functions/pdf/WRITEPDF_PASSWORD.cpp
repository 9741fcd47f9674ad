/*
 * Loads the PDF and adds the watermark and the password, each only when it is not blank. The
 * result is written to a work file in the temporary folder named temp<yyyymmdd><hhmmss>.pdf, which
 * is then renamed over the original.
 */
#include "functions/pdf/WRITEPDF_PASSWORD.h"

#include <cstdio>

#include "dictionary/globals/glo.h"
#include "functions/paths/ADDSLASH.h"
#include "functions/pdf/stamp.h"
#include "runtime/core/date.h"
#include "runtime/core/text_value.h"
#include "runtime/pdf/pdf_document.h"

namespace tq {

uint8_t WRITEPDF_PASSWORD(std::string_view fileName, std::string_view password, std::string_view watermark) {
  std::string file = rt::clip(fileName);
  std::string pw = rt::clip(password), mark = rt::clip(watermark);
  std::string work = ADDSLASH(GLO::TEMPFOLDER.str()) + "temp" + dateStamp(rt::today()) +
                     timeStamp(rt::clockNow(), false) + ".pdf";
  // Clears any work file left by an earlier call in the same second, since the name has only
  // one-second resolution.
  std::remove(work.c_str());
  rt::pdf::Document doc;
  if (!doc.read(file)) return 1;
  if (!mark.empty()) {
    rt::pdf::TextWatermark wm;
    wm.text = mark;
    doc.addWatermark(wm);
  }
  if (!pw.empty()) doc.protect(pw, pw, -4, 128);
  if (!doc.write(work)) {
    std::remove(work.c_str());
    return 0;  // a failed write is not reported; the original stays
  }
  doc = rt::pdf::Document();
  // If the rename fails, the work file is removed and the original stays in place.
  if (std::rename(work.c_str(), file.c_str()) != 0) std::remove(work.c_str());
  return 0;
}

}  // namespace tq
