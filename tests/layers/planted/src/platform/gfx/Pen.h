#pragma once
#include <QColor>
#include "platform/win/WinTypes.h"
#include "foundation/uColors.h"
