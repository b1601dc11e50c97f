#pragma once
// The declarations of an element's style attribute, made when the element reads the
// attribute and owned by the element. The declaration reader fills its Properties
// (with the score 0x1FFFFFFF, above every selector); the cascade weighs them against
// those of the selected rules.
#include <QStringList>
#include <memory>

#include "html/css/uCSSStylePropertiesManager.h"
#include "html/dom/uNodeArena.h"

class TInlineStyle : public TArenaAllocated {
 public:
  TInlineStyle() : Properties(std::make_unique<TCSSStylePropertiesManager>()) {}
  virtual ~TInlineStyle() = default;
  TInlineStyle(const TInlineStyle&) = delete;
  TInlineStyle& operator=(const TInlineStyle&) = delete;

  // The DOM inspector's lines of the declarations.
  virtual void GetAllPropertiesAsText(QStringList& NamesSL, QStringList& PropertiesSL,
                                      const TDocument* aDocument) const {
    Properties->GetAllPropertiesAsText(NamesSL, PropertiesSL, aDocument);
  }

  // Owned; never nullptr.
  const std::unique_ptr<TCSSStylePropertiesManager> Properties;
};
