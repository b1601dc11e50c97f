#pragma once
// The data the program carries inside itself, looked up by resource name: the
// built-in icon-set packages "FUGUEICONS" and "FATCOWICONS" (ZIP archives).
#include <QByteArray>
#include <QString>

// The resource's bytes; empty when the program has no resource of that name.
// Reads no state but the program's own, so any thread may call it.
QByteArray ReadProgramResource(const QString& aName);
