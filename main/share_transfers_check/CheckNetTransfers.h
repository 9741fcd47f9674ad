#pragma once
// CheckNetTransfers: checks for every company, archived ones included, that
// the share transfers of each class net to zero, with the standard progress
// window, and shows the result as a text log ("Share Transfers Check").
#include <string>
#include <string_view>

namespace tq {

void CheckNetTransfers();

// The log from its parts: the blocks of the companies with errors (each
// already followed by two line breaks) and the list of the companies without.
std::string shareTransfersLog(bool errorsFound, std::string_view errorBlocks, std::string_view cleanList);

}  // namespace tq
