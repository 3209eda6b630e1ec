#include "foundation/ProgramState.h"

int gStanProgramu = 0;
