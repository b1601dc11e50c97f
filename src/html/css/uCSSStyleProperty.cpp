/*
 * Resets declarations to their empty state and compares them by content. Each subclass resets or
 * compares the base part first and then its own value fields. Comparison covers class, property
 * number and value but not score, importance or inherit mark, so two declarations from different
 * rules can be the same.
 */
#include "html/css/uCSSStyleProperty.h"

namespace {
// The source as a declaration of the same class, or nullptr.
template <class T>
const T* SameClass(const TCSSStyleProperty& aSource) {
  // The pointer form of the cast yields nullptr on a mismatch, where a reference cast would throw.
  return dynamic_cast<const T*>(&aSource);
}
}  // namespace

// FPropertyNumber is left alone: the reader resets declarations that are already in its sorted
// list, and their place depends on that number.
void TCSSStyleProperty::initialize() {
  FScore = kNoScore;
  FImportant = false;
  FInherit = false;
}

bool TCSSStyleProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  return FPropertyNumber == SrcProperty.FPropertyNumber;
}

void TCSSStyleStringProperty::initialize() {
  TCSSStyleProperty::initialize();
  FValue.clear();
}

bool TCSSStyleStringProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  const auto* source = SameClass<TCSSStyleStringProperty>(SrcProperty);
  // The null test must stay first, as the rest dereferences source. The base comparison needs its
  // qualified name; a plain SameAs would call this method again without end.
  return source && TCSSStyleProperty::SameAs(*source) && FValue == source->FValue;
}

void TCSSStyleStringTypeProperty::initialize() {
  TCSSStyleProperty::initialize();
  FValue.clear();
  FValueType = 0;
}

bool TCSSStyleStringTypeProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  const auto* source = SameClass<TCSSStyleStringTypeProperty>(SrcProperty);
  // Text is compared case-sensitively, and equal text with different value types is not the same.
  return source && TCSSStyleProperty::SameAs(*source) && FValue == source->FValue && FValueType == source->FValueType;
}

void TCSSStyleByteProperty::initialize() {
  TCSSStyleProperty::initialize();
  FValue = 0;
}

bool TCSSStyleByteProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  const auto* source = SameClass<TCSSStyleByteProperty>(SrcProperty);
  return source && TCSSStyleProperty::SameAs(*source) && FValue == source->FValue;
}

void TCSSStyleIntegerProperty::initialize() {
  TCSSStyleProperty::initialize();
  FValue = 0;
}

bool TCSSStyleIntegerProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  const auto* source = SameClass<TCSSStyleIntegerProperty>(SrcProperty);
  return source && TCSSStyleProperty::SameAs(*source) && FValue == source->FValue;
}

void TCSSStyleDoubleTypeProperty::initialize() {
  TCSSStyleProperty::initialize();
  FValue = 0;
  FValueType = 0;
}

bool TCSSStyleDoubleTypeProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  const auto* source = SameClass<TCSSStyleDoubleTypeProperty>(SrcProperty);
  // The numbers are compared exactly, without tolerance, and without converting between value
  // types: 10 with type 1 differs from 10 with type 2.
  return source && TCSSStyleProperty::SameAs(*source) && FValue == source->FValue && FValueType == source->FValueType;
}

void TCSSStyleColorProperty::initialize() {
  TCSSStyleProperty::initialize();
  // The same value the colour getter gives when the list holds no such declaration, so a reset
  // colour is not 0 like the other numeric values.
  FValue = 0x1FFFFFFF;
  FValueType = 0;
}

bool TCSSStyleColorProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  const auto* source = SameClass<TCSSStyleColorProperty>(SrcProperty);
  return source && TCSSStyleProperty::SameAs(*source) && FValue == source->FValue && FValueType == source->FValueType;
}

void TCSSStyleDoubleDoubleTypeProperty::initialize() {
  TCSSStyleProperty::initialize();
  FValueH = 0;
  FValueV = 0;
  FValueHType = 0;
  FValueVType = 0;
}

bool TCSSStyleDoubleDoubleTypeProperty::SameAs(const TCSSStyleProperty& SrcProperty) const {
  const auto* source = SameClass<TCSSStyleDoubleDoubleTypeProperty>(SrcProperty);
  // Each axis must match in both number and type; swapped H and V values count as different.
  return source && TCSSStyleProperty::SameAs(*source) && FValueH == source->FValueH &&
         FValueHType == source->FValueHType && FValueV == source->FValueV && FValueVType == source->FValueVType;
}
