#pragma once
// The plain field types of the shared records.
#include <cstdint>

// Days since 30 December 1899, the time of day as the fraction; 0 is "never" or
// "not set".
using TDateTime = double;
// 0x00BBGGRR; 0x1FFFFFFF means no colour.
using TColor = std::uint32_t;
