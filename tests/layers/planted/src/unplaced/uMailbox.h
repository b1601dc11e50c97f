#pragma once
#include "foundation/uColors.h"
