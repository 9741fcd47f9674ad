#pragma once
// Submitting a formation instruction: the number taken from the firm's
// account, the instruction stored and the package files written in one
// transaction (taken again when another workstation held the files), then the
// e-mail to the agent handed to mailout. Nothing is sent unless all of that
// succeeded; a failure is told and changes nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "dictionary/tables/formation/efprice.h"
#include "formations/instructions/instruction_charges.h"
#include "formations/instructions/sensitive_words.h"

namespace tq::ef {

// What the form holds besides the instruction record (the thread's EFO buffer).
struct SubmitState {
  bool insert = false;               // the form's request is insert: the record is added
  bool previouslyInstructed = false; // the instruction had a submission date when the form opened
  int32_t totShares = 0, totSharesB = 0;
  std::array<int16_t, 10> extras{};
  Charges charges;
  std::optional<rt::Decimal> vatRate;
  EFPRICE_RECORD matrix{};
  bool rtm = false, abShares = false;
  SensitiveWords first, second;
  std::string contactName, contactTel, contactEmail, replyEmail;
  std::string version;  // "Ver." and the version number
};

struct SubmitResult {
  bool ok = false;
  int32_t number = 0;
  std::string error;  // shown to the user when not ok
};

// The agent's address for formation instructions: ecorp.ini, section
// "Email", entry "Instructions to".
std::string agentAddress();

// Submits the thread's current instruction (EFO). On success EFO holds the
// stored record. Messages are left to the caller.
SubmitResult submitInstruction(SubmitState& s);

// The same, telling the user of a failure ("Instructions Not Submitted").
bool submitAndTell(SubmitState& s);

}  // namespace tq::ef
