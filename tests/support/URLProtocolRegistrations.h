#pragma once
// A scheme registered in the test's registry hive as an address protocol, the
// way programs register themselves: "URL:" description, "URL Protocol" value,
// and an open command and a DDE command (each left out when null).
#include <gtest/gtest.h>

#include <QString>

#include "platform/win/Registry.h"

inline void RegisterURLProtocol(const QString& aScheme, const QString& aCommand, const QString& aDdeExec) {
  {
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CLASSES_ROOT, u'\\' + aScheme, true));
    ASSERT_TRUE(Key.WriteString(QString(), QStringLiteral("URL:") + aScheme));
    ASSERT_TRUE(Key.WriteString(QStringLiteral("URL Protocol"), QString()));
  }
  const auto Sub = [&](const char* aPath, const QString& aValue) {
    if (aValue.isNull()) return;
    win::TRegistryKey Key;
    ASSERT_TRUE(Key.OpenKey(win::HKEY_CLASSES_ROOT, u'\\' + aScheme + QString::fromLatin1(aPath), true));
    ASSERT_TRUE(Key.WriteString(QString(), aValue));
  };
  Sub("\\shell\\open\\command", aCommand);
  Sub("\\shell\\open\\ddeexec", aDdeExec);
}
