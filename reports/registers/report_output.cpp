/*
 * Routes a report's finished PDF to the print options through a replaceable hook, and shows the
 * two closing messages. fileAgainst calls `against` only when the PDF is handed over, so the
 * identifiers are those current at print time.
 */
#include "reports/registers/report_output.h"

#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "reports/office/office_report.h"
#include "runtime/core/message.h"

namespace tq::registers {

PrintOptionsHook& printOptionsHook() {
  static PrintOptionsHook hook = [](const std::string& pdf, const FiledAgainst& a) {
    // A report filed against the company alone goes to the office reports' hook with 0; if that
    // hook is unset, the PDF is not handed anywhere.
    if (a.person == 0 && a.director == 0 && a.member.empty()) {
      if (office::hooks().printOptions) office::hooks().printOptions(pdf, a.company, 0);
      return;
    }
    PDF_PRINTOPTIONS(a.company, a.person, a.director, a.member);
  };
  return hook;
}

void fileAgainst(office::OfficeFrame& run, std::function<FiledAgainst()> against) {
  run.frame.printOptions = [against = std::move(against)](const std::string& pdf) {
    if (printOptionsHook()) printOptionsHook()(pdf, against());
  };
}

void saveRecordFirst() {
  rt::message("Before you can print this report you must first save the new record", "Save Record First",
              rt::Icon::Information);
}

void nothingToPrint() {
  rt::message("There was no information to print for this report.", "Nothing to Print", rt::Icon::None);
}

}  // namespace tq::registers
