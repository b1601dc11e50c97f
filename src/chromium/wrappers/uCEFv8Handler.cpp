#include "chromium/wrappers/uCEFv8Handler.h"

#include "chromium/wrappers/uCEFStrings.h"
#include "chromium/wrappers/uCEFv8Value.h"

bool TCefv8HandlerRef::Execute(const QString& aName, const TRefPtr<ICefv8Value>& aObject,
                               const TCefv8ValueArray& aArguments, TRefPtr<ICefv8Value>& aRetVal, QString& aException) {
  // Each argument goes with a reference of its own, as the receiver takes over.
  std::vector<cef_v8value_t*> arguments;
  arguments.reserve(aArguments.size());
  for (const TRefPtr<ICefv8Value>& argument : aArguments) arguments.push_back(CefGetData<cef_v8value_t>(argument));
  const cef_string_t name = TextToCefString(aName);
  cef_v8value_t* result = nullptr;
  cef_string_t exception{};
  const bool handled = S()->execute(S(), &name, CefGetData<cef_v8value_t>(aObject), arguments.size(),
                                    arguments.empty() ? nullptr : arguments.data(), &result, &exception) != 0;
  aRetVal = TCefv8ValueRef::UnWrap(result);
  aException = CefStringToTextAndClear(&exception);
  return handled;
}

TRefPtr<ICefv8Handler> TCefv8HandlerRef::UnWrap(void* aData) {
  return TCefBaseRefCountedRef::UnWrap<TCefv8HandlerRef, ICefv8Handler>(aData);
}
