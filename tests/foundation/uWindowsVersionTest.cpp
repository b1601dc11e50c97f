/*
 * Checks the Windows version tests, the version numbers derived from them, and the start and stop
 * of GDI+. The fixture's Host replaces the process-wide host version, the functions under test
 * then read it, and TearDown restores the default. A host can also be told to fail its version
 * query, which separates answers that need the query from those that do not.
 */
#include <gtest/gtest.h>

#include "foundation/uWindowsVersion.h"
#include "platform/win/GdiPlus.h"
#include "platform/win/HostVersion.h"

namespace {

class WindowsVersion : public ::testing::Test {
 protected:
  void TearDown() override { win::ResetHostVersion(); }

  static void Host(quint32 aMajor, quint32 aMinor, quint32 aBuild, quint16 aServicePack = 0, bool aFails = false) {
    win::THostVersion Version;
    Version.MajorVersion = aMajor;
    Version.MinorVersion = aMinor;
    Version.BuildNumber = aBuild;
    Version.ServicePackMajor = aServicePack;
    Version.QueryFails = aFails;
    win::SetHostVersion(Version);
  }
};

// The nine tests as one string, oldest first: NT4 2000 XP Vista 7 8 8.1 10 11.
std::string Tests() {
  std::string Result;
  for (const bool B : {IsWindowsNT4OrNewer(), IsWindows2000OrNewer(), IsWindowsXPOrNewer(), IsWindowsVistaOrNewer(),
                       IsWindows7OrNewer(), IsWindows8OrNewer(), IsWindows81OrNewer(), IsWindows10OrNewer(),
                       IsWindows11OrNewer()}) {
    // One digit per test, so a mismatch shows at once which of the nine is wrong.
    Result += B ? '1' : '0';
  }
  return Result;
}

}  // namespace

TEST_F(WindowsVersion, TheHostAnswersAsWindows10Build19045) {
  win::ResetHostVersion();
  EXPECT_EQ(Tests(), "111111110");
  // The non-zero start values show that the call really writes its results; the tests below use 99
  // and 7 for the same purpose.
  quint32 Major = 1, Minor = 1, Build = 1;
  EXPECT_TRUE(ReadWindowsVersion(Major, Minor, Build));
  EXPECT_EQ(Major, 10u);
  EXPECT_EQ(Minor, 0u);
  EXPECT_EQ(Build, 19045u);
  GetWindowsVersion(Major, Minor);
  EXPECT_EQ(Major, 10u);
  EXPECT_EQ(Minor, 0u);
  EXPECT_EQ(win::HostVersion().ProcessorArchitecture, win::PROCESSOR_ARCHITECTURE_AMD64);
}

TEST_F(WindowsVersion, EachTestAndTheVersionCascadeFollowTheHost) {
  // GetWindowsVersion names the newest version whose test passes, not the host's own numbers, so
  // hosts 10.1 and 11.0 both give 10.0. Only when no test passes does the query decide: 3.51 comes
  // back as itself, or as 0.0 when the query fails. Windows 11 shares 10.0 with Windows 10 and is
  // told apart by build 21996 or later, which takes a working query, so the last row fails that
  // one test.
  const struct {
    const char* Name;
    quint32 Major, Minor, Build;
    bool QueryFails;
    const char* Tests;
    quint32 ExpectMajor, ExpectMinor;
  } Rows[] = {
      {"Windows 11 first build", 10, 0, 21996, false, "111111111", 10, 0},
      {"last build before Windows 11", 10, 0, 21995, false, "111111110", 10, 0},
      {"Windows 11 22H2", 10, 0, 22621, false, "111111111", 10, 0},
      {"a later minor version of 10", 10, 1, 0, false, "111111111", 10, 0},
      {"a later major version", 11, 0, 0, false, "111111111", 10, 0},
      {"Windows 8.1", 6, 3, 9600, false, "111111100", 6, 3},
      {"Windows 8", 6, 2, 9200, false, "111111000", 6, 2},
      {"Windows 7", 6, 1, 7601, false, "111110000", 6, 1},
      {"Vista", 6, 0, 6002, false, "111100000", 6, 0},
      {"XP", 5, 1, 2600, false, "111000000", 5, 1},
      {"2000", 5, 0, 2195, false, "110000000", 5, 0},
      {"NT 4", 4, 0, 1381, false, "100000000", 4, 0},
      {"older than every test: the query answers", 3, 51, 1057, false, "000000000", 3, 51},
      {"older and the query fails", 3, 51, 1057, true, "000000000", 0, 0},
      {"the query fails on 10 build 22000", 10, 0, 22000, true, "111111110", 10, 0},
  };
  for (const auto& R : Rows) {
    SCOPED_TRACE(R.Name);
    Host(R.Major, R.Minor, R.Build, 0, R.QueryFails);
    EXPECT_EQ(Tests(), R.Tests);
    quint32 Major = 99, Minor = 99;
    GetWindowsVersion(Major, Minor);
    EXPECT_EQ(Major, R.ExpectMajor);
    EXPECT_EQ(Minor, R.ExpectMinor);
  }
}

TEST_F(WindowsVersion, AFailedQueryReadsAsZeros) {
  // The version and build set here must not leak through: on failure all three outputs are
  // overwritten with zeros.
  Host(10, 0, 22000, 0, true);
  quint32 Major = 7, Minor = 7, Build = 7;
  EXPECT_FALSE(ReadWindowsVersion(Major, Minor, Build));
  EXPECT_EQ(Major, 0u);
  EXPECT_EQ(Minor, 0u);
  EXPECT_EQ(Build, 0u);
}

TEST_F(WindowsVersion, ServicePackCountsBelowTheMinorVersion) {
  // The comparison goes major, minor, then service pack, and a later part counts only when the
  // earlier ones are equal. So 6.1 without a service pack is below 6.1 SP1, while 6.2 without one
  // is above it.
  Host(6, 1, 7600, 0);
  EXPECT_FALSE(IsWindowsVersionOrNewer(6, 1, 1));
  Host(6, 1, 7601, 1);
  EXPECT_TRUE(IsWindowsVersionOrNewer(6, 1, 1));
  Host(6, 2, 9200, 0);
  EXPECT_TRUE(IsWindowsVersionOrNewer(6, 1, 1)) << "a newer minor version passes whatever the service pack";
  EXPECT_FALSE(IsWindowsVersionOrNewer(6, 3, 0));
}

TEST(GDIPlus, EachCallerStopsOnlyItsOwnToken) {
  const std::uintptr_t First = StartGDIPlus();
  const std::uintptr_t Second = StartGDIPlus();
  ASSERT_NE(First, 0u);
  ASSERT_NE(Second, 0u);
  EXPECT_NE(First, Second);
  StopGDIPlus(First);
  EXPECT_TRUE(win::GdiplusActive()) << "the second caller still uses it";
  // A plain count lowered on each stop would reach zero here and shut GDI+ down under the second
  // caller. The token has to be recognised as already stopped.
  StopGDIPlus(First);
  EXPECT_TRUE(win::GdiplusActive()) << "stopping a token twice changes nothing";
  StopGDIPlus(Second);
  EXPECT_FALSE(win::GdiplusActive());

  // A refused start leaves the token at 0, the value that stands for no token, so there is nothing
  // to stop afterwards.
  win::ULONG_PTR Token = 0;
  win::GdiplusStartupInput Version2;
  Version2.GdiplusVersion = 2;
  EXPECT_EQ(win::GdiplusStartup(&Token, Version2), win::GpStatus::UnsupportedGdiplusVersion);
  EXPECT_EQ(Token, 0u);
}
