#pragma once
// Which Windows the host says it is, for the code that picks themed drawing,
// toasts or rounded corners and for the version numbers in user-agent and IMAP
// identification texts; and the start-up pair of the drawing library. Nothing
// here keeps state or fails towards its caller.
#include <QtGlobal>
#include <cstdint>

bool IsWindowsVersionOrNewer(quint16 wMajorVersion, quint16 wMinorVersion, quint16 wServicePackMajor);
bool IsWindowsNT4OrNewer();
bool IsWindows2000OrNewer();
bool IsWindowsXPOrNewer();
bool IsWindowsVistaOrNewer();
bool IsWindows7OrNewer();
bool IsWindows8OrNewer();
bool IsWindows81OrNewer();
bool IsWindows10OrNewer();
// Windows 11 still calls itself 10.0; its build numbers start at 21996.
bool IsWindows11OrNewer();

// False, with all three 0, when the host cannot tell.
bool ReadWindowsVersion(quint32& aMajor, quint32& aMinor, quint32& aBuild);
// The newest of the known versions the host passes; else what ReadWindowsVersion
// gives; else 0 and 0.
void GetWindowsVersion(quint32& aMajor, quint32& aMinor);

// A token of the drawing library, or 0 when it could not be started. Each caller
// stops its own token once.
std::uintptr_t StartGDIPlus();
void StopGDIPlus(std::uintptr_t aToken);
