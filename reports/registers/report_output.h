#pragma once
// How the single registers, person reports and lists hand their PDF to the
// print options (with the company, person, officer and member the copy is
// filed against), and the messages they end with when nothing was printed.
#include <cstdint>
#include <functional>
#include <string>

namespace tq::office {
struct OfficeFrame;
}

namespace tq::registers {

struct FiledAgainst {
  int32_t company = 0;
  int32_t person = 0;
  int32_t director = 0;
  std::string member;
};

// Called with the written PDF. The default hands reports filed against a
// company alone to the office reports' hook, the others to the print options
// with every identifier; tests replace it.
using PrintOptionsHook = std::function<void(const std::string& pdf, const FiledAgainst& against)>;
PrintOptionsHook& printOptionsHook();

// Makes the frame hand its PDF over with what `against` gives at that time.
void fileAgainst(office::OfficeFrame& run, std::function<FiledAgainst()> against);

// "Save Record First": the record is still being added.
void saveRecordFirst();
// "Nothing to Print": the age exception report printed nothing.
void nothingToPrint();

}  // namespace tq::registers
