/*
 * Points the registry root at a temporary folder for the object's lifetime and writes text values
 * there, reporting a failed open, write or close as false.
 */
#include "WVTempRegistry.h"

TWVTempRegistry::TWVTempRegistry() {
  if (FDir.isValid()) win::SetRegistryRoot(FDir.path());
}

TWVTempRegistry::~TWVTempRegistry() { win::SetRegistryRoot(QString()); }

bool TWVTempRegistry::SetString(win::HKEY aRoot, const QString& aKey, const QString& aName, const QString& aValue) {
  win::TRegistryKey key;
  if (!key.OpenKey(aRoot, aKey, true) || !key.WriteString(aName, aValue)) return false;
  return key.CloseKey();
}
