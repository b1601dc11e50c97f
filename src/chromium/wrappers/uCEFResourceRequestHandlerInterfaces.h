#pragma once
// The handler of one request's resource loading that the request handler may hand
// the runtime. Its operations come with the resource-request family; the request
// handler needs only its structure.
#include "chromium/wrappers/uCEFInterfaces.h"

class ICefResourceRequestHandler : public virtual ICefBaseRefCounted {
 protected:
  ~ICefResourceRequestHandler() = default;
};
