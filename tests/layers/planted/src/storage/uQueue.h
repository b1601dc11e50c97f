/*
 * Lists name and number pairs for a caller-supplied macro X.
 */
#pragma once
#include "foundation/uColors.h"
#include "ui/uDraw.h"
#define QUILL_NUMBERS(X) \
  X(QUEUE_MSG, 32770)    \
  X(PING_MSG, 32771)
