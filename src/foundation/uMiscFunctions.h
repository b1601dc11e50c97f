#pragma once
// The helper routines shared by the whole program, one topic header each.
#include "foundation/uCodePages.h"
#include "foundation/uCompression.h"
#include "foundation/uEncodings.h"
#include "foundation/uLineBreaks.h"
#include "foundation/uMessageWords.h"
#include "foundation/uNumberConversions.h"
#include "foundation/uStreams.h"
#include "foundation/uTextHelpers.h"
