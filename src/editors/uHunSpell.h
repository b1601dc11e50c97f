#pragma once
// The binding of the Hunspell spelling library: the library is opened by name at
// run time (once, by the main module's start-up, before any other library) and
// its six C entry points are bound by name. The dictionaries and the checker
// that use them come with the spell-checker thread.
#include <hunspell/hunspell.h>

struct THunspellEntryPoints {
  decltype(&::Hunspell_create) Hunspell_create = nullptr;
  decltype(&::Hunspell_destroy) Hunspell_destroy = nullptr;
  decltype(&::Hunspell_spell) Hunspell_spell = nullptr;
  decltype(&::Hunspell_suggest) Hunspell_suggest = nullptr;
  decltype(&::Hunspell_free_list) Hunspell_free_list = nullptr;
  decltype(&::Hunspell_get_dic_encoding) Hunspell_get_dic_encoding = nullptr;
};

// Debian's build of the library.
constexpr const char* kHunspellLibraryName = "libhunspell-1.7.so.0";

// Opens the library once and binds the six entry points. False when it was
// opened before (the binding is then left alone), when it cannot be opened, or
// when a name is missing (the library then stays open, the table partly bound).
bool LoadHunspellLibrary(const char* aLibraryName = kHunspellLibraryName);
// Closes the library when it is open; also done when the process ends.
void FreeHunspellLibrary();
bool HunspellLibraryLoaded();
// The bound entry points; each is null until a load bound it.
const THunspellEntryPoints& Hunspell();
