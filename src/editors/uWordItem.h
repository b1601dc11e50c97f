#pragma once
// One word of a checked text: the word (in a suggestion list, one suggestion),
// the character position of its first character in the editor and whether the
// spell checker accepted it. Word lists travel between the editor panel, the
// service object's task queue and the spell-checker thread as values.
#include "service/manager/uSpellingTaskLink.h"

using TWordItem = TSpellingWord;
using TWordList = TSpellingWordList;
