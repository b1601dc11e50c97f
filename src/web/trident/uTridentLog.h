#pragma once
// The logging category of the legacy browser control's host.
#include <QLoggingCategory>

namespace trident {

Q_DECLARE_LOGGING_CATEGORY(lcTrident)

}  // namespace trident
