#include "reports/ReportJobs.h"

#include "model/KVBaza.h"

void ReportJobs::RunDescriptions(int count, const std::function<void(int, bool)>& describe,
                                 const std::function<void(int)>& setPosition, const std::function<bool()>& stopped,
                                 const std::function<void()>& events)
{
    for (int i = 0; i < count; ++i) {
        if (!(stopped && stopped()) && describe)
            describe(i, i > 0);
        if (setPosition)
            setPosition(i + 1);
        if (events)
            events();
    }
}

int ReportJobs::DescriptionCount(int job)
{
    if (!gBaza)
        return 0;
    return job == 1 ? gBaza->GetOsobaCount(true) : job == 2 ? gBaza->GetZwiazekCount(true) : 0;
}

void ReportJobs::DescribeItem(int job, int index, bool newPage)
{
    if (!gBaza)
        return;
    if (job == 1 && OpisSzczegolowyOsoby) {
        if (TDaneOsoby* o = gBaza->GetOsobaItem(index, true))
            OpisSzczegolowyOsoby(o, newPage);
    } else if (job == 2 && OpisSzczegolowyZwiazku) {
        if (TRodzina* z = gBaza->GetZwiazekItem(index, true))
            OpisSzczegolowyZwiazku(z, newPage);
    }
}
