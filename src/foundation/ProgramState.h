#pragma once

// The program state: which edition runs. Every subsystem asks it (the
// editors hide their saving controls in the viewer edition), so it lives at
// the bottom of the layers. The main window sets it once while it is
// constructed; the user-interface thread alone reads it.

// Program state of the viewer edition; any other value is a full edition.
constexpr int StanPrzegladarka = 999;

// 999 in the viewer edition, 0 otherwise.
extern int gStanProgramu;

inline bool WersjaPrzegladarki()
{
    return gStanProgramu == StanPrzegladarka;
}
