#pragma once
// The helper routines shared by the whole program, one topic header each.
#include "foundation/uLineBreaks.h"
#include "foundation/uMessageWords.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uTextHelpers.h"
