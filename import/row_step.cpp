/*
 * Reads the current row's cells through the persons header and builds the texts the steps write:
 * the person's name for the log, note stamps and merged notes, and dates.
 */
#include "import/row_step.h"

#include <cstdio>

#include "dictionary/tables/person/person.h"
#include "import/csv_reader.h"
#include "import/import_columns.h"
#include "import/import_files.h"
#include "runtime/core/date.h"
#include "runtime/core/text.h"
#include "runtime/core/text_value.h"

namespace imp {

std::string_view RowStep::cell(const char* field) const { return cellAt(personColumn(field)); }

std::string_view RowStep::cellAt(std::size_t column) const {
  static const std::size_t filedAsColumn = personColumn("FILEDAS");
  // Whenever filedAs is set it stands in for the row's FILEDAS cell, whatever that cell holds.
  if (column == filedAsColumn && !filedAs.empty()) return filedAs;
  return imp::cell(*row, column);
}

bool RowStep::present(const char* field) const { return presentAt(personColumn(field)); }

bool RowStep::presentAt(std::size_t column) const {
  // A column past the end of the header counts as absent.
  return column < header->size() && !rt::clip((*header)[column]).empty();
}

bool RowStep::deleting() const { return rt::clip(cell("FILEACTION")) == "Delete"; }

std::string RowStep::role() const { return rt::clip(cell("DIRECTORSECRETARY")); }

std::string personName() {
  const std::string names =
      rt::trimLeft(rt::clip(PER.FORENAMES.view()) + " " + rt::clip(PER.SURNAME.view()));
  return rt::trimLeft(rt::clip(PER.TITLE.view()) + " " + names);
}

std::string appendNote(std::string_view notes, const std::string& stamp) {
  const std::string old = rt::clip(notes);
  return cutChars(old.empty() ? stamp : old + "\r\n" + stamp, 4000);
}

std::string mergeNote(std::string_view notes, std::string_view cell) {
  const std::string note = rt::clip(cell);
  const std::string old = rt::clip(notes);
  // The cell is left out when blank, just "|", or already in the old notes ignoring case;
  // otherwise it goes in front, e.g. "A" onto "B" gives "A\r\nB".
  if (note.empty() || note == "|" || rt::upper(old).find(rt::upper(note)) != std::string::npos)
    return std::string(notes);
  return cutChars(note + "\r\n" + old, 4000);
}

std::string dateText(int32_t date) {
  // Zero or negative values count as no date and give a blank text.
  if (date <= 0) return "";
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", rt::dayOf(date), rt::monthOf(date), rt::yearOf(date));
  return text;
}

}  // namespace imp
