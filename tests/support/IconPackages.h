#pragma once
// The built-in icon-set packages as the program carries them, read from the
// source tree's assets so that a test's icon library unpacks the real sets.
#include <QByteArray>
#include <QString>

// The package "FUGUEICONS" or "FATCOWICONS"; empty when it cannot be read.
QByteArray BuiltInIconPackage(const QString& aName);
