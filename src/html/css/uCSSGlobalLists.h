#pragma once
// Registers the create and free pair of the colour, CSS property, system font and
// link type tables with the foundation's global lookup lists (through
// RegisterHtmlGlobalLists, which registers every table of the engine).
void RegisterCSSGlobalLists();
