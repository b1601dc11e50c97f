/*
 * Hands the manager's resource kind registry two factories, one for style sheets and one that
 * builds a new image element per call, so whoever holds the registry can create both through it.
 */
#include "html/document/uHtmlResourceKinds.h"

#include <memory>

#include "html/css/uStyleResourceElement.h"
#include "html/document/uImageResourceElement.h"
#include "resources/elements/uResourceKindFactories.h"
#include "service/manager/uManagerInterfaces.h"

void RegisterHtmlResourceKinds(TDownloadManager& aManager) {
  IResourceKindRegistry& Kinds = *ResourceKindRegistry(&aManager);
  Kinds.SetStyleResourceFactory(CreateStyleResourceElement);
  Kinds.SetImageResourceFactory([](quint32 aID, bool aUseGDIPlus) -> std::unique_ptr<TResourceElement> {
    return std::make_unique<TImageResourceElement>(aID, aUseGDIPlus);
  });
}
