#pragma once
// The maker of every element class of a tag, for the tests that go over all of
// them. The table lives in a file of its own: making a hundred classes is most of
// what compiling it costs.
#include <array>
#include <memory>

#include "html/layout/uElement.h"

using TElementFactory = std::unique_ptr<TElement> (*)(TNode*);

// Index i makes the class of tag i + 1, the last one the generated box.
extern const std::array<TElementFactory, 101> kElementClasses;
