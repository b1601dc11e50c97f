#pragma once
// A minimal card for the reader tests: it keeps every content line of a load as a
// plain property, TEL as one that knows the telephone words (the property classes and
// the document's reading rules come with the card document), so what the dissector and
// the property base make of a text shows.
#include <QStringList>
#include <memory>

#include "contacts/TestProperties.h"
#include "contacts/uVCardDissector.h"
#include "contacts/uVCardProperty.h"
#include "contacts/uVCardPropertyOwner.h"

class TTestCard : public TVCardDissector, public TVCardPropertyOwner {
 public:
  int BeginCount = 0;
  QStringList RawLines;       // as handed to ProcessContentLine
  QStringList UnfoldedLines;  // after unfolding

 protected:
  std::unique_ptr<TVCardProperty> CreateProperty(qint32 aCode) override {
    if (aCode != VCARD_PROP_TEL) return TVCardPropertyOwner::CreateProperty(aCode);
    auto tel = std::make_unique<TTelephoneLikeProperty>(this);
    tel->SetName(QStringLiteral("TEL"));
    tel->SetNameCode(aCode);
    return tel;
  }

  void BeginContent() override {
    ++BeginCount;
    (void)DestroyProperties();
  }

  bool ProcessContentLine(QStringList& aLines) override {
    RawLines = aLines;
    if (!UnfoldLines(aLines)) return false;
    UnfoldedLines = aLines;
    for (const QString& line : aLines) {
      QString group, name, params, value;
      if (!SplitContentLine(line, group, name, params, value)) continue;
      std::unique_ptr<TVCardProperty> property = CreateProperty(TVCardPropertyList().GetValueByName(VCardNameUpperCase(name)));
      property->SetGroup(group);
      property->SetName(name);
      property->SetParameters(params);
      property->SetValue(value);
      (void)AddProperty(std::move(property));
    }
    return PropertyCount() > 0;
  }
};
