#include "chromium/wrappers/uCEFResourceBundleHandler.h"

#include "chromium/wrappers/uCEFApplicationCore.h"
#include "chromium/wrappers/uCEFExceptions.h"
#include "chromium/wrappers/uCEFStrings.h"

namespace {

TCefResourceBundleHandlerOwn* HandlerOf(cef_resource_bundle_handler_t* aSelf) {
  return TCefBaseRefCountedOwn::ObjectAs<TCefResourceBundleHandlerOwn>(aSelf);
}

int CEF_CALLBACK cef_resource_bundle_handler_get_localized_string(cef_resource_bundle_handler_t* aSelf,
                                                                  int aStringId, cef_string_t* aString) {
  return CefCallbackBoundary("cef_resource_bundle_handler_get_localized_string", 0, [&] {
    auto* object = HandlerOf(aSelf);
    if (object == nullptr) return 0;
    QString text;
    const bool result = object->GetLocalizedString(aStringId, text);
    // The runtime's string takes the text whatever the answer: an event that left
    // it empty empties it.
    if (aString != nullptr) {
      ClearCefString(aString);
      TextToNewCefString(*aString, text);
    }
    return result ? 1 : 0;
  });
}

int CEF_CALLBACK cef_resource_bundle_handler_get_data_resource(cef_resource_bundle_handler_t* aSelf,
                                                               int aResourceId, void** aData, size_t* aDataSize) {
  return CefCallbackBoundary("cef_resource_bundle_handler_get_data_resource", 0, [&] {
    auto* object = HandlerOf(aSelf);
    if (object == nullptr || aData == nullptr || aDataSize == nullptr) return 0;
    return object->GetDataResource(aResourceId, *aData, *aDataSize) ? 1 : 0;
  });
}

int CEF_CALLBACK cef_resource_bundle_handler_get_data_resource_for_scale(cef_resource_bundle_handler_t* aSelf,
                                                                         int aResourceId, int aScaleFactor,
                                                                         void** aData, size_t* aDataSize) {
  return CefCallbackBoundary("cef_resource_bundle_handler_get_data_resource_for_scale", 0, [&] {
    auto* object = HandlerOf(aSelf);
    if (object == nullptr || aData == nullptr || aDataSize == nullptr) return 0;
    return object->GetDataResourceForScale(aResourceId, aScaleFactor, *aData, *aDataSize) ? 1 : 0;
  });
}

}  // namespace

TCefResourceBundleHandlerOwn::TCefResourceBundleHandlerOwn()
    : TCefBaseRefCountedOwn(sizeof(cef_resource_bundle_handler_t)) {
  auto* s = Data<cef_resource_bundle_handler_t>();
  s->get_localized_string = cef_resource_bundle_handler_get_localized_string;
  s->get_data_resource = cef_resource_bundle_handler_get_data_resource;
  s->get_data_resource_for_scale = cef_resource_bundle_handler_get_data_resource_for_scale;
}

bool TCefCustomResourceBundleHandler::GetLocalizedString(int aStringId, QString& aStringVal) {
  return FCefApp.Forward("TCefCustomResourceBundleHandler.GetLocalizedString", false, [&](auto& aApp) {
    return aApp.Internal_GetLocalizedString(aStringId, aStringVal);
  });
}

bool TCefCustomResourceBundleHandler::GetDataResource(int aResourceId, void*& aData, std::size_t& aDataSize) {
  return FCefApp.Forward("TCefCustomResourceBundleHandler.GetDataResource", false, [&](auto& aApp) {
    return aApp.Internal_GetDataResource(aResourceId, aData, aDataSize);
  });
}

bool TCefCustomResourceBundleHandler::GetDataResourceForScale(int aResourceId, int aScaleFactor, void*& aData,
                                                              std::size_t& aDataSize) {
  return FCefApp.Forward("TCefCustomResourceBundleHandler.GetDataResourceForScale", false, [&](auto& aApp) {
    return aApp.Internal_GetDataResourceForScale(aResourceId, aScaleFactor, aData, aDataSize);
  });
}

TRefPtr<ICefResourceBundleHandler> NewCustomResourceBundleHandler(TCefApplicationCore* aCefApp) {
  return MakeCounted<TCefCustomResourceBundleHandler>(aCefApp);
}
