#pragma once

#include <QString>

#include <functional>

class TDaneOsoby;
class TRodzina;

// The long runs of the report progress window. The window moves its bar and
// answers the stop button; the runs themselves are here.
namespace ReportJobs {

// The detailed descriptions that jobs 1 and 2 append to the canvas, set by
// the description bodies; without them the jobs count but append nothing.
inline std::function<void(TDaneOsoby* osoba, bool newPage)> OpisSzczegolowyOsoby;
inline std::function<void(TRodzina* zwiazek, bool newPage)> OpisSzczegolowyZwiazku;

// Jobs 3 (website pages) and 4 (tree-view regeneration), set by the
// subsystems that own them: they move the bar through setPosition, ask
// stopRequested between their steps and return the job's result text.
struct LongJob
{
    int maximum = 0; // 0: the job sets it through setMaximum
    std::function<QString(const std::function<void(int)>& setPosition, const std::function<bool()>& stopRequested)> run;
    std::function<void()> requestStop; // the job's own stop request, set by the stop button
};
inline std::function<LongJob()> WebsiteJob;
inline std::function<LongJob()> TreeViewsJob;

// Walks count items; for each: position = its number, and unless stopped
// describe(index, newPage) (newPage false for the first item only); after
// each item events() lets the window answer its buttons. After a stop the
// walk still moves the bar to the end but describes nothing more.
void RunDescriptions(int count, const std::function<void(int index, bool newPage)>& describe,
                     const std::function<void(int position)>& setPosition, const std::function<bool()>& stopped,
                     const std::function<void()>& events);

// Jobs 1 and 2 over the persons or unions visible under the active filter.
int DescriptionCount(int job);
void DescribeItem(int job, int index, bool newPage);

} // namespace ReportJobs
