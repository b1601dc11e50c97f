#pragma once
#include "platform/gfx/ImageCodec.h"
#include "platform/gfx/Pen.h"
