#pragma once
// The plain field types of the shared records.
#include "platform/win/UITypes.h"

// Days since 30 December 1899, the time of day as the fraction; 0 is "never" or
// "not set".
using TDateTime = double;