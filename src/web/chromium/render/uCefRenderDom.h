#pragma once
// The runtime's DOM of a render process behind the handlers' own node and
// document interface. Each object holds its runtime node or document.
#include "chromium/wrappers/uCEFDomInterfaces.h"
#include "web/chromium/render/uRenderDom.h"

// Null for a null node.
[[nodiscard]] TRenderNodePtr WrapCefDomNode(const TRefPtr<ICefDomNode>& aNode);
// Null for a null document.
[[nodiscard]] std::shared_ptr<IRenderDomDocument> WrapCefDomDocument(const TRefPtr<ICefDomDocument>& aDocument);
