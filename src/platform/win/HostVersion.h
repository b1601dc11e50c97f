#pragma once
// What the host says about itself when asked for its Windows version and processor.
// The program was designed around those answers (themed drawing from 6.0, toasts
// from 6.2, "Windows NT 10.0" in user agents), so the host answers as Windows 10
// build 19045 on x86-64, which enables everything our stand-ins serve. Tests
// install other answers to reach the older and newer branches.
#include "platform/win/WinTypes.h"

namespace win {

using WORD = std::uint16_t;

// Processor architectures, with the numbers Windows gives them.
constexpr WORD PROCESSOR_ARCHITECTURE_INTEL = 0;
constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;
constexpr WORD PROCESSOR_ARCHITECTURE_ARM64 = 12;

struct THostVersion {
  DWORD MajorVersion = 10;
  DWORD MinorVersion = 0;
  DWORD BuildNumber = 19045;
  WORD ServicePackMajor = 0;
  WORD ProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
  // When set, the version query fails as it can on a broken system.
  bool QueryFails = false;
};

THostVersion HostVersion();
void SetHostVersion(const THostVersion& aVersion);
// Back to the default answers.
void ResetHostVersion();

struct OSVERSIONINFO {
  DWORD dwMajorVersion = 0;
  DWORD dwMinorVersion = 0;
  DWORD dwBuildNumber = 0;
};

// The running version; false (aInfo untouched) when the query fails.
[[nodiscard]] bool GetVersionEx(OSVERSIONINFO& aInfo);

// The platform's version check asked for "greater or equal" on the major, minor
// and service-pack major numbers. Like the platform it compares them as one
// version number, most significant first, so 10.0 passes a check for 6.1.
bool VerifyVersionInfo(DWORD aMajor, DWORD aMinor, WORD aServicePackMajor);

}  // namespace win
