#pragma once
// The speed dial page of the web panels: the program's speed dial, made for
// each web panel through the factory registered here at start-up.
//
// Main thread only.

// Web panels made from now on get a speed dial.
void RegisterWebSpeedDial();
