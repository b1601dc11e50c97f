#pragma once
// The app the runtime tests' render hosts run with, in the child process: its
// render-process handler answers the test's messages through the frame, and reports
// what reached it (page events, DOM walks, exceptions, focus) as messages back.
#include "CefTestObjects.h"

// Registered with the shared test main as the sub-process entry of the program.
int RunRenderHostApp(int argc, char** argv);
