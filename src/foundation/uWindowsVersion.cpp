/*
 * Answers version questions in two ways: by asking the host whether it passes a minimum version,
 * and by reading the numbers it reports. The named checks are fixed minimums for the first way,
 * while Windows 11 needs the second because its build number decides. GetWindowsVersion tries the
 * first and falls back on the second.
 */
#include "foundation/uWindowsVersion.h"

#include "platform/win/GdiPlus.h"
#include "platform/win/HostVersion.h"

namespace {

// The first build number of Windows 11.
constexpr quint32 kWindows11FirstBuild = 21996;

}  // namespace

bool IsWindowsVersionOrNewer(quint16 wMajorVersion, quint16 wMinorVersion, quint16 wServicePackMajor) {
  return win::VerifyVersionInfo(wMajorVersion, wMinorVersion, wServicePackMajor);
}

bool IsWindowsNT4OrNewer() { return IsWindowsVersionOrNewer(4, 0, 0); }
bool IsWindows2000OrNewer() { return IsWindowsVersionOrNewer(5, 0, 0); }
bool IsWindowsXPOrNewer() { return IsWindowsVersionOrNewer(5, 1, 0); }
bool IsWindowsVistaOrNewer() { return IsWindowsVersionOrNewer(6, 0, 0); }
bool IsWindows7OrNewer() { return IsWindowsVersionOrNewer(6, 1, 0); }
bool IsWindows8OrNewer() { return IsWindowsVersionOrNewer(6, 2, 0); }
bool IsWindows81OrNewer() { return IsWindowsVersionOrNewer(6, 3, 0); }
bool IsWindows10OrNewer() { return IsWindowsVersionOrNewer(10, 0, 0); }

bool IsWindows11OrNewer() {
  quint32 Major = 0;
  quint32 Minor = 0;
  quint32 Build = 0;
  if (!ReadWindowsVersion(Major, Minor, Build)) return false;
  // 10.0 with build 22000 passes and 10.0 with build 19045 does not; the build counts only when
  // the version is exactly 10.0.
  return Major > 10 || (Major == 10 && (Minor != 0 || Build >= kWindows11FirstBuild));
}

bool ReadWindowsVersion(quint32& aMajor, quint32& aMinor, quint32& aBuild) {
  aMajor = 0;
  aMinor = 0;
  aBuild = 0;
  win::OSVERSIONINFO Info;
  if (!win::GetVersionEx(Info)) return false;
  aMajor = Info.dwMajorVersion;
  aMinor = Info.dwMinorVersion;
  aBuild = Info.dwBuildNumber;
  return true;
}

void GetWindowsVersion(quint32& aMajor, quint32& aMinor) {
  aMajor = 0;
  aMinor = 0;
  struct TKnown {
    quint16 Major;
    quint16 Minor;
  };
  // The order matters because each test means "this or newer": a 6.1 host also passes 6.0 and 4.0,
  // so the first hit has to be the newest. A Windows 11 host comes out as 10.0.
  static constexpr TKnown kNewestFirst[] = {{10, 0}, {6, 3}, {6, 2}, {6, 1}, {6, 0}, {5, 1}, {5, 0}, {4, 0}};
  for (const TKnown& K : kNewestFirst) {
    if (IsWindowsVersionOrNewer(K.Major, K.Minor, 0)) {
      aMajor = K.Major;
      aMinor = K.Minor;
      return;
    }
  }
  // Reached only when the host passes none of the tests; if it cannot report numbers either, both
  // results stay 0.
  quint32 Build = 0;
  quint32 Major = 0;
  quint32 Minor = 0;
  if (ReadWindowsVersion(Major, Minor, Build)) {
    aMajor = Major;
    aMinor = Minor;
  }
}

std::uintptr_t StartGDIPlus() {
  win::GdiplusStartupInput Input;
  Input.GdiplusVersion = 1;
  win::ULONG_PTR Token = 0;
  if (win::GdiplusStartup(&Token, Input) != win::GpStatus::Ok) return 0;
  return Token;
}

void StopGDIPlus(std::uintptr_t aToken) { win::GdiplusShutdown(aToken); }
