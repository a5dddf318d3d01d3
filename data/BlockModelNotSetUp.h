#pragma once
// The program's one message for an envelope screening that needs the block
// model before the kriging settings have set it up.

// "The block model has not been set up..." with an OK button and a stop icon.
void ShowBlockModelNotSetUp();
