#pragma once
// Small wrappers of the framework's four roles over structures of our runtime
// header, made the way the binding's own wrappers are: a Ref over a runtime value,
// an Own string visitor, a once-called Custom visitor and a Custom focus handler.
#include <atomic>

#include "chromium/wrappers/uCEFBaseRefCounted.h"
#include "chromium/wrappers/uCEFEventsCell.h"

class ICefTestValue : public virtual ICefBaseRefCounted {
 public:
  [[nodiscard]] virtual cef_value_type_t GetType() = 0;
};

class TCefTestValueRef : public TCefBaseRefCountedRef, public virtual ICefTestValue {
 public:
  explicit TCefTestValueRef(void* aData) : TCefBaseRefCountedRef(aData) {}
  cef_value_type_t GetType() override;
  // A new runtime value, through the binding's table.
  [[nodiscard]] static TRefPtr<ICefTestValue> New();
};

class ICefTestStringVisitor : public virtual ICefBaseRefCounted {
 public:
  virtual void Visit(const QString& aText) = 0;
};

class TCefTestStringVisitorOwn : public TCefBaseRefCountedOwn, public virtual ICefTestStringVisitor {
 public:
  explicit TCefTestStringVisitorOwn(std::atomic<int>* aDestroyed = nullptr);
  ~TCefTestStringVisitorOwn() override;
  void Visit(const QString& aText) override { FLastVisit = aText; }
  [[nodiscard]] cef_string_visitor_t* Structure() const { return Data<cef_string_visitor_t>(); }
  [[nodiscard]] QString LastVisit() const { return FLastVisit; }

 private:
  std::atomic<int>* FDestroyed;
  QString FLastVisit;
};

// Delivers the visited text once to the component.
class TCustomTestStringVisitor : public TCefTestStringVisitorOwn {
 public:
  explicit TCustomTestStringVisitor(TCefEventsCellRef aCell)
      : FEvents(std::move(aCell), TCefEventsLink::TCalls::Once) {}
  void Visit(const QString& aText) override;

 private:
  TCefEventsLink FEvents;
};

class TCustomTestFocusHandler : public TCefBaseRefCountedOwn, public virtual ICefBaseRefCounted {
 public:
  explicit TCustomTestFocusHandler(TCefEventsCellRef aCell);
  void OnTakeFocus(bool aNext);
  [[nodiscard]] bool OnSetFocus(TCefFocusSource aSource);
  void RemoveReferences() { FEvents.RemoveReferences(); }
  [[nodiscard]] cef_focus_handler_t* Structure() const { return Data<cef_focus_handler_t>(); }

 private:
  TCefEventsLink FEvents;
};

// Calls a structure's member the way the runtime does (with a text argument).
void CallVisit(cef_string_visitor_t* aVisitor, const QString& aText);
