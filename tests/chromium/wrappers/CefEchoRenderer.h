#pragma once
// A render host's side for the tests that send it process messages: this program
// started again as a renderer whose handler answers "Echo" from the browser with
// "EchoReply" holding copies of its arguments, sent back through the frame.

// The renderer's main; 2 when the runtime library cannot be bound.
int RunEchoRenderer(int argc, char** argv);
