/*
 * Converts a document image file into a PDF beside it. The PDF's author is a fixed text, its
 * creator is the product name, and its title, subject and keywords come from the arguments.
 */
#include "functions/logs/MAKEPDF.h"

#include "dictionary/globals/glo.h"
#include "runtime/core/text_value.h"
#include "runtime/pdf/image_pages.h"

namespace tq {

std::string makePdfName(std::string_view imageFileName) {
  std::string name = rt::clip(imageFileName);
  // Drops the last four characters as the extension, so "scan.TIF" becomes "scan.PDF". A name
  // shorter than four characters gives just ".PDF".
  return (name.size() >= 4 ? name.substr(0, name.size() - 4) : std::string()) + ".PDF";
}

void MAKEPDF(std::string_view imageFileName, std::string_view description, std::string_view subject,
             std::string_view longDescription) {
  std::string image = rt::clip(imageFileName);
  if (image.empty()) return;
  rt::pdf::ImagePageSetup a4;  // A4 portrait in points, margins 18 left and right
  rt::pdf::DocumentInfo info;
  info.author = "Companies House Document Image";
  info.title = std::string(description);
  info.subject = std::string(subject);
  info.creator = GLO::PRODUCTNAME.clip();
  info.keywords = std::string(longDescription);
  rt::pdf::imagesToPdf(image, makePdfName(image), a4, info);
}

}  // namespace tq
