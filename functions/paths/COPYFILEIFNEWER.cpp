#include "functions/paths/COPYFILEIFNEWER.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>

#include "functions/paths/file_dates.h"
#include "runtime/core/text_value.h"

namespace tq {

void COPYFILEIFNEWER(std::string_view sourceFile, std::string_view destinationFile) {
  std::string source = rt::clip(sourceFile), destination = rt::clip(destinationFile);
  int32_t sourceDate = fileDate(source);
  if (sourceDate == 0) return;
  if (fileDate(destination) >= sourceDate) return;
  std::error_code ec;
  std::filesystem::copy_file(source, destination, std::filesystem::copy_options::overwrite_existing, ec);
}

}  // namespace tq
