/*
 * Pins the error message chosen for a readiness bit that fails at start-up, and checks that those
 * bits add up. One test passes bits to StartUpFailureMessage and compares the wording, including
 * the general text used as a fallback. The other rebuilds the full readiness mask from the thread
 * table. They share no state and can run in either order.
 */
#include <gtest/gtest.h>

#include "service/manager/uManagerMessages.h"
#include "service/manager/uManagerThreads.h"
#include "service/manager/uStartUpFailure.h"

namespace {

struct TFailureRow {
  unsigned Bit;
  const char* Text;
  // True only for the three browser engine bits; a TOR or database failure expects false.
  bool ForceClose;
};

TEST(StartUpFailure, EveryBitNamesItsFileOrItsComponent) {
  const QString Components = QStringLiteral(
      "There was an error initializing the components of Quillmere.\n\nPlease, install this application again.");
  const TFailureRow Rows[] = {
      {0x8, "There was an error with a data base file called cache.db", false},
      {0x10, "There was an error with a data base file called bookmarks.db", false},
      {0x400, "There was an error with a data base file called contacts.db", false},
      {0x2000, "There was an error with a data base file called settings.db", false},
      {0x8000, "There was an error with a data base file called mpbookmarks.db", false},
      {0x200000, "There was an error with a data base file called web.db", false},
      {DM_STATUS_CEF_BROWSER_READY, "There was an error initializing the web browser engine.", true},
      {DM_STATUS_WV2_BROWSER_READY, "There was an error initializing the web browser engine.", true},
      {DM_STATUS_WV2_PRIVATE_BROWSER_READY, "There was an error initializing the web browser engine.", true},
      {DM_STATUS_TOR_READY, "There was an error initializing TOR.", false},
  };
  for (const TFailureRow& Row : Rows) {
    const TStartUpFailureMessage Message = StartUpFailureMessage(Row.Bit);
    // The streamed bit prints in decimal, so a failure on 0x2000 is reported as 8192.
    EXPECT_EQ(Message.Title, QStringLiteral("Initialization error")) << Row.Bit;
    EXPECT_EQ(Message.Text, QString::fromLatin1(Row.Text)) << Row.Bit;
    EXPECT_EQ(Message.ForceClose, Row.ForceClose) << Row.Bit;
  }
  // The dispatchers, the job scheduler and the ping thread keep no database; two
  // bits at once, or none, name no single reporter.
  for (unsigned Bit : {0x1u, 0x2u, 0x4u, 0x10000u, 0x20000u, 0x18u, 0u, 0x800000u}) {
    // 0x18 is 0x8 | 0x10: each has its own text alone, but together they get the general one.
    EXPECT_EQ(StartUpFailureMessage(Bit).Text, Components) << Bit;
  }
}

TEST(StartUpFailure, TheThreadTableHoldsEveryBitOfTheMaskOnce) {
  // These four bits are seeded by hand; a table row carrying one of them would fail the overlap
  // check below.
  unsigned Mask = DM_STATUS_CEF_BROWSER_READY | DM_STATUS_WV2_BROWSER_READY | DM_STATUS_WV2_PRIVATE_BROWSER_READY |
                  DM_STATUS_TOR_READY;
  for (const TManagedThreadRow& Row : kManagedThreads) {
    if (Row.ReadyBit == 0) continue;
    // Checked before the OR, so a second row with 0x8 finds it already set and fails.
    EXPECT_EQ(Mask & Row.ReadyBit, 0u) << Row.Field;
    Mask |= Row.ReadyBit;
  }
  // Equality catches both a bit missing from the table and one that the full mask lacks.
  EXPECT_EQ(Mask, DM_STATUS_ALL_READY);
}

}  // namespace
