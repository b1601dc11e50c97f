/*
 * Serves folder lookups from plain fields and installs such a provider for the life of a scope.
 */
#include "support/TestSystemFolders.h"

std::shared_ptr<TTestSystemFolders> TTestSystemFolders::Below(const QString& aRoot) {
  auto Folders = std::make_shared<TTestSystemFolders>();
  Folders->ExecutablePath = aRoot + QStringLiteral("/bin/quillmere");
  Folders->OtherSpecial = aRoot + QStringLiteral("/data");
  Folders->Downloads = aRoot + QStringLiteral("/downloads");
  Folders->Temp = aRoot + QStringLiteral("/tmp/");
  return Folders;
}

QString TTestSystemFolders::SpecialFolderPath(int aCsidl) const {
  const auto Found = Special.find(aCsidl);
  // An entry in Special wins even when its path is empty.
  return Found == Special.end() ? OtherSpecial : Found->second;
}

// FDir is declared before FFolders, so its path exists when Below reads it.
TTempSystemFolders::TTempSystemFolders() : FFolders(TTestSystemFolders::Below(FDir.path())) {
  win::SetSystemFolders(FFolders);
}

TTempSystemFolders::~TTempSystemFolders() { win::SetSystemFolders(nullptr); }
