#pragma once
// The popup windows' interfaces live with their base in the web tabs' shared parts.
#include "web/common/uPopupFormLinks.h"
