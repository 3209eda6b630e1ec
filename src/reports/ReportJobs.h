#pragma once

#include <QString>

#include <functional>

class KVBaza;
class TDaneOsoby;
class TRodzina;

// The long runs of the report progress window. The window moves its bar and
// answers the stop button; the runs themselves are here.
namespace ReportJobs {

// The detailed descriptions that jobs 1 and 2 append to the canvas, set by
// the description bodies; without them the jobs count but append nothing.
inline std::function<void(TDaneOsoby* osoba, bool newPage)> OpisSzczegolowyOsoby;
inline std::function<void(TRodzina* zwiazek, bool newPage)> OpisSzczegolowyZwiazku;

// A job the progress window runs, made by the one who starts it (the
// detailed descriptions, the website's pages, the tree views' refresh): it
// moves the bar through setPosition, asks stopRequested between its steps
// and returns the job's result text.
struct LongJob
{
    int maximum = 0; // the bar's end (at least 1 is shown)
    std::function<QString(const std::function<void(int)>& setPosition, const std::function<bool()>& stopRequested)> run;
    std::function<void()> requestStop; // the job's own stop request, set by the stop button
};
// Walks count items; for each: position = its number, and unless stopped
// describe(index, newPage) (newPage false for the first item only); after
// each item events() lets the window answer its buttons. After a stop the
// walk still moves the bar to the end but describes nothing more.
void RunDescriptions(int count, const std::function<void(int index, bool newPage)>& describe,
                     const std::function<void(int position)>& setPosition, const std::function<bool()>& stopped,
                     const std::function<void()>& events);

// Jobs 1 and 2 over the persons or unions of `baza` visible under the
// active filter.
int DescriptionCount(const KVBaza& baza, int job);
void DescribeItem(KVBaza& baza, int job, int index, bool newPage);
// The job of the progress window that walks them (RunDescriptions): the
// bar ends at their count; a stop describes nothing more.
LongJob Descriptions(KVBaza& baza, int job);

} // namespace ReportJobs
