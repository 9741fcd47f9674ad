/*
 * Submits the form's instruction held in EFO. It first checks the setup and the form's entries,
 * then, inside a transaction on BWA and ECORPATION, takes the next instruction number, stores the
 * record and writes the package files before committing. Clash codes restart the whole attempt
 * from a saved copy of EFO, up to kSubmitAttempts times. Any failure restores EFO and blanks the
 * package files. Only after the commit is the reply address saved and the e-mail composed and
 * handed to mailout through the MM globals.
 */
#include "formations/instructions/instruction_submission.h"


#include "dictionary/globals/fil.h"
#include "dictionary/globals/mm.h"
#include "dictionary/tables/formation/bwa.h"
#include "dictionary/tables/formation/ecorpation.h"
#include "formations/instructions/instruction_email.h"
#include "formations/instructions/mail_handoff.h"
#include "formations/instructions/package_files.h"
#include "runtime/core/date.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/open_protocol.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/transaction.h"

namespace tq::ef {
namespace {

// After this many clashing attempts the loop gives up with the files-busy message.
constexpr int kSubmitAttempts = 8;


enum class Step { Done, Retry, Fail };

// These codes mean another workstation held or changed the files, so the attempt is repeated
// rather than failed.
bool clash(int code) { return code == rt::kFileLocked || code == rt::kRecordChanged || code == rt::kDriverError; }

}  // namespace

std::string agentAddress() { return rt::clip(rt::getIni("Email", "Instructions to", "", "ecorp.ini")); }

SubmitResult submitInstruction(SubmitState& s) {
  SubmitResult r;
  const std::string to = agentAddress();
  if (to.empty()) {
    r.error = "The agent's e-mail address for formation instructions is not set (ecorp.ini, section \"Email\", "
              "entry \"Instructions to\").";
    return r;
  }
  if (rt::clip(s.replyEmail).empty()) {
    r.error = "Please enter the reply e-mail address.";
    return r;
  }
  // When both lists failed, the first list's error is shown.
  if (s.first.readFailed || s.second.readFailed) {
    r.error = "The list of sensitive words could not be read: " + (s.first.readFailed ? s.first.error : s.second.error);
    return r;
  }
  if (!s.vatRate) {
    r.error = "No VAT rate is on file for today: the charges cannot be priced.";
    return r;
  }
  // The practice's documents must all be there before anything is stored.
  {
    std::vector<Attachment> probe;
    std::string missing;
    // Probes with no account, number 0 and blank package names only to learn whether the
    // practice's documents exist; the list it finds is discarded.
    if (!instructionAttachments(EFO, "", 0, {"", "", ""}, probe, missing)) {
      r.error = "The document " + missing + " could not be found. Nothing has been sent.";
      return r;
    }
  }

  rt::TableUse useBwa(BWA);
  rt::TableUse useEfo(ECORPATION);
  const ECORPATION_RECORD before = EFO;
  std::string account, firmName;
  Package package;

  for (int attempt = 0; attempt < kSubmitAttempts && !r.ok; ++attempt) {
    // Each attempt restarts from the saved record, so a retry does not prefix the old reference a
    // second time.
    EFO = before;
    rt::Transaction tx({&BWA, &ECORPATION}, 10);
    if (!tx.active()) {
      if (clash(tx.status().code)) continue;
      r.error = "The instruction could not be stored: " + tx.status().text;
      break;
    }
    auto failed = [&](rt::Table& t, int code) {
      if (clash(code)) return Step::Retry;
      r.error = "The instruction could not be stored: " + t.errorText();
      return Step::Fail;
    };
    Step step = Step::Done;
    // The number.
    BWA.clear();
    // The record read first from BWA holds the counter: a LASTINSTRUCTIONID of 41 gives number 42,
    // which is stored back before the instruction.
    int rc = BWA.set();
    if (rc == rt::kNoError) rc = BWA.next();
    if (rc != rt::kNoError) {
      if (clash(rc)) continue;
      r.error = "The firm's account details could not be read.";
      break;
    }
    firmName = rt::clip(BWA.NAME.str());
    account = rt::clip(BWA.BWAACCOUNT.str());
    const int32_t number = BWA.LASTINSTRUCTIONID + 1;
    BWA.LASTINSTRUCTIONID = number;
    if ((rc = BWA.put()) != rt::kNoError) step = failed(BWA, rc);
    if (step == Step::Retry) continue;
    if (step == Step::Fail) break;

    // The instruction.
    if (EFO.ID >= 1) {
      // A record that is already numbered keeps its old reference at the head of its instructions:
      // account ABC and ID 7 give "Previously instructed under ref. ABC/7" and a blank line.
      EFO.INSTRUCTIONS = "Previously instructed under ref. " + account + "/" + std::to_string(EFO.ID) + "\r\n\r\n" +
                         rt::clip(EFO.INSTRUCTIONS.str());
    }
    EFO.ID = number;
    EFO.SUBMITTED = rt::today();
    EFO.HOLDFLAG = 0;
    EFO.SHARECAP_NUMBER = s.totShares;
    EFO.SHARECAP_NUMBER_B = s.totSharesB;
    storeCharges(s.charges, s.matrix, s.extras, s.vatRate, EFO);
    if (s.insert) {
      rc = ECORPATION.add();
      // A duplicate name is not a clash and is not retried.
      if (rc == rt::kDuplicateKey) {
        r.error = "Instruction already exists: another instruction has the name " + rt::clip(EFO.COMPANYNAME.str()) +
                  ".";
        break;
      }
    } else {
      const ECORPATION_RECORD wanted = EFO;
      // The record is fetched by its name key to position it for put, then given the form's values
      // again, which the read replaced.
      rc = ECORPATION.get(EFO.NAMEKEY);
      if (rc == rt::kNoError) {
        EFO = wanted;
        rc = ECORPATION.put();
      } else if (rc == rt::kRecordNotFound) {
        r.error = "The instruction " + rt::clip(wanted.COMPANYNAME.str()) + " is no longer on file.";
        break;
      }
    }
    if (rc != rt::kNoError) step = failed(ECORPATION, rc);
    if (step == Step::Retry) continue;
    if (step == Step::Fail) break;

    // The package, written under work names before the commit.
    PackageContext ctx{account, number, s.version, rt::clip(s.replyEmail), s.previouslyInstructed};
    std::string error;
    // A build or write failure ends the loop before the commit, with the message the package code
    // gave.
    if (!buildPackage(EFO, s.matrix, s.charges, s.extras, ctx, package, error) || !writePackage(package, error)) {
      r.error = error;
      break;
    }
    rc = tx.commit();
    if (rc != rt::kNoError) {
      // A clashing commit repeats the attempt, taking the number afresh.
      if (clash(rc)) continue;
      r.error = "The instruction could not be stored: " + tx.status().text;
      break;
    }
    r.ok = true;
    r.number = number;
  }
  if (!r.ok) {
    EFO = before;
    if (r.error.empty()) r.error = "The instruction could not be stored: the files stayed busy. Please try again.";
    std::string ignored;
    // The package files are blanked so that no half-written package is left; an error here is not
    // reported.
    emptyPackage(false, ignored);
    return r;
  }

  // After the commit: the reply address, then the e-mail.
  rt::putIni("Email", "Reply to", rt::clip(s.replyEmail), "ecorp.ini");
  EmailFacts f;
  f.firmName = firmName;
  f.account = account;
  f.version = s.version;
  f.number = r.number;
  f.today = rt::today();
  f.rtm = s.rtm;
  f.abShares = s.abShares;
  f.totShares = s.totShares;
  f.totSharesB = s.totSharesB;
  f.first = s.first;
  f.second = s.second;
  f.extras = s.extras;
  f.contactName = s.contactName;
  f.contactTel = s.contactTel;
  f.contactEmail = s.contactEmail;
  InstructionEmail mail = composeInstructionEmail(EFO, s.matrix, s.charges, f);
  std::string missing;
  // Now the attachments are gathered with the real account, number and package files; a missing
  // document leaves the instruction stored but unsent, with ok false.
  if (!instructionAttachments(EFO, account, r.number,
                              {FIL::EF_COMP.clip(), FIL::EF_PERS.clip(), FIL::EF_COSTS.clip()}, mail.attachments,
                              missing)) {
    r.ok = false;
    r.error = "The instruction has been stored as number " + std::to_string(r.number) + " but the document " +
              missing + " could not be found, so nothing has been sent.";
    return r;
  }
  // handOffMail sends the thread's MM message, so every part is set here first; FROM stays blank.
  MM::FROM = "";
  MM::TOADDRESS = to;
  MM::SUBJECT = mail.subject;
  MM::DATE = mail.date;
  MM::MESSAGETEXT = mail.text;
  handOffMail(mail.attachments);
  return r;
}

bool submitAndTell(SubmitState& s) {
  SubmitResult r = submitInstruction(s);
  // Only a failure is shown; a success is silent.
  if (!r.ok) rt::message(r.error, "Instructions Not Submitted", rt::Icon::Exclamation, rt::BUTTON_OK);
  return r.ok;
}

}  // namespace tq::ef
