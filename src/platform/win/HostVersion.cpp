/*
 * Keeps one process-wide set of host version answers behind a mutex; queries work on a copy taken
 * under the lock, so they see a consistent set.
 */
#include "platform/win/HostVersion.h"

#include <mutex>
#include <tuple>

namespace win {
namespace {

struct TVersionState {
  std::mutex Lock;
  THostVersion Version;
};

TVersionState& State() {
  static TVersionState S;
  return S;
}

}  // namespace

THostVersion HostVersion() {
  TVersionState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  return S.Version;
}

void SetHostVersion(const THostVersion& aVersion) {
  TVersionState& S = State();
  const std::lock_guard<std::mutex> Guard(S.Lock);
  S.Version = aVersion;
}

void ResetHostVersion() { SetHostVersion(THostVersion{}); }

bool GetVersionEx(OSVERSIONINFO& aInfo) {
  const THostVersion V = HostVersion();
  if (V.QueryFails) return false;
  aInfo.dwMajorVersion = V.MajorVersion;
  aInfo.dwMinorVersion = V.MinorVersion;
  aInfo.dwBuildNumber = V.BuildNumber;
  return true;
}

bool VerifyVersionInfo(DWORD aMajor, DWORD aMinor, WORD aServicePackMajor) {
  const THostVersion V = HostVersion();
  // Compares left to right, where the first difference decides: 6.1 with service pack 0 fails a
  // check for 6.1 with service pack 1. QueryFails has no effect here.
  return std::tie(V.MajorVersion, V.MinorVersion, V.ServicePackMajor) >=
         std::tie(aMajor, aMinor, aServicePackMajor);
}

}  // namespace win
