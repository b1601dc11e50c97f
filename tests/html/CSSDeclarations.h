#pragma once
// Reads declaration blocks for the tests of the declaration reader, in the sample
// document of quill_cssdecl (its fonts, strict or loose).
#include <QString>
#include <QStringList>
#include <memory>

#include "foundation/uGlobalVarInitialization.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSStylePropertiesManager.h"
#include "html/document/uDocument.h"
#include "uCSSDeclDump.h"

class TCSSDeclarationsTest {
 public:
  explicit TCSSDeclarationsTest(bool aLoose = false) : Document(MakeDocument(aLoose)) {}

  // A new list holding what aBlock reads into (normalised first, as callers do).
  std::unique_ptr<TCSSStylePropertiesManager> Read(const QString& aBlock, qint32 aScore = 0,
                                                   const TURI* aBaseURI = nullptr) const {
    auto list = std::make_unique<TCSSStylePropertiesManager>();
    list->ReadProperties(NormalizeCSSText(aBlock), aBaseURI, aScore, Document.get());
    return list;
  }

  // The declarations as "name: value" joined by "; ", in list order.
  QString Text(const TCSSStylePropertiesManager& aList) const {
    QStringList names;
    QStringList values;
    aList.GetAllPropertiesAsText(names, values, Document.get());
    QStringList lines;
    for (qsizetype i = 0; i < names.size(); ++i) lines << names[i] + QStringLiteral(": ") + values[i];
    return lines.join(QStringLiteral("; "));
  }
  QString ReadText(const QString& aBlock) const { return Text(*Read(aBlock)); }

  std::unique_ptr<TDocument> Document;

 private:
  static std::unique_ptr<TDocument> MakeDocument(bool aLoose) {
    CreateGlobalLookupLists(QStringLiteral("/nonexistent-quill-test-data/"));
    return MakeSampleDocument(aLoose);
  }
};
