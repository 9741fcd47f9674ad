#pragma once
// The e-mail that carries a formation instruction to the agent: its subject,
// date and text, and the attachments (the three package files and the
// practice's own documents under names tied to the instruction's reference).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "dictionary/tables/formation/ecorpation.h"
#include "dictionary/tables/formation/efprice.h"
#include "formations/instructions/instruction_charges.h"
#include "formations/instructions/sensitive_words.h"

namespace tq::ef {

struct EmailFacts {
  std::string firmName, account, version;
  int32_t number = 0;
  int32_t today = 0;
  bool rtm = false;       // the articles need a right-to-manage property address
  bool abShares = false;  // the articles are for "A" and "B" shares
  int32_t totShares = 0, totSharesB = 0;
  SensitiveWords first, second;
  std::array<int16_t, 10> extras{};
  std::string contactName, contactTel, contactEmail;
};

struct Attachment {
  std::string name, path;  // the name shown, the file
};

struct InstructionEmail {
  std::string subject, date, text;
  std::vector<Attachment> attachments;
};

// The practice's reference as the e-mail uses it: the first 20 characters of EFO:T1.
std::string ourReference(const ECORPATION_RECORD& o);

// The subject and text of instruction `o` (already numbered and stored).
InstructionEmail composeInstructionEmail(const ECORPATION_RECORD& o, const EFPRICE_RECORD& m, const Charges& c,
                                         const EmailFacts& f);

// Where a practice's document is: the stored name when such a file exists,
// else the file of that name in `folder` under the current folder. Blank
// when it is in neither place.
std::string findDocument(const std::string& stored, const std::string& folder);

// The attachments of instruction `o` with the package files at the paths
// given. False, with `missing` naming the document, when one of the
// practice's documents cannot be found.
bool instructionAttachments(const ECORPATION_RECORD& o, const std::string& account, int32_t number,
                            const std::array<std::string, 3>& packageFiles, std::vector<Attachment>& out,
                            std::string& missing);

}  // namespace tq::ef
