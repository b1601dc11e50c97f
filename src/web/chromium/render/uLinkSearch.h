#pragma once
// The link search over a document's HEAD: the favicon and large-icon addresses
// ("searchfaviconcefmsg", always) and the feed links ("searchfeedscefmsg", only
// when the page declares one). Only the head's direct children count. The media
// type tables must exist.
#include <optional>

#include "web/chromium/render/uRenderDom.h"
#include "web/chromium/render/uRenderMessage.h"

// True when the space-separated keywords of aRel hold aKeyword (case-insensitive).
[[nodiscard]] bool HasLinkKeyword(const QString& aRel, QStringView aKeyword);

[[nodiscard]] TRenderMessage SearchFavicons(const IRenderDomDocument& aDocument);
[[nodiscard]] std::optional<TRenderMessage> SearchFeeds(const IRenderDomDocument& aDocument);
