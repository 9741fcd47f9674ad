#pragma once
// The replay of the statement of capital: parcels (one member's shares of one
// class at one pair of amounts paid and unpaid per share) and statement lines,
// changed movement by movement, with the trace text.
#include <cstdint>
#include <string>
#include <vector>

#include "functions/capital/share_class.h"
#include "runtime/core/decimal.h"

namespace tq::capital {

// One selected movement.
struct Movement {
  int32_t date = 0;
  int sortOrder = 0;  // 1 adds, 2 removes with amounts, 3 removes without, 4 transfer leg
  std::string reference, type, member;
  int32_t shareTypeId = 0;
  rt::Decimal shares, payablePerShare, payableTotal, amountCredited;
};

struct Holding {
  std::string member;  // blank for a statement line
  std::string currency, description;
  int32_t shareTypeId = 0;
  rt::Decimal payable, paid, unpaid, shares, nominalValue;
  std::string rights;
  bool inPeriod = false;
};

class Replay {
 public:
  Replay(int32_t fromDate, bool votingRights) : fromDate_(fromDate), votingRights_(votingRights) {}

  // Applies one movement of class `cls`; `memberLine` is the trace's member line.
  void apply(const Movement& m, const ShareClass& cls, const std::string& memberLine);

  std::vector<Holding>& parcels() { return parcels_; }
  std::vector<Holding>& lines() { return lines_; }
  std::string& trace() { return trace_; }

 private:
  struct Working {
    rt::Decimal payable, paid, unpaid;
  };
  struct Taken {
    rt::Decimal payable, paid, unpaid, shares;
  };

  void addSpecific(const Movement& m, const ShareClass& cls, const Working& w, const rt::Decimal& n);
  void firstInFirstOut(const Movement& m, const ShareClass& cls, const Working& w, bool transfer);
  void removeSpecific(const Movement& m, const ShareClass& cls, const Working& w);
  void newRemainder(const Movement& m, const ShareClass& cls, const Working& w, const rt::Decimal& remainder,
                    bool transfer);
  Holding make(const Movement& m, const ShareClass& cls, const Working& w, const rt::Decimal& n) const;
  void touch(Holding& h, const Movement& m) const;
  Holding* findLine(const std::string& currency, const std::string& description, const rt::Decimal& paid,
                    const rt::Decimal& unpaid);

  void event(const std::string& text) { trace_ += "\r\n" + text; }
  std::string amount(const rt::Decimal& v) const;
  static std::string count(const rt::Decimal& v) { return v.truncate(0).toString(); }
  static std::string warning(const rt::Decimal& v) {
    return v.sign() < 0 ? "  *** WARNING: NEGATIVE NO. SHARES ***" : "";
  }
  void movementLine(const Movement& m, const ShareClass& cls, const Working* w);

  int32_t fromDate_;
  bool votingRights_;
  int places_ = 6;
  std::vector<Holding> parcels_, lines_;
  std::vector<Taken> transferred_;
  std::string trace_;
};

}  // namespace tq::capital
