#pragma once
// What the DOM tests share: documents of DOM snapshots made by the built runtime in
// this process, the login page's snapshot, and the walk a render process makes to
// find a page's forms and their inputs.
#include <QString>
#include <QStringList>
#include <optional>

#include "chromium/wrappers/uCEFDomInterfaces.h"

// The snapshot file of tests/support/dom, as text.
[[nodiscard]] QString DomSnapshotText(const char* aFileName);
// The document of a snapshot, made by the built runtime in this process; null for a
// bad snapshot.
[[nodiscard]] TRefPtr<ICefDomDocument> SnapshotDocument(const QString& aSnapshotJson);
// One line per form ("form <id> <method> <action>"), each followed by one per input
// it holds ("input <name> <type>"), in document order.
[[nodiscard]] QStringList FormsOf(const TRefPtr<ICefDomDocument>& aDocument);

// The entry of this program's render processes that walk their frame's document:
// nothing when the arguments are not for it.
[[nodiscard]] std::optional<int> RunDomWalkerSubProcess(int argc, char** argv);
