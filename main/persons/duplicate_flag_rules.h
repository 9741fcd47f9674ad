#pragma once
// Marking possible duplicate persons: the persons are visited in name order
// (PER:NAMEKEY) and each is compared with the person visited before it, by
// surname and forenames reduced to letters, digits and single blanks. Equal
// neighbours are marked 1 unless excluded (2 or 3); a person no longer equal
// to its predecessor loses its mark (1 becomes 0, 3 becomes 2). The marks
// are collected during the walk and written afterwards, the mark alone.
#include <cstdint>
#include <string>
#include <vector>

namespace tq::persons {

class DuplicateFlagger {
 public:
  // `all`: every person; otherwise the persons whose surname equals `surname`
  // in upper case and, when `forenames` is not blank, whose reduced forenames
  // equal its reduction.
  DuplicateFlagger(bool all, std::string_view surname, std::string_view forenames);

  // Whether the person in the PERSON buffer is in the run.
  bool inRange() const;
  // Compares the person in the PERSON buffer (at its record number) with the
  // one visited before it.
  void visit(int64_t recordNumber);
  // The same on plain values, for callers without a table.
  void visit(int64_t recordNumber, std::string_view surname, std::string_view forenames, uint8_t mark);

  int visited() const { return visited_; }

  struct Mark {
    int64_t recordNumber;
    uint8_t before, after;
  };
  // The marks that change, in visiting order.
  std::vector<Mark> changes() const;
  // Writes the changed marks (PERSON open) in one transaction; a person that
  // cannot be rewritten keeps its mark. Returns the number written.
  int write() const;

 private:
  bool all_;
  std::string surname_, forenames_;
  std::string prevSurname_, prevForenames_;
  std::vector<Mark> marks_;
  int visited_ = 0;
};

// The whole run without a window (PERSON open or not): returns the number of
// persons visited.
int flagDuplicatePersonsNow(bool all, std::string_view surname, std::string_view forenames);

}  // namespace tq::persons
