#pragma once
// The runtime library asks the program's window layer about window handles and
// registers the windows it makes through a resolver of ours, installed before the
// runtime starts (ICefHostServices answers behind it).

// Installs the resolver into the opened runtime library; false when the library
// has no place for one (it is not ours).
[[nodiscard]] bool InstallCefWindowResolver(void* aLibrary);
void UninstallCefWindowResolver(void* aLibrary);
