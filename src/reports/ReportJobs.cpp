/*
 * Runs the detailed descriptions of all persons (job 1) or all unions (job 2) as one long job.
 * Descriptions packs the count and the walk into a LongJob, RunDescriptions steps through the
 * indexes, and DescribeItem fetches each record and hands it to the matching callback, if one is
 * set.
 */
#include "reports/ReportJobs.h"

#include "model/KVBaza.h"

#include <algorithm>

void ReportJobs::RunDescriptions(int count, const std::function<void(int, bool)>& describe,
                                 const std::function<void(int)>& setPosition, const std::function<bool()>& stopped,
                                 const std::function<void()>& events)
{
    for (int i = 0; i < count; ++i) {
        // A stop skips the describing but not the loop, so the position still reaches the count.
        // Every item but the first asks for a new page.
        if (!(stopped && stopped()) && describe)
            describe(i, i > 0);
        if (setPosition)
            setPosition(i + 1);
        if (events)
            events();
    }
}

int ReportJobs::DescriptionCount(const KVBaza& baza, int job)
{
    // Any other job counts 0 and so describes nothing.
    return job == 1 ? baza.GetOsobaCount(true) : job == 2 ? baza.GetZwiazekCount(true) : 0;
}

void ReportJobs::DescribeItem(KVBaza& baza, int job, int index, bool newPage)
{
    if (job == 1 && OpisSzczegolowyOsoby) {
        if (TDaneOsoby* o = baza.GetOsobaItem(index, true))
            OpisSzczegolowyOsoby(o, newPage);
    } else if (job == 2 && OpisSzczegolowyZwiazku) {
        if (TRodzina* z = baza.GetZwiazekItem(index, true))
            OpisSzczegolowyZwiazku(z, newPage);
    }
}

ReportJobs::LongJob ReportJobs::Descriptions(KVBaza& baza, int job)
{
    LongJob zadanie;
    const int count = DescriptionCount(baza, job);
    zadanie.maximum = std::max(1, count);
    // The database is captured by reference and must outlive the job; the count is fixed here, not
    // when the job runs.
    zadanie.run = [&baza, job, count](const std::function<void(int)>& setPosition,
                                      const std::function<bool()>& stopRequested) {
        // The stop question lets the window answer its buttons, so the walk
        // needs no events of its own.
        RunDescriptions(count, [&baza, job](int i, bool newPage) { DescribeItem(baza, job, i, newPage); }, setPosition,
                        stopRequested, {});
        // Nothing to describe: the bar is full all the same.
        if (count == 0 && setPosition)
            setPosition(1);
        return QString();
    };
    return zadanie;
}
