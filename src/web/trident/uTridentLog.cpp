/*
 * Gives the lcTrident category its definition and its filter name.
 */
#include "web/trident/uTridentLog.h"

namespace trident {

Q_LOGGING_CATEGORY(lcTrident, "quill.web.trident")

}  // namespace trident
