// Reads any text as a CSS declaration block, in a strict or a loose-mode document,
// and checks what every list must be: declarations of stored properties only, each of
// its property's class, in strictly ascending property number, with values in their
// code ranges; a second reading of the same block changes nothing; the merged
// specified style gives its 78 inspector lines. The first byte chooses the mode and
// how the rest becomes text: as UTF-8, or as raw UTF-16 code units so that unpaired
// surrogates and any other unit reach the reader.
#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "FuzzText.h"
#include "foundation/uGlobalVarInitialization.h"
#include "foundation/uURI.h"
#include "html/css/uCSSEscapes.h"
#include "html/css/uCSSPorpertiesList.h"
#include "html/css/uCSSStylePropertiesManager.h"
#include "html/css/uCSSStyleProperty.h"
#include "html/css/uSpecifiedStyleData.h"
#include "html/document/uDocument.h"
#include "html/dom/uHtmlGlobalLists.h"
#include "uCSSDeclDump.h"

namespace {
void Check(bool aHolds) {
  if (!aHolds) std::abort();
}

std::unique_ptr<TDocument> gDocuments[2];
TURI gBase;

template <class T>
bool IsA(const TCSSStyleProperty& aProperty) {
  return dynamic_cast<const T*>(&aProperty) != nullptr;
}

void CheckDeclaration(const TCSSStyleProperty& aProperty) {
  const quint8 number = aProperty.FPropertyNumber;
  switch (TCSSPorpertiesList::PropertyKind(number)) {
    case TCSSPropertyKind::Byte: {
      Check(IsA<TCSSStyleByteProperty>(aProperty));
      const quint8 code = static_cast<const TCSSStyleByteProperty&>(aProperty).FValue;
      // Shorthands leave some of their keywords unset (0).
      Check(aProperty.FInherit ? code == 0 : code <= 71);
      break;
    }
    case TCSSPropertyKind::Color: {
      Check(IsA<TCSSStyleColorProperty>(aProperty));
      const auto& color = static_cast<const TCSSStyleColorProperty&>(aProperty);
      if (!aProperty.FInherit) {
        // Shorthands give the colour they leave out as none.
        Check(color.FValueType == 1);
        Check(color.FValue <= 0x00FFFFFF || (color.FValue >= 0x1FFFFFFF && color.FValue <= 0x21000000));
      }
      break;
    }
    case TCSSPropertyKind::DoubleType: {
      Check(IsA<TCSSStyleDoubleTypeProperty>(aProperty));
      const auto& length = static_cast<const TCSSStyleDoubleTypeProperty&>(aProperty);
      Check(std::isfinite(length.FValue));
      Check(aProperty.FInherit ? length.FValueType == 0 : length.FValueType != 0 && length.FValueType <= 124);
      if (number == kPropOpacity && !aProperty.FInherit) Check(length.FValue >= -0.015f && length.FValue <= 1.015f);
      break;
    }
    case TCSSPropertyKind::DoubleDoubleType: {
      Check(IsA<TCSSStyleDoubleDoubleTypeProperty>(aProperty));
      const auto& pair = static_cast<const TCSSStyleDoubleDoubleTypeProperty&>(aProperty);
      Check(std::isfinite(pair.FValueH) && std::isfinite(pair.FValueV));
      if (!aProperty.FInherit) Check(pair.FValueHType != 0 || pair.FValueVType != 0);
      break;
    }
    case TCSSPropertyKind::StringType: {
      Check(IsA<TCSSStyleStringTypeProperty>(aProperty));
      const quint8 kind = static_cast<const TCSSStyleStringTypeProperty&>(aProperty).FValueType;
      Check(aProperty.FInherit ? kind == 0 : kind >= 1 && kind <= (number == kPropContent ? 10 : 2));
      break;
    }
    case TCSSPropertyKind::Integer: {
      Check(IsA<TCSSStyleIntegerProperty>(aProperty));
      const qint32 font = static_cast<const TCSSStyleIntegerProperty&>(aProperty).FValue;
      Check(aProperty.FInherit ? font == 0 : font >= 1 && font <= 7);
      break;
    }
    case TCSSPropertyKind::Shorthand:
    case TCSSPropertyKind::Ignored:
      Check(false);
  }
  Check(aProperty.FScore == (aProperty.FImportant ? 0x3FFFFFFF : 0));
}

QStringList TextOf(const TCSSStylePropertiesManager& aList, const TDocument* aDocument) {
  QStringList names;
  QStringList values;
  aList.GetAllPropertiesAsText(names, values, aDocument);
  Check(names.size() == aList.PropList.Count() && values.size() == names.size());
  return names + values;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  QLoggingCategory::setFilterRules(QStringLiteral("quill.*=false"));
  RegisterHtmlGlobalLists();
  CreateGlobalLookupLists(QString());
  gDocuments[0] = MakeSampleDocument(false);
  gDocuments[1] = MakeSampleDocument(true);
  gBase.SetURI(QStringLiteral("http://quill.test/styles/page.html"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  if (aSize == 0) return 0;
  const QString block = NormalizeCSSText(fuzz_text::Decode(aData, aSize));
  const TDocument* document = gDocuments[(aData[0] >> 1) % 2].get();

  TCSSStylePropertiesManager list;
  list.ReadProperties(block, &gBase, 0, document);
  for (int i = 0; i < list.PropList.Count(); ++i) {
    CheckDeclaration(*list.PropList[i]);
    if (i > 0) Check(list.PropList[i - 1]->FPropertyNumber < list.PropList[i]->FPropertyNumber);
  }
  const QStringList before = TextOf(list, document);
  list.ReadProperties(block, &gBase, 0, document);
  Check(TextOf(list, document) == before);

  TSpecifiedStyleData specified;
  specified.MergeProperties(list);
  QStringList names;
  QStringList values;
  specified.GetAllPropertiesAsText(names, values, document);
  Check(names.size() == 78 && values.size() == 78);
  return 0;
}
