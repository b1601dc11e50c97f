#pragma once
// The process-wide tables that the address and content-type tests read. Each test
// makes sure they exist (creation is idempotent), since another test of the same
// program may have freed them. The data folder named here does not exist, so the
// public-suffix rules are the system's list.
#include "foundation/uGlobalVarInitialization.h"

inline void EnsureGlobalLookupLists() {
  CreateMimeTypeLists();
  CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
}
