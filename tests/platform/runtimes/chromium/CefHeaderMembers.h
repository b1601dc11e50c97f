#pragma once
// The function members of every structure of our runtime header, read from the header
// itself, and the check that a test fired every member of the structures it covers.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/runtimes/chromium/capi/cef_capi.h"

inline const QString CCapiDir = QStringLiteral(QUILL_SCENARIO_DIR "/../../../src/platform/runtimes/chromium/capi");

// Every structure of our header with its function members, in the header's order.
inline QMap<QString, QStringList> HeaderMembers() {
  QMap<QString, QStringList> structures;
  static const QRegularExpression structure(R"(typedef struct _(cef_\w+) \{(.*?)\} \1;)",
                                            QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression member(R"(\(CEF_CALLBACK\s*\*\s*(\w+)\))");
  for (const QString& name : QDir(CCapiDir).entryList({"*.h"}, QDir::Files)) {
    QFile file(CCapiDir + "/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    const QString text = QString::fromUtf8(file.readAll());
    for (auto each = structure.globalMatch(text); each.hasNext();) {
      const auto found = each.next();
      QStringList members;
      for (auto m = member.globalMatch(found.captured(2)); m.hasNext();) members << m.next().captured(1);
      // The counted base's members are the structure's own, not the owner's answers.
      structures.insert(found.captured(1), members);
    }
  }
  return structures;
}

// The owner's members the runtime has called so far.
inline QSet<QString> CallbacksFired() {
  char* text = quill_cef_callbacks_fired();
  const QStringList names = QString::fromUtf8(text).split('\n', Qt::SkipEmptyParts);
  quill_cef_ledger_free_text(text);
  return QSet<QString>(names.cbegin(), names.cend());
}

// Every member of each structure, as the header lists them, was fired.
inline void ExpectEveryMemberFired(const QStringList& aStructures) {
  const QMap<QString, QStringList> header = HeaderMembers();
  const QSet<QString> fired = CallbacksFired();
  QStringList missing;
  for (const QString& structure : aStructures) {
    EXPECT_TRUE(header.contains(structure)) << structure.toStdString();
    for (const QString& member : header.value(structure))
      if (!fired.contains(structure + "." + member)) missing << structure + "." + member;
  }
  EXPECT_TRUE(missing.isEmpty()) << "never fired: " << missing.join(", ").toStdString();
}
