#pragma once
// What the HTML engine's layout benchmarks need before their first page: an
// offscreen GUI application for the fonts and the engine's global lists.
// Started once; later calls do nothing.
void StartHtmlEngine();
