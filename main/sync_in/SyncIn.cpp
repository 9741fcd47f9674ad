/*
 * Runs one incoming synchronisation pass. listFiles gathers the folder's .csv files in name order,
 * and runSyncIn opens every table once and hands each recognised file to processFile. processFile
 * reads a file only after readSettled finds it stable, parses it whole, applies it in one
 * transaction over the five written tables, and then deletes it. The Outcome it returns steers the
 * loop: Abandon stops the run and leaves the sync.ini flag at "Y", Applied lets a pending shutdown
 * end the run, and a run that finishes writes "N". syncInProcedure is the registered entry point
 * and guards each run with GLO::SYNCRUNNING.
 */
#include "main/sync_in/SyncIn.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "dictionary/globals/glo.h"
#include "dictionary/services/procedures.h"
#include "dictionary/tables/company.h"
#include "dictionary/tables/events/filingaction.h"
#include "dictionary/tables/member/members.h"
#include "dictionary/tables/person/directors.h"
#include "dictionary/tables/person/person.h"
#include "dictionary/tables/person/presenters.h"
#include "dictionary/tables/settings/countries.h"
#include "dictionary/tables/settings/ukcountries.h"
#include "functions/identifiers/FINDCOMPANY.h"
#include "main/sync_in/sync_apply.h"
#include "main/sync_in/sync_file_rules.h"
#include "runtime/core/ini.h"
#include "runtime/core/message.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"
#include "runtime/storage/transaction.h"

namespace tq::sync_in {

namespace fs = std::filesystem;

namespace {

// Atomic so that setSettleMilliseconds can store a value while a run reads it. Each wait in
// readSettled loads the value afresh.
std::atomic<int> settleMs{1000};

constexpr const char* kTitle = "Synchronisation";

// Writes the flag into sync.ini in the clipped data folder. runSyncIn writes "Y" when it abandons
// a file and "N" in every other case, including when there are no files.
void writeFullSync(const char* value) {
  rt::putIni("3rdParty", "FullSyncRequiredByVARDO", value, rt::joinPath(rt::clip(GLO::DATAPATH.view()), "sync.ini"));
}

// Two stamps compare equal only when both the size and the last-write time match. This is the
// whole test readSettled uses for "unchanged".
struct Stamp {
  std::uintmax_t size = 0;
  fs::file_time_type time;
  bool operator==(const Stamp&) const = default;
};

// Returns false if either query fails. In that case s is only partly filled and must not be
// compared.
bool stampOf(const fs::path& p, Stamp& s) {
  std::error_code ec;
  s.size = fs::file_size(p, ec);
  if (ec) return false;
  s.time = fs::last_write_time(p, ec);
  return !ec;
}

// The file's bytes once it has stopped changing: up to three attempts a
// settle time apart. False when it was still changing (or unreadable) at the
// third.
bool readSettled(const fs::path& p, std::string& content) {
  // Example with a 1000 ms settle time: a file last written 200 ms ago is not old, so the loop
  // sleeps 1000 ms and re-stamps it. The file is read only if that stamp is unchanged. A file
  // older than the settle time is read at once. After any read, the stamp must still equal the
  // first one, or the attempt is wasted.
  for (int attempt = 0; attempt < 3; ++attempt) {
    Stamp before, after;
    if (stampOf(p, before)) {
      auto age = fs::file_time_type::clock::now() - before.time;
      bool old = age >= std::chrono::milliseconds(settleMs.load());
      if (!old) std::this_thread::sleep_for(std::chrono::milliseconds(settleMs.load()));
      if (old || (stampOf(p, after) && after == before)) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        Stamp read;
        // in tests only that the file opened. The second stamp check rejects bytes taken while a
        // writer was still appending.
        if (in && stampOf(p, read) && read == before) {
          content = bytes.str();
          return true;
        }
      }
    } else if (attempt < 2) {
      std::this_thread::sleep_for(std::chrono::milliseconds(settleMs.load()));
    }
  }
  return false;
}

// The ".rejected" suffix means the name no longer ends in .csv, so listFiles skips the file on
// later runs. If the rename fails, the message says so and the file will be parsed, and refused,
// again.
void refuse(const fs::path& p, const std::string& why) {
  std::error_code ec;
  fs::path aside = p;
  aside += ".rejected";
  fs::rename(p, aside, ec);
  std::string text = "The synchronisation file|" + p.string() + "|was not applied:||" + why;
  text += ec ? "||It could not be renamed (" + ec.message() + ") and stays in the folder."
             : "||Nothing of it was applied. It has been renamed " + aside.filename().string() + ".";
  rt::message(text, kTitle, rt::Icon::Exclamation);
}

// Each row's company is found from the company name (passed twice), registration number and
// outside company identifier. Rows with no match, or whose company has the no-sync flag, are
// skipped. The company record is left in COM for the import steps. A blank FILEDAS becomes
// "Surname Forenames" in the row itself, which is why the file is not const. Roles other than the
// four listed are ignored. Director and member roles also depend on their global switches.
void applyPersonFile(SyncFile& file) {
  for (SyncRow& row : file.rows) {
    RowView r{file, row};
    uint8_t noSyncIn = 0;
    int32_t id = FINDCOMPANY(r.cell(pe::COMPANYNAME), r.cell(pe::COMPANYNAME), r.cell(pe::COMPANYREGNO),
                             r.cell(pe::COMPANYGUID_3RDPARTY), noSyncIn);
    if (id == 0 || noSyncIn == 1) continue;
    COMPANY.clear();
    COM.COMPANYID = id;
    // The ApplyError reaches processFile, which rolls back every row of the file already applied.
    if (COMPANY.get(COM.COMPANYIDKEY) != 0) throw ApplyError(kTitle, "Error reading Company: " + COMPANY.errorText());
    if (rt::clip(row.cells[pe::FILEDAS]).empty())
      row.cells[pe::FILEDAS] = rt::clip(row.cells[pe::SURNAME]) + " " + rt::clip(row.cells[pe::FORENAMES]);
    std::string role = rt::upper(r.clipped(pe::DIRECTORSECRETARY));
    if (role == "DIRECTOR" || role == "COMPANY SECRETARY") {
      if (GLO::ENABLESYNCINDIRECTORS) ImportSingleDirectorCSV(r);
    } else if (role == "MEMBER" || role == "DESIGNATED MEMBER") {
      if (GLO::ENABLESYNCINMEMBERS) ImportSingleMemberCSV(r);
    }
  }
}

// Applied covers files that were applied, refused or ignored, and lets a shutdown stop the loop.
// Skipped is a headerless file that was deleted unapplied. Abandon ends the run.
enum class Outcome { Applied, Skipped, Abandon };

Outcome processFile(const fs::path& p, FileKind kind) {
  std::string content;
  // A file that is still changing is left in place. The run stops so that the next run sees the
  // file whole.
  if (!readSettled(p, content)) return Outcome::Abandon;
  SyncFile file;
  SyncFileError error;
  if (!parseSyncFile(content, kind, file, error)) {
    refuse(p, describe(error, kind));
    // A refused file does not stop the run, so later files are still processed.
    return Outcome::Applied;
  }
  std::error_code ec;
  // A headerless file, or a header with no rows, skips the transaction and goes straight to
  // deletion.
  if (file.hasHeader && !file.rows.empty()) {
    rt::Transaction tx({&COMPANY, &PERSON, &DIRECTORS, &MEMBERS, &FILINGACTION}, 30);
    if (!tx.active()) {
      rt::message("The synchronisation file|" + p.string() + "|could not be applied now: " + tx.status().text +
                      "||It stays in the folder for the next run.",
                  kTitle, rt::Icon::Exclamation);
      return Outcome::Abandon;
    }
    try {
      if (kind == FileKind::Company)
        applyCompanyFile(file);
      else
        applyPersonFile(file);
    } catch (const ApplyError& e) {
      // The rollback comes before the message so that nothing of the file stays written while the
      // user reads it.
      tx.rollback();
      rt::message(std::string(e.what()) + "||Nothing of the synchronisation file|" + p.string() +
                      "|was applied. It stays in the folder for the next run.",
                  e.title.empty() ? kTitle : e.title, rt::Icon::Exclamation);
      return Outcome::Abandon;
    }
    if (tx.commit() != 0) {
      rt::message("The synchronisation file|" + p.string() + "|could not be saved: " + tx.status().text +
                      "||Nothing of it was applied. It stays in the folder for the next run.",
                  kTitle, rt::Icon::Exclamation);
      return Outcome::Abandon;
    }
  }
  // Deletion follows the commit. A file that was applied but could not be deleted still returns
  // Applied, so it is applied again on the next run.
  fs::remove(p, ec);
  if (ec)
    rt::message("The synchronisation file|" + p.string() + "|was applied but could not be deleted (" + ec.message() +
                    ").||Delete it before the next run, or it will be applied again.",
                kTitle, rt::Icon::Exclamation);
  return file.hasHeader ? Outcome::Applied : Outcome::Skipped;
}

std::vector<fs::path> listFiles(const std::string& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // An empty folder setting yields no files rather than a listing of the current directory.
  if (folder.empty()) return files;
  // An iteration error ends the listing quietly with whatever was gathered up to that point.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& e = *it;
    std::error_code sec;
    // Regular files only: no links, folders or devices.
    if (!fs::is_regular_file(e.symlink_status(sec)) || sec) continue;
    std::string name = e.path().filename().string();
    // The size check keeps substr in range. The extension match ignores case, so "A.CSV" is taken.
    if (name.size() < 4 || !rt::equalNoCase(name.substr(name.size() - 4), ".csv")) continue;
    files.push_back(e.path());
  }
  // Plain string comparison sorts by byte value, so "B.csv" comes before "a.csv".
  std::sort(files.begin(), files.end(),
            [](const fs::path& a, const fs::path& b) { return a.filename().string() < b.filename().string(); });
  return files;
}

}  // namespace

void setSettleMilliseconds(int ms) { settleMs = ms; }

void runSyncIn() {
  std::vector<fs::path> files = listFiles(rt::clip(GLO::SYNCINFOLDER.view()));
  if (!files.empty()) {
    // Every table the steps read is open before the first transaction begins.
    rt::TableUse companies(COMPANY), persons(PERSON), directors(DIRECTORS), members(MEMBERS), reminders(FILINGACTION),
        presenters(PRESENTERS), countries(COUNTRIES), ukCountries(UKCOUNTRIES), matching(ALIAS_COMPANY);
    for (const fs::path& p : files) {
      FileKind kind = fileKind(p.filename().string());
      // Files of unknown kind count as Applied without being touched, so they stay in the folder.
      Outcome outcome = kind == FileKind::None ? Outcome::Applied : processFile(p, kind);
      // An abandoned run returns before REFRESHCOLIST is set and before "N" is written, so the
      // flag stays "Y".
      if (outcome == Outcome::Abandon) {
        writeFullSync("Y");
        return;
      }
      // Shutdown is checked only after an Applied file. After the break the flag is still set and
      // "N" still written, although files remain.
      if (outcome == Outcome::Applied && GLO::SHUTTINGDOWN) break;
    }
    GLO::REFRESHCOLIST = 1;
  }
  writeFullSync("N");
}

namespace {

// Every start holds GLO:SYNCRUNNING; SyncNow, which already holds it for its
// whole run, passes "held".
void syncInProcedure(const rt::ThreadParameters& p) {
  // "held" skips the guard, because the caller already owns SYNCRUNNING. Taking it here would find
  // it set and return.
  if (p.p1 == "held") {
    runSyncIn();
    return;
  }
  // exchange sets the flag and returns its old value. A non-zero value means another run holds it,
  // so this start does nothing.
  if (GLO::SYNCRUNNING.exchange(1) != 0) return;
  // The destructor clears the flag on every way out of runSyncIn, exceptions included.
  struct Release {
    ~Release() { GLO::SYNCRUNNING.store(0); }
  } release;
  runSyncIn();
}

// Registers syncInProcedure under proc::SyncIn during static initialisation.
ProcedureRegistration registerSyncIn(proc::SyncIn, syncInProcedure);

}  // namespace

}  // namespace tq::sync_in
