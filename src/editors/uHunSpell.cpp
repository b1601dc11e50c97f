#include "editors/uHunSpell.h"

#include "platform/win/SharedLibrary.h"

namespace {

win::TSharedLibrary<THunspellEntryPoints>& Library() {
  static win::TSharedLibrary<THunspellEntryPoints> Value;
  return Value;
}

bool BindHunspell(const win::TSymbolLookup& aLookup, THunspellEntryPoints& aTable) {
  // Every name is looked up, found or not.
  bool Complete = win::BindSymbol(aLookup, "Hunspell_create", aTable.Hunspell_create);
  Complete = win::BindSymbol(aLookup, "Hunspell_destroy", aTable.Hunspell_destroy) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_spell", aTable.Hunspell_spell) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_suggest", aTable.Hunspell_suggest) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_free_list", aTable.Hunspell_free_list) && Complete;
  Complete = win::BindSymbol(aLookup, "Hunspell_get_dic_encoding", aTable.Hunspell_get_dic_encoding) && Complete;
  return Complete;
}

}  // namespace

bool LoadHunspellLibrary(const char* aLibraryName) { return Library().Load(aLibraryName, BindHunspell); }

void FreeHunspellLibrary() { Library().Free(); }

bool HunspellLibraryLoaded() { return Library().Loaded(); }

const THunspellEntryPoints& Hunspell() { return Library().Table(); }
