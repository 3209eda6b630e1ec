#pragma once

// Start-up settings of the process that every program of the system shares.
// Call first thing in main(), before any thread or Qt object exists.
void InitProcessEnvironment();
