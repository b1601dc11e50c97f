#pragma once
// Cards for the model's tests: content lines read into a TVCard as its reader reads
// them, the written text of a card, and the process-wide tables the escapes and the
// address parser need.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <memory>

#include "contacts/uVCard.h"
#include "contacts/uVCardProperty.h"
#include "foundation/GlobalLookupListsForTests.h"

// Appends one content line to the card through AddContentLine and returns the new
// property as its class (nullptr and a failure when it is of another class).
template <class T = TVCardProperty>
T* AddLine(TVCard& aCard, const QString& aLine) {
  EnsureGlobalLookupLists();
  QString group, name, params, value;
  EXPECT_TRUE(TVCardDissector::SplitContentLine(aLine, group, name, params, value)) << aLine.toStdString();
  EXPECT_TRUE(
      aCard.AddContentLine(group, name, params, value, TVCardPropertyList().GetValueByName(VCardNameUpperCase(name))));
  T* property = dynamic_cast<T*>(aCard.PropertyItem(aCard.PropertyCount() - 1));
  EXPECT_NE(property, nullptr) << aLine.toStdString();
  return property;
}

// The lines joined, each followed by CR LF.
inline QString CrLf(const QStringList& aLines) {
  QString text;
  for (const QString& line : aLines) text += line + QStringLiteral("\r\n");
  return text;
}

// A card read from the lines; the read's answer in aRead.
inline std::unique_ptr<TVCard> ReadCard(const QStringList& aLines, bool* aRead = nullptr) {
  EnsureGlobalLookupLists();
  auto card = std::make_unique<TVCard>();
  const bool read = card->LoadFromString(CrLf(aLines));
  if (aRead != nullptr) *aRead = read;
  return card;
}

// Each property as its content line, in list order.
inline QStringList PropertyLines(const TVCard& aCard) {
  QStringList lines;
  for (int i = 0; i < aCard.PropertyCount(); ++i) lines.append(aCard.PropertyItem(i)->AsString());
  return lines;
}

// The lines the writer gives, unfolded.
inline QStringList WrittenLines(const TVCard& aCard) {
  QStringList lines;
  (void)aCard.SaveToStrings(&lines);
  (void)TVCardDissector::UnfoldLines(lines);
  return lines;
}
