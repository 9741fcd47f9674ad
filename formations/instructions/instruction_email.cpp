/*
 * Builds the e-mail that carries an instruction to the agent and gathers its attachments.
 * composeInstructionEmail writes the subject and a CRLF text in a fixed order of sections, using
 * the instruction, the computed charges and the caller's facts. instructionAttachments always
 * lists the three package files first. It then adds each practice document the instruction asks
 * for, located through findDocument, and stops at the first one it cannot find.
 */
#include "formations/instructions/instruction_email.h"

#include <filesystem>

#include "functions/mail/mail_date.h"
#include "formations/instructions/price_matrix.h"
#include "runtime/core/date.h"
#include "runtime/core/path.h"
#include "runtime/core/text_value.h"
#include "runtime/storage/data_folder.h"

namespace tq::ef {
namespace {

// kBreak ends one line, and kTwo leaves a blank line between sections.
const char* const kBreak = "\r\n";
const std::string kTwo = "\r\n\r\n";

// The text is built piece by piece; before each piece it loses its trailing spaces.
class Text {
 public:
  // Trailing spaces of one field, such as "Acme   ", disappear as soon as the next piece is
  // appended. The last piece keeps its own trailing spaces.
  Text& operator<<(const std::string& piece) {
    text_ = rt::clip(text_) + piece;
    return *this;
  }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

std::string v(const std::string& field) { return rt::clip(field); }

}  // namespace

std::string ourReference(const ECORPATION_RECORD& o) { return rt::clip(rt::cut(o.T1.str(), 20)); }

InstructionEmail composeInstructionEmail(const ECORPATION_RECORD& o, const EFPRICE_RECORD& m, const Charges& c,
                                         const EmailFacts& f) {
  InstructionEmail e;
  // The EF reference is the account and the instruction number; for example, "AB12" and 345 give
  // "AB12/345".
  const std::string ref = rt::clip(f.account) + "/" + std::to_string(f.number);
  const std::string ours = ourReference(o);
  const std::string limited = v(o.LIMITED.str());
  e.subject = "Formation Instruction from " + v(f.firmName) + " (EF Ref. " + ref + ", Our ref. " + ours + ")";
  e.date = mailDate(f.today);

  Text t;
  t << kBreak << "To: The Brackwater Agency Ltd." << kTwo << "From: " + v(f.firmName) + " (E-Corpation Ref. " + ref +
                                                                   ", Our Ref. " + ours + ")";
  t << kTwo << "We hereby instruct you to form the company, as per details attached.";
  t << kTwo << "Proposed name - 1st choice:   " + v(o.COMPANYNAME.str()) + " " + limited;
  // A blank second choice prints a dash, so the line is always present.
  if (!v(o.COMPANYNAME2.str()).empty())
    t << kBreak << "Proposed name - 2nd choice:  " + v(o.COMPANYNAME2.str()) + " " + limited;
  else
    t << kBreak << "Proposed name - 2nd choice: -";
  if (f.rtm) {
    t << kTwo << "** RTM Company **" << kBreak << "Property Address:";
    for (const auto* line : {&o.RTM_ADD1, &o.RTM_ADD2, &o.RTM_ADD3, &o.RTM_ADD4, &o.RTM_ADD5})
      t << kBreak << v(line->str());
  }
  if (o.SAMEDAYFLAG == 1) t << kTwo << "** SAME DAY FORMATION REQUEST **";
  if (o.BWA_AS_SECRETARY == 1) t << kTwo << "** BRACKWATER AS SECRETARY/COMPANY SECRETARIAL **";
  if (f.first.found)
    t << kTwo << "** First choice: \"" + v(o.COMPANYNAME.str()) + "\" contains sensitive words: " + f.first.words + " **";
  if (f.second.found)
    t << kTwo << "** Second choice: \"" + v(o.COMPANYNAME2.str()) + "\" contains sensitive words: " + f.second.words +
                     " **";
  if (o.GUARANTEE == 1) {
    t << kTwo << "** COMPANY LIMITED BY GUARANTEE **";
  } else {
    t << kTwo << "Subscriber Shares:";
    if (f.abShares) {
      t << kBreak << "   Total No. \"A\" Shares: " + std::to_string(f.totShares);
      t << kBreak << "   Total No. \"B\" Shares: " + std::to_string(f.totSharesB);
    } else {
      t << kBreak << "   Total No. Shares: " + std::to_string(f.totShares);
    }
  }
  const bool quick = o.QUICKFLAG == 1;
  // A quick entry also leaves out the declarant line below.
  if (quick)
    t << kTwo
      << "This is a \"Quick Entry\" instruction, without all information - further details yet to be provided.";
  if (!v(o.DECLARANTNAME.str()).empty() && !quick)
    t << kTwo << "Declarant: " + v(o.DECLARANTNAME.str()) + " (" + v(o.DECLARANTPOSITION.str()) + ")";
  if (o.PAD_SUPPLY == 0) t << kTwo << "*** NO PERSONAL AUTHENTICATION DATA SUPPLIED ***";
  switch (o.TYPE_SUBSCRIBERFLAG) {
    case 1: t << kTwo << "Subscriber/First Director/Secretary: Brackwater"; break;
    case 2: t << kTwo << "Subscriber/First Director/Secretary: Your Firm"; break;
    case 3: t << kTwo << "Subscriber/First Director/Secretary: Your Client"; break;
    default: break;
  }
  if (o.OWNMEMARTS == 1) t << kTwo << "*** OWN MEM & ARTS PER ATTACHED WORD DOCUMENT ***";
  if (!v(o.CUSTOMOBJECTSFILE.str()).empty())
    t << kTwo << "** STANDARD MEM & ARTS, WITH OWN OBJECTS PER ATTACHED WORD DOCUMENT **";
  if (o.SUPPORTDOC == 1) t << kTwo << "*** SUPPORTING DOCUMENTATION AS PER ATTACHED WORD DOCUMENT ***";
  t << kTwo << "OPTIONS:";
  if (o.SEAL == 1) t << kBreak << v(o.SEALTYPE.str()) + " Seal";
  // The download and certificate options follow the computed charges rather than the instruction's
  // flags, so a zero price leaves them out.
  if (c.disk > rt::Decimal(0)) t << kBreak << "Completed registers and written resolutions - download";
  if (o.PRINTEDREGISTERS > 0) t << kBreak << "Completed registers and written resolutions - printed copy" << kBreak;
  if (c.certificate > rt::Decimal(0)) t << kBreak << "Printed Certificate of Incorporation" << kBreak;
  t << kTwo << "EXTRAS:";
  if (o.PRINTEDMA > 0)
    t << kBreak << std::to_string(o.PRINTEDMA) + " x printed Memorandum & Articles of Association" << kBreak;
  // Only extras with a positive count appear. For example, 2 of extra 3 gives "2 x " followed by
  // extra 3's description.
  for (int n = 1; n <= 10; ++n) {
    const int16_t count = f.extras[size_t(n - 1)];
    if (count > 0) t << kBreak << std::to_string(count) + " x " + extraOf(m, n).description << kBreak;
  }
  t << kTwo << "CONTACT DETAILS:";
  t << kBreak << "Contact Name: " + v(f.contactName);
  t << kBreak << "Contact Tel: " + v(f.contactTel);
  t << kBreak << "Contact email: " + v(f.contactEmail);
  if (!v(o.INSTRUCTIONS.str()).empty())
    t << kTwo << "Special Instructions:" << kBreak << o.INSTRUCTIONS.str();
  else
    t << kTwo << "No Special Instructions";
  t << kTwo << "(E Corpation Software " + v(f.version) + ")";
  t << kTwo << "Agreement to Terms & Conditions (including money laundering regulations) - Box Ticked";
  // The text is cut to 10000 characters, so a long narrative can lose the closing lines.
  e.text = rt::cut(t.str(), 10000);
  return e;
}

std::string findDocument(const std::string& stored, const std::string& folder) {
  const std::string name = rt::clip(stored);
  if (name.empty()) return {};
  std::error_code ec;
  // A stored name that is already an existing file is used as it is. An error from the check
  // counts as not found.
  if (std::filesystem::is_regular_file(name, ec)) return name;
  // The stored name may come from another system: either slash ends a folder.
  const std::string leaf = name.substr(name.find_last_of("/\\") + 1);
  // A name that ends in a slash leaves nothing to look up.
  if (leaf.empty()) return {};
  const std::filesystem::path inFolder = std::filesystem::path(rt::dataFolder()) / folder / leaf;
  if (std::filesystem::is_regular_file(inFolder, ec)) return inFolder.string();
  return {};
}

bool instructionAttachments(const ECORPATION_RECORD& o, const std::string& account, int32_t number,
                            const std::array<std::string, 3>& packageFiles, std::vector<Attachment>& out,
                            std::string& missing) {
  out.clear();
  // The package files keep these fixed names whatever their paths are.
  out.push_back({"ef_comp.exp", packageFiles[0]});
  out.push_back({"ef_pers.exp", packageFiles[1]});
  out.push_back({"ef_costs.exp", packageFiles[2]});
  const std::string stem = rt::clip(account) + "_" + std::to_string(number);
  struct Doc {
    bool wanted;
    std::string stored, folder, suffix;
  };
  // Each document is wanted because of its own flag. For own objects the stored name itself acts
  // as the flag, so a blank name is never looked up.
  const Doc docs[] = {{o.OWNMEMARTS == 1, o.MEMARTSFILENAME.str(), "docs", "_(MemArts).doc"},
                      {o.SUPPORTDOC == 1, o.SUPPORTDOCFILENAME.str(), "support", "_(Support).doc"},
                      {!v(o.CUSTOMOBJECTSFILE.str()).empty(), o.CUSTOMOBJECTSFILE.str(), "objects", "_(Objects).doc"}};
  for (const Doc& d : docs) {
    if (!d.wanted) continue;
    const std::string path = findDocument(d.stored, d.folder);
    if (path.empty()) {
      // On failure, out keeps the attachments gathered so far, and missing names the stored file
      // or says that none was named.
      missing = v(d.stored).empty() ? std::string("(no file named)") : v(d.stored);
      return false;
    }
    // The attached name comes from the reference; for example, "AB12" and 345 give
    // "AB12_345_(MemArts).doc".
    out.push_back({stem + d.suffix, path});
  }
  return true;
}

}  // namespace tq::ef
