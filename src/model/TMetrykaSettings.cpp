/*
 * Gives the title-page formatting its starting values, overwriting each item whole so that nothing
 * set earlier survives.
 */
#include "model/TMetrykaSettings.h"

void TMetrykaSettings::SetDefaults()
{
    ParamT.Set(QStringLiteral("Tahoma, 36pt"), 0, 0.0, 1);
    ParamTS.Set(QStringLiteral("Tahoma, 26pt"), 0, 1.0, 1);
    ParamS.Set(QStringLiteral("Tahoma, 18pt"), 0, 1.0, 1);
    ParamM.Set(QStringLiteral("Tahoma, 18pt"), 0, 1.0, 0);
    ParamP.Set(QString(), 0, 1.0, 1);
    // Must follow Set, which resets the size to 0.
    ParamP.size = 6.0;
    LS = 1;
    LC = 0x808080;
    PW = 30.0;
}
