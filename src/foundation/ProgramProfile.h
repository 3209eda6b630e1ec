#pragma once

// Which of the two programs runs: Ormadesk (the desktop program) or Ormaweb
// (the publishing program). Both are built from the same logic libraries;
// the few operations whose behaviour differs between them ask this. Each
// program's entry sets it once before anything else runs; tests set it
// where they try one program's form. Read on the user-interface thread only.
enum class ProgramProfile { Ormadesk, Ormaweb };

ProgramProfile CurrentProgramProfile();
void SetProgramProfile(ProgramProfile profile);

inline bool IsOrmaweb()
{
    return CurrentProgramProfile() == ProgramProfile::Ormaweb;
}
