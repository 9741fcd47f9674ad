/*
 * Produces the CH01-CH04 and LL CH01/LL CH02 forms for one changed person and joins them into one
 * PDF; it also supplies joinPdfs, which the 288c producer uses. Produce_CH0x_PDF saves the current
 * company, person, director and member keys and takes the change values. It then walks the
 * person's appointments and LLP memberships, running one form procedure per concerned, current
 * appointment through produce(), which collects the file the procedure names. After the join it
 * deletes the part files, reads the saved rows back, and sets the description and print options.
 */
#include "main/officer_forms/produce_change_forms.h"

#include <filesystem>

#include "dictionary/globals/glo.h"
#include "dictionary/globals/handover_current.h"
#include "dictionary/globals/handover_efiling.h"
#include "dictionary/globals/handover_pdf.h"
#include "dictionary/globals/handover_print.h"
#include "dictionary/globals/handover_settings.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "functions/pdf/PDF_PRINTOPTIONS.h"
#include "functions/pdf/PDF_SETTEMPFILENAME.h"
#include "main/filing/handover.h"
#include "main/officer_forms/change_screen_rules.h"
#include "reports/engine/pdf_manager_class.h"
#include "runtime/core/message.h"
#include "runtime/core/text.h"
#include "runtime/storage/open_protocol.h"

namespace tq {

namespace officer_forms {

// The first file is the base, and each later one is merged onto it in list order. An empty list,
// or any failure to start, read or merge, returns false before anything is written.
bool joinPdfs(const std::vector<std::string>& files, const std::string& output, const std::string& title,
              bool titleAsSubject) {
  if (files.empty()) return false;
  PDFManagerClass joined;
  if (joined.INIT() != 0 || joined.READDOCUMENT(files.front()) != 0) return false;
  for (size_t i = 1; i < files.size(); ++i) {
    PDFManagerClass part;
    if (part.INIT() != 0 || part.READDOCUMENT(files[i]) != 0) return false;
    if (joined.MERGE(part, -1, 1, -1) != 0) return false;
  }
  // Author and creator are both the product name. The file is written only after optimising, and
  // true means the write succeeded.
  joined.SETAUTHOR(GLO::PRODUCTNAME.clip());
  joined.SETCREATOR(GLO::PRODUCTNAME.clip());
  joined.SETTITLE(title);
  if (titleAsSubject) joined.SETSUBJECT(title);
  joined.OPTIMIZE(true, true, true);
  return joined.WRITEDOCUMENT(output) == 0;
}

}  // namespace officer_forms

namespace {

// An empty path is rejected before the file system is asked; errors go into ec and count as not
// existing.
bool fileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void produce(const char* form, std::vector<std::string>& list) {
  // Cleared first so a name left by an earlier form is not taken as this form's output; an unknown
  // form name runs nothing and adds nothing.
  PDF_FILENAME = "";
  if (const ProcedureName* name = findProcedureName(form)) callProcedure(*name, "NO INPUT");
  const std::string file = PDF_FILENAME.clip();
  if (fileExists(file)) list.push_back(file);
}

// When the read fails the buffer is cleared but the id is put back, so later code still sees the
// person's key.
void readChangedPerson(int32_t id) {
  PERSON.clear();
  PER.PERSONID = id;
  if (PERSON.get(PER.BYPERSONID) != 0) {
    PERSON.clear();
    PER.PERSONID = id;
  }
}

}  // namespace

void Produce_CH0x_PDF() {
  using namespace officer_forms;
  rt::TableUse aliasDirectors(ALIAS_DIRECTORS), aliasMembers(ALIAS_MEMBERS), companies(COMPANY),
      persons(PERSON), directors(DIRECTORS), members(MEMBERS), presenters(PRESENTERS);
  // Saved so the rows current on entry can be read back at the end.
  const int32_t keepCompany = COM.COMPANYID, keepPerson = PER.PERSONID, keepDirector = DIR.DIRECTORID;
  const std::string keepMember = MEM.MEMBER_COMPANYID.str();
  const filing::ChangeValues change = filing::takeChangeValues();
  const bool corporate = PER.CORPORATE_INDICATOR == 1;
  const ChangeConcerns concerns = changeConcerns(change, corporate);
  const int32_t person = PER.PERSONID;
  std::vector<std::string> files;
  ProducedCounts counts;

  auto readCompany = [](int32_t id) {
    COMPANY.clear();
    COM.COMPANYID = id;
    return COMPANY.get(COM.COMPANYIDKEY) == 0;
  };

  // All appointments are gathered before any form is produced, so the form procedures run outside
  // the key scan.
  std::vector<DIRECTORS_RECORD> appointments;
  ALIAS_DIRECTORS.clear();
  A_DIR.PERSONID = person;
  ALIAS_DIRECTORS.set(A_DIR.PERSONIDKEY);
  while (ALIAS_DIRECTORS.next() == 0 && A_DIR.PERSONID == person) appointments.push_back(A_DIR);
  for (const DIRECTORS_RECORD& a : appointments) {
    if (!readCompany(a.COMPANYID)) continue;
    // Archived companies are passed over without being counted, unless ARCH is nonzero.
    if (COM.ARCHIVE_FLAG && ARCH == 0) continue;
    const bool director = a.DIRECTORFLAG.clip() == "Director";
    // Any flag other than "Director" counts as a secretaryship.
    int32_t& produced = director ? counts.directorships : counts.secretaryships;
    int32_t& skipped = director ? counts.directorshipsSkipped : counts.secretaryshipsSkipped;
    // A secretary is skipped when the change does not concern secretaries, unless it is an address
    // change and the appointment's SERVICEADDRESSOPTION is 1.
    if (a.DIRECTORFLAG.clip() == "Company Secretary" && !concerns.secretaries &&
        !(change.address && a.SERVICEADDRESSOPTION == 1)) {
      ++skipped;
      continue;
    }
    if (!currentOn(a.DATE_APPOINTED, a.DATE_LEFT, change.dateChange)) {
      ++skipped;
      continue;
    }
    // DIRID is set just before the form runs so the form is for this appointment.
    DIRID = a.DIRECTORID;
    const std::string form = changeScreenForm(a.DIRECTORFLAG.view(), PER.CORPORATE_INDICATOR);
    produce(form.c_str(), files);
    ++produced;
    // The person row is read again after each form, so the next form, and the
    // PER.CORPORATE_INDICATOR that chooses it, see the changed person.
    readChangedPerson(person);
  }

  std::vector<MEMBERS_RECORD> memberships;
  ALIAS_MEMBERS.clear();
  A_MEM.PERSONID = person;
  ALIAS_MEMBERS.set(A_MEM.PERSONIDKEY);
  while (ALIAS_MEMBERS.next() == 0 && A_MEM.PERSONID == person) memberships.push_back(A_MEM);
  for (const MEMBERS_RECORD& m : memberships) {
    if (!readCompany(m.COMPANYID)) continue;
    // Memberships in companies that are not LLPs are passed over without being counted.
    if (COM.TYPECOMPANY.clip() != "LLP" || (COM.ARCHIVE_FLAG && ARCH == 0)) continue;
    if (!concerns.members || !currentOn(m.DATE_ENTERED, m.DATE_CEASED, change.dateChange)) {
      ++counts.membershipsSkipped;
      continue;
    }
    MEMCOID = m.MEMBER_COMPANYID.view();
    // An individual member gets FORM_LLCH01 and a corporate one FORM_LLCH02.
    produce(PER.CORPORATE_INDICATOR == 0 ? "FORM_LLCH01" : "FORM_LLCH02", files);
    ++counts.memberships;
    readChangedPerson(person);
  }

  rt::message(producedSummary(counts), "CH01-04 / LL CH01-02", rt::Icon::Information);
  PDF_SETTEMPFILENAME("Multi Form CH0x", "");
  const std::string output = PDF_FILENAME.clip();
  // joinPdfs is not called for an empty list. The part files are deleted whether or not the join
  // succeeded.
  const bool joined = !files.empty() && joinPdfs(files, output, PDF_EMAILSUBJECT.clip());
  for (const std::string& f : files) {
    std::error_code ec;
    std::filesystem::remove(f, ec);
  }
  if (!files.empty() && !joined)
    rt::message("The forms could not be joined into one document, so there is nothing to print.",
                "CH01-04 / LL CH01-02", rt::Icon::Exclamation);

  // The saved rows are read back, with the presenter following the restored company's
  // PRESENTER_ID. A failed director or member read leaves the saved key in the cleared buffer.
  readCompany(keepCompany);
  PRESENTERS.clear();
  PRE.ID = COM.PRESENTER_ID;
  if (PRESENTERS.get(PRE.IDKEY) != 0) PRESENTERS.clear();
  readChangedPerson(keepPerson);
  DIRECTORS.clear();
  DIR.DIRECTORID = keepDirector;
  if (DIRECTORS.get(DIR.DIRECTORIDKEY) != 0) {
    DIRECTORS.clear();
    DIR.DIRECTORID = keepDirector;
  }
  MEMBERS.clear();
  MEM.MEMBER_COMPANYID = keepMember;
  if (MEMBERS.get(MEM.MEMBERCOMPANYIDKEY) != 0) {
    MEMBERS.clear();
    MEM.MEMBER_COMPANYID = keepMember;
  }

  PDF_LONGDESCRIPTION = producedDescription(USERLOGNAME.str(), change,
                                            {NEW_TITLE.str(), NEW_FORENAME.str(), NEW_NAME.str(), NEW_HONOURS.str()});
  // Print options are offered only when the joined file was written.
  if (joined) PDF_PRINTOPTIONS(0, person);
}

namespace {
const ProcedureRegistration kProduce(proc::Produce_CH0x_PDF, [](const rt::ThreadParameters&) { Produce_CH0x_PDF(); });
}  // namespace

}  // namespace tq
