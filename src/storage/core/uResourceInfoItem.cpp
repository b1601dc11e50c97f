#include "storage/core/uResourceInfoItem.h"

#include "storage/core/uCachedResource.h"

TResourceInfoItem::TResourceInfoItem(const ICacheSource& aResourceElement)
    : FLastModified(aResourceElement.CacheLastModified()),
      FExpires(aResourceElement.CacheExpires()),
      FDate(aResourceElement.CacheDate()),
      FResponseTime(aResourceElement.CacheResponseTime()),
      FRequestTime(aResourceElement.CacheRequestTime()),
      FAge(aResourceElement.CacheAge()),
      FETag(aResourceElement.CacheETag()),
      FCacheControl(aResourceElement.CacheControlRawValue()),
      FCharSet(aResourceElement.CacheCharSet()),
      FContentType(aResourceElement.CacheContentType()),
      FHash(aResourceElement.CacheURIHash()) {}

