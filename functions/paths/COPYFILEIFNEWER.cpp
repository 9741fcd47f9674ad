#include "functions/paths/COPYFILEIFNEWER.h"

#include <sys/stat.h>

#include <ctime>

#include "functions/paths/file_dates.h"
#include "runtime/core/text_value.h"
#include "runtime/core/work_file.h"

namespace tq {

void COPYFILEIFNEWER(std::string_view sourceFile, std::string_view destinationFile) {
  std::string source = rt::clip(sourceFile), destination = rt::clip(destinationFile);
  int32_t sourceDate = fileDate(source);
  if (sourceDate == 0) return;
  if (fileDate(destination) >= sourceDate) return;
  // The copy replaces the old one whole, never written through a link.
  rt::WorkFile copy(destination, 0644, true);
  if (copy.copyFrom(source)) copy.commit();
}

}  // namespace tq
