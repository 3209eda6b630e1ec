#include "foundation/ProgramProfile.h"

namespace {
ProgramProfile gProfile = ProgramProfile::Ormadesk;
}

ProgramProfile CurrentProgramProfile()
{
    return gProfile;
}

void SetProgramProfile(ProgramProfile profile)
{
    gProfile = profile;
}
