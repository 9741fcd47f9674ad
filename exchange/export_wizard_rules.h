#pragma once
// What the Export Wizard decides without its window: the folder as chosen,
// the warnings of the options, the completion message, the sort marks.
#include <string>
#include <string_view>

namespace tq::exchange {

// A chosen folder ending with "/" (its case kept: names differ by case
// here); blank stays blank.
std::string chosenFolder(std::string_view folder);

// "Export Data" is offered once a folder is given.
bool exportAllowed(std::string_view folder);

// The warning shown when an option becomes ticked.
std::string scansWarning();
std::string pdfReportsWarning();

// "Export of data is complete!||<company> exported to|<folder>".
std::string completionMessage(std::string_view company, std::string_view folder);

// The heading of a column of the company list with its sort mark: "»"
// ascending, "«" descending, none when the list is not sorted by it.
std::string sortHeading(std::string_view heading, bool sortedByIt, bool ascending);

}  // namespace tq::exchange
