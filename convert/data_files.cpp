/*
 * Creates the empty files a data folder lacks and fills a new contacts file with its default
 * record. createMissingTables walks allTables(), keeps only the entries isDataFolderTable accepts,
 * and skips those whose file already exists in the current folder. It creates the rest inside one
 * rt::CreateTogether, whose commit decides whether any creation counts. writeDefaultContacts works
 * on CONTACTS alone and writes only into a file with no records.
 */
#include "convert/data_files.h"

#include "dictionary/globals/col.h"
#include "dictionary/tables/all_tables.h"
#include "dictionary/tables/contacts.h"
#include "runtime/core/path.h"
#include "runtime/storage/create_together.h"
#include "runtime/storage/table.h"

namespace tq::convert {

namespace {

// Accepts only entries that are not aliases, are stored Indexed, have no fileNameOf and are marked
// createWhenMissing; no other entry is ever created here.
bool isDataFolderTable(const TableEntry& entry) {
  const rt::TableDecl& decl = entry.decl();
  return !entry.aliasOf && decl.kind == rt::StorageKind::Indexed && !decl.fileNameOf && decl.createWhenMissing;
}

}  // namespace

std::vector<std::string> createMissingTables(std::vector<std::string>* failures) {
  std::vector<std::string> created;
  std::string folder = rt::currentFolder();
  // The files are written together and reach the disk with one flush.
  rt::CreateTogether together;
  for (const TableEntry& entry : allTables()) {
    if (!isDataFolderTable(entry)) continue;
    const rt::TableDecl& decl = entry.decl();
    if (rt::findFileNoCase(folder, decl.currentFileName())) continue;
    auto table = entry.instance();
    if (table->create() == 0)
      created.push_back(decl.label);
    else if (failures)
      failures->push_back(decl.label + ": " + table->errorText());
  }
  // When the joint commit fails, its text joins the failures and the list is emptied, so the
  // caller sees no table as created even where create() returned 0.
  if (rt::StorageStatus s = together.commit(); !s) {
    if (failures) failures->push_back(s.text);
    created.clear();
  }
  return created;
}

int writeDefaultContacts() {
  if (!rt::findFileNoCase(rt::currentFolder(), CONTACTS.fileName()))
    if (int rc = CONTACTS.create()) return rc;
  if (int rc = CONTACTS.open(rt::AccessMode::ReadWriteExclusive)) return rc;
  // Closes CONTACTS on every return from here on, including the early ones below.
  struct Close {
    ~Close() { CONTACTS.close(); }
  } close;
  int records = CONTACTS.records();
  // A file that already has records is left alone and gives 0; a negative count is a read error
  // and gives the table's error code.
  if (records != 0) return records < 0 ? CONTACTS.errorCode() : 0;
  CONTACTS.clear();
  CON.PRODUCTNAME = "tessalon";
  CON.TASKPANEL_BACKGROUND = COL::TASKPANEL_BACKGROUND;
  CON.TASKPANEL_GRADIENT_FROM = COL::TASKPANEL_GRADIENT_FROM;
  CON.TASKPANEL_GRADIENT_TO = COL::TASKPANEL_GRADIENT_TO;
  CON.TASKPANEL_HEADER_TEXT = COL::TASKPANEL_HEADER_TEXT;
  CON.TASKPANEL_HEADER_TEXTHOVER = COL::TASKPANEL_HEADER_TEXTHOVER;
  CON.TASKPANEL_HEADER_BACKGROUND = COL::TASKPANEL_HEADER_BACKGROUND;
  CON.TASKPANEL_HEADERGRADIENT_FROM = COL::TASKPANEL_HEADERGRADIENT_FROM;
  CON.TASKPANEL_HEADERGRADIENT_TO = COL::TASKPANEL_HEADERGRADIENT_TO;
  CON.TASKPANEL_HIHEADER_TEXT = COL::TASKPANEL_HIHEADER_TEXT;
  CON.TASKPANEL_HIHEADER_TEXTHOVER = COL::TASKPANEL_HIHEADER_TEXTHOVER;
  CON.TASKPANEL_HIHEADER_BACKGROUND = COL::TASKPANEL_HIHEADER_BACKGROUND;
  CON.TASKPANEL_HIHEADERGRADIENT_FROM = COL::TASKPANEL_HIHEADERGRADIENT_FROM;
  CON.TASKPANEL_HIHEADERGRADIENT_TO = COL::TASKPANEL_HIHEADERGRADIENT_TO;
  CON.TASKPANEL_TASKS_TEXT = COL::TASKPANEL_TASKS_TEXT;
  CON.TASKPANEL_TASKS_DISABLED = COL::TASKPANEL_TASKS_DISABLED;
  CON.TASKPANEL_TASKS_BACKGROUND = COL::TASKPANEL_TASKS_BACKGROUND;
  return CONTACTS.add();
}

}  // namespace tq::convert
